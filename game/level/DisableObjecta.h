#pragma once
// An object that hides itself 2.5 s after each showing.
#include "engine/core/Component.h"

namespace cabbie {

class DisableObjecta : public Component {
public:
    void Awake() override;
    void OnEnable() override;

private:
    void Act();
};

}  // namespace cabbie
