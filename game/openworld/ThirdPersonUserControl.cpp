/*
 * Turns keyboard or on-screen stick input into camera-relative requests for the character motor.
 * Update latches a jump press, and LateUpdate reads the axes, builds the world-space move and
 * hands both to the motor. Input comes from the source the control mode names.
 */
#include "game/openworld/ThirdPersonUserControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/openworld/GameControl.h"
#include "packages/joystick/Joystick.h"

namespace cabbie::openworld {
namespace {

// Without a GameControl in the scene, input falls back to the simple mode.
ControlMode Mode() {
    const GameControl* control = GameControl::manager.get();
    return control ? control->controlMode : ControlMode::simple;
}

}  // namespace

bool ThirdPersonUserControl::Dead() {
    Health* hp = health.get();
    return hp && hp->Dead();
}

// The motor keeps its last request until another arrives, so merely ceasing to call Move would
// leave the figure walking.
void ThirdPersonUserControl::StopMotor() {
    if (ThirdPersonCharacter* motor = m_Character.get()) motor->Move(Vector3(0.0f), false, false);
}

void ThirdPersonUserControl::Start() {
    health = GetComponent<Health>();
    if (Camera* cam = Camera::main())
        m_Cam = cam->transform();
    else
        Debug::LogWarning(
            "Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", for "
            "camera-relative controls.");
    m_Character = GetComponent<ThirdPersonCharacter>();
    StopMotor();
    h = v = 0.0f;
}

void ThirdPersonUserControl::OnEnable() {
    m_Character = GetComponent<ThirdPersonCharacter>();
    StopMotor();
    h = v = 0.0f;
}

void ThirdPersonUserControl::Update() {
    // A latched jump is kept until LateUpdate delivers it; reading the button again could
    // overwrite it with false.
    if (Dead() || m_Jump) return;
    if (Mode() == ControlMode::simple) {
        m_Jump = Input::GetButtonDown("Jump");
    } else if (GameControl::jump) {
        m_Jump = true;
        GameControl::jump = false;
    }
}

void ThirdPersonUserControl::LateUpdate() {
    if (Dead()) return;
    if (!activeControl) {
        StopMotor();
        return;
    }
    if (Mode() == ControlMode::simple) {
        h = Input::GetAxis("Horizontal");
        v = Input::GetAxis("Vertical");
    } else {
        h = Input::GetAxis(joystick::kHorizontalAxis);
        v = Input::GetAxis(joystick::kVerticalAxis);
    }
    if (const Transform* cam = m_Cam.get()) {
        const Vector3 f = cam->forward();
        const Vector3 flat(f.x, 0.0f, f.z);
        // A camera looking straight up or down has no flat direction, and normalising a zero
        // vector would give NaN, so world forward stands in.
        m_CamForward = glm::dot(flat, flat) > 1e-8f ? glm::normalize(flat) : Vector3(0.0f, 0.0f, 1.0f);
        // Forward turned a quarter to the right: (0, 0, 1) gives (1, 0, 0).
        const Vector3 right(m_CamForward.z, 0.0f, -m_CamForward.x);
        m_Move = v * m_CamForward + h * right;
    } else {
        m_Move = v * math::kForward + h * math::kRight;
    }
    // One key held fully gives length 1, a 5 m/s run; halved to 0.5, the motor's SpeedFor makes it
    // 3 m/s.
    if (Input::GetKey(KeyCode::LeftShift)) m_Move *= 0.5f;
    if (ThirdPersonCharacter* motor = m_Character.get()) motor->Move(m_Move, false, m_Jump);
    m_Jump = false;
}

}  // namespace cabbie::openworld
