#pragma once
// On a device with less than 3500 MB, switches the post-processing pass (and its bloom) off
// when it starts, for the camera it sits on.
#include "engine/core/Component.h"

namespace cabbie::startup {

class PostEffectDisableOnLow : public Component {
public:
    // Whether this camera's picture goes through the post-processing pass at all (a camera
    // without it has nothing to switch off).
    bool postEffect = true;

    void Start() override;
};

}  // namespace cabbie::startup
