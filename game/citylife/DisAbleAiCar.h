#pragma once
// On a scripted city car (or a group of them): hidden whenever it is shown on a device with
// 2048 MB or less.
#include "engine/core/Component.h"

namespace cabbie {

class DisAbleAiCar : public Component {
public:
    void OnEnable() override;
};

}  // namespace cabbie
