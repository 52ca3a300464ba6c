#pragma once
// Marks the object that controls a traffic route. A route node whose next node carries it is
// the last node before the controller ("NextPoint"). The steering of cars along the route is
// the traffic network's and builds on this component.
#include "engine/core/Component.h"

namespace cabbie {

class WaysControl : public Component {};

}  // namespace cabbie
