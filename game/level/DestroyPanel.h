#pragma once
// A panel that hides itself time seconds after each showing.
#include "engine/core/Component.h"

namespace cabbie {

class DestroyPanel : public Component {
public:
    float time = 3.0f;  // seconds
    void Awake() override;
    void OnEnable() override;

private:
    void Act();
};

}  // namespace cabbie
