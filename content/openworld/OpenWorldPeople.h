#pragma once
// The open world's people: the player figure on foot and the pedestrian templates.
#include <vector>

#include "content/art/ArtKit.h"
#include "engine/core/Engine.h"

namespace cabbie::openworld {

// The player at `at` facing `heading` (degrees): figure, animator, capsule, motor, controls,
// hit points and a crowd obstacle so walkers step aside.
GameObject& BuildPlayerFigure(std::shared_ptr<const art::ArtKit> kit, Vector3 at, float heading);
// Men and women in their looks, each a walker of the pavement with its own hit points.
std::vector<Template> PedestrianTemplates(std::shared_ptr<const art::ArtKit> kit);

inline constexpr float kFigureRadius = 0.3f;  // m
inline constexpr float kFigureHeight = 1.8f;  // m

}  // namespace cabbie::openworld
