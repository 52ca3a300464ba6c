#pragma once
// Larger pieces of the city and the stunt arenas: water, bridge decks, harbour warehouses and
// cranes, barriers with hinged arms (level crossing, car park), trains, aeroplanes, the
// balloon, motorbikes, stunt ramps and the magenta stop marker of pick and drop points.
#include <memory>

#include "content/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace cabbie::art {

enum class LandmarkKind {
    BridgeDeck,    // 10 m of deck, 12 m wide, railings; its top at y = 0
    Warehouse,     // 30 m x 18 m, 9 m to the eaves, pitched roof
    Crane,         // a harbour crane 32 m tall, jib along +z
    BarrierPost,   // the post of a lifting barrier; the arm is a child
    BarrierArm,    // 6 m arm along +x from its hinge, red and white
    Locomotive,    // 16 m along z
    Carriage,      // 20 m along z
    Aeroplane,     // 36 m fuselage along z, 34 m wingspan, 10 m from wheels to fin
    Balloon,       // envelope 16 m across over a basket
    Motorbike,     // 2.1 m along z
    Ramp,          // a stunt ramp 8 m long, 4 m wide, rising 2.5 m towards +z
    StopMarker,    // a glowing ring 5 m across that marks a pick or drop point
};
inline constexpr int kLandmarkKindCount = 12;

std::shared_ptr<const Mesh> LandmarkMesh(LandmarkKind kind);
// The piece standing on `parent`'s origin. A barrier post gets its "Arm" child at the hinge
// (closed: level; raise it by rolling the arm about z); the crane's jib is "Jib" (slew about
// y); the balloon and aeroplane are single objects to move along paths.
GameObject& BuildLandmark(GameObject& parent, const ArtKit& kit, LandmarkKind kind,
                          Vector3 position = Vector3(0.0f), float yawDegrees = 0.0f);
// The water of the river and the harbour: a flat sheet `size` across at y = 0.
GameObject& BuildWater(GameObject& parent, const ArtKit& kit, Vector3 position, Vector2 size);

}  // namespace cabbie::art
