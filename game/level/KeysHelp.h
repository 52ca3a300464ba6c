#pragma once
// Shows the list of bound keys (`body`) while the keyboard scheme is chosen, following a
// change of scheme at once. As the first level's hint it shows only in the first Career level
// and goes for good after `hintSeconds` of play.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class KeysHelp : public Component {
public:
    Ref<GameObject> body;
    bool firstLevelHint = false;
    float hintSeconds = 40.0f;  // s of game time; the pause stops the clock

    void Start() override;
    void LateUpdate() override;

private:
    bool wanted_ = true;  // false: not the first level, or the hint has had its time
    float shownFor_ = 0.0f;
};

}  // namespace cabbie
