#pragma once
// The camera of getting into and out of a car: for 2.5 s it hovers in front of the car looking
// back at it, then hands over to the vehicle's follow camera (entering) or back to the on-foot
// follow camera (leaving, when the figure's own controls come back too). It rides on the same
// object as the two follow cameras and switches them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace cabbie {
class VehicleCamera;
}

namespace cabbie::openworld {

class DriveVehicle;
class PlayerCamera;

class FrontCamera : public Component {
public:
    bool fIsPressed = false;   // the "enter" transition is asked for
    bool ffIsPressed = false;  // the "leave" transition is asked for
    Ref<PlayerCamera> pc;
    Ref<VehicleCamera> vc;
    Ref<Transform> target;
    bool isBus = false;
    Ref<DriveVehicle> driveVehicle;
    float timer = 0.0f;
    bool runtimer = false;
    float smooth = 0.3f;     // s
    float angle1 = 20.0f;    // degrees of pitch over the target's
    float height1 = 3.0f;    // m
    float distance1 = 9.0f;  // m of line of sight at most
    LayerMask lineOfSightMask = 0;
    float yVelocity = 0.0f, xVelocity = 0.0f;

    static constexpr float kTransition = 2.5f;  // s

    // Hands the view to the vehicle camera on `vehicle` (further back for a bus), or to the
    // on-foot camera.
    void FollowVehicle(Transform& vehicle, bool bus);
    void FollowOnFoot();

    void Start() override;
    void LateUpdate() override;

private:
    void Place(float dt);
};

}  // namespace cabbie::openworld
