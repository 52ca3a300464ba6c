#pragma once
#include "engine/core/Component.h"

namespace cabbie {

// Toggles that share a group are exclusive: turning one on turns the others off.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  // may all be off
};

}  // namespace cabbie
