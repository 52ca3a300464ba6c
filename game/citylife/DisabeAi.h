#pragma once
// On scripted city cars that Free mode leaves out: hidden whenever shown while the stored
// mode is Free.
#include "engine/core/Component.h"

namespace cabbie {

class DisabeAi : public Component {
public:
    void OnEnable() override;
};

}  // namespace cabbie
