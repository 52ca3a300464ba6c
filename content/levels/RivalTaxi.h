#pragma once
// The rival taxi of a Job level: a garage car in the rival company's violet, with its hire
// light on the roof, the point its passengers walk to, the rival's pick-up rules and its
// driver round the level's pick points.
#include <vector>

#include "content/art/ArtKit.h"
#include "content/levels/LevelPlan.h"
#include "engine/core/Engine.h"
#include "packages/roads/RoadGraph.h"

namespace cabbie::levels {

inline constexpr int kRivalCar = 2;  // garage model the rival drives

// `loop` is the pick points in the order the rival drives to them.
GameObject& BuildRivalTaxi(const art::ArtKit& kit, const Pose& at, const std::vector<Vector3>& loop,
                           const roads::RoadGraph* graph);

}  // namespace cabbie::levels
