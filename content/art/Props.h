#pragma once
// Street props and pickups: trees, traffic cones, signs, coins, treasure chests, street lamps
// and the flat guide arrow. Each mesh is made once per process and shared, so repeated props
// draw instanced.
#include <memory>

#include "content/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace cabbie::art {

enum class PropKind { Tree, TreeRound, Cone, SignStop, SignInfo, Coin, Chest, ChestLid, StreetLamp, GuideArrow };

// Submesh order per kind (materials in BuildProp): tree trunk/crown; cone orange/white band;
// sign pole/face/rim; coin gold; chest wood/brass; lamp pole/lamp; arrow one quad.
std::shared_ptr<const Mesh> PropMesh(PropKind kind);
// The prop standing on `parent`'s origin. A chest's lid is a child "Lid" hinged at its back
// edge, so it can open; a coin stands on its edge facing z (spun about its forward axis).
GameObject& BuildProp(GameObject& parent, const ArtKit& kit, PropKind kind,
                      Vector3 position = Vector3(0.0f), float yawDegrees = 0.0f);

}  // namespace cabbie::art
