#pragma once
// The number plate's picture with its text drawn on it: the text shaped and laid out by the
// text system, its glyphs blended in the design's ink over the plate's blank.
#include <string_view>

#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"
#include "engine/text/TextSystem.h"

namespace cabbie::art {

// `ink` is linear RGB as materials keep it, stored on the plate as sRGB like the blank.
Bitmap MakePlateWithText(text::TextSystem& text, std::string_view plateText, Vector3 ink);

}  // namespace cabbie::art
