#pragma once
// Turns the keyboard, the gamepad or the on-screen stick into camera-relative movement and
// jumps for the player's character motor.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/openworld/Health.h"
#include "game/openworld/ThirdPersonCharacter.h"

namespace cabbie::openworld {

class ThirdPersonUserControl : public Component {
public:
    float h = 0.0f, v = 0.0f;
    Ref<ThirdPersonCharacter> m_Character;
    Ref<Transform> m_Cam;  // may be absent: then world axes
    Vector3 m_CamForward{0.0f};
    Vector3 m_Move{0.0f};
    bool m_Jump = false;
    bool activeControl = true;  // switched off while the player is in a vehicle
    Ref<Health> health;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool Dead();
    void StopMotor();
};

}  // namespace cabbie::openworld
