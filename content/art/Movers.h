#pragma once
// The city's movers drawn from the kit: a passenger train (locomotive and coaches), an
// airliner, a striped hot-air balloon with its basket, and a level-crossing barrier (post and
// striped arm). Each is built facing +Z on `parent`'s origin; meshes are made once per run.
#include "content/art/ArtKit.h"
#include "engine/core/GameObject.h"

namespace cabbie::art {

inline constexpr float kTrainCarLength = 16.0f;  // m, buffer to buffer
inline constexpr float kTrainCarGap = 1.0f;      // m between coaches

// A locomotive (cab at the front, +Z) or a coach, wheels on y = 0.
void BuildTrainCar(GameObject& parent, const ArtKit& kit, bool locomotive);
// A twin-engined airliner about 34 m long, nose along +Z, wheels up, origin at its centre.
void BuildAirliner(GameObject& parent, const ArtKit& kit);
// The envelope (about 16 m across) above a wicker basket; the basket's floor on y = 0.
void BuildBalloon(GameObject& parent, const ArtKit& kit);
// A striped arm `length` long, pivoting at the origin and reaching along -X (`towardMinusX`)
// or +X, at the top of its post (the post is a separate object: BuildBarrierPost).
void BuildBarrierArm(GameObject& parent, const ArtKit& kit, float length, bool towardMinusX);
inline constexpr float kBarrierPivotHeight = 1.1f;  // m, where the arm hinges on its post
void BuildBarrierPost(GameObject& parent, const ArtKit& kit);

}  // namespace cabbie::art
