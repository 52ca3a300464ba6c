#pragma once
// Presses the Button on its object when an input action goes down ("Pause" on the pause
// button): the key does what the button does, and only while the button is shown and can be
// pressed.
#include <string>

#include "engine/core/Component.h"

namespace cabbie {

class KeyShortcut : public Component {
public:
    std::string action;

    void Update() override;
};

}  // namespace cabbie
