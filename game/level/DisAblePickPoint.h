#pragma once
// Keeps a pick point out of play: whenever its object is shown it hides it again at once.
#include "engine/core/Component.h"

namespace cabbie {

class DisAblePickPoint : public Component {
public:
    void OnEnable() override;
};

}  // namespace cabbie
