#pragma once
// An effect that removes itself 5 s after each showing.
#include "engine/core/Component.h"

namespace cabbie {

class DestroyEffect : public Component {
public:
    void Awake() override;
    void OnEnable() override;

private:
    void Act();
};

}  // namespace cabbie
