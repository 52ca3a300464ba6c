#pragma once
// The opening cut-scene of a level, built round the taxi once the level controller has spawned
// it: the dummy driver walks from the kerb-side pavement round the back of the taxi and up its
// left side to the driver's door, the door swings open, he gets in and sits, and then the real
// driver, the gameplay camera and the controls take over (DriverManager runs it).
#include <vector>

#include "content/art/CarModels.h"
#include "content/levels/LevelObjects.h"

namespace cabbie {
class DriverManager;
}

namespace cabbie::levels {

// A camera placement: where it stands and the point it looks at.
struct CameraShot {
    Vector3 position{0.0f};
    Vector3 lookAt{0.0f};
};

// Where everything stands, in the taxi's frame: x to its right, z forward, y up from the
// ground under the wheels.
struct CutSceneLayout {
    std::vector<Vector3> walk;  // the dummy driver's waypoints, the last one past the door
    Vector3 standAt{0.0f};      // where he stops beside the driver's door (one of `walk`)
    Vector3 triggerCentre{0.0f}, triggerSize{0.0f};  // the volume he walks into at `standAt`
    Vector3 hinge{0.0f};        // the driver's door hinge
    float doorLength = 0.0f;    // m, hinge to rear edge
    Vector3 seat{0.0f};         // where getting in takes him: the real driver's place
    float walkSpeed = 0.0f;     // m/s
    CameraShot camera;          // frames the walk
    CameraShot cameraFront;     // close to the door, for the last part of the walk
};

inline constexpr float kDriverScale = 0.9f;  // the people in a taxi, where the roof allows

// The place of the real driver's figure in the taxi, in the taxi's frame.
Vector3 DriverSeat(const art::CarShape& shape);
// The size of the people seated in a taxi of `shape`: smaller in the low cars, so heads stay
// under the roof.
float SeatedScale(const art::CarShape& shape);
CutSceneLayout PlanCutScene(const art::CarShape& shape);

// Builds the cut-scene for `taxi` (a spawned garage car `car`) under `root`, and its
// DriverManager, awake and wired. Without `walk` only the real driver is handed over: play
// starts as soon as loading is done.
DriverManager& BuildCutScene(GameObject& root, GameObject& taxi, int car, const art::ArtKit& kit, bool walk);

}  // namespace cabbie::levels
