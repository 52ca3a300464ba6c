#pragma once
#include "engine/core/Component.h"

namespace cabbie {

// Clips everything below it to its rectangle, for drawing and for hits (a minimap frame, a
// list that slides in). Its own graphics are clipped only by the masks above it.
class RectMask2D : public Component {};

}  // namespace cabbie
