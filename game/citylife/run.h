#pragma once
// Keeps a running figure's animation going: drives its "Forward" parameter toward 1.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Animator;

class run : public Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    Ref<Animator> anim;
};

}  // namespace cabbie
