#pragma once
// The open world's people: the player figure on foot and the pedestrian templates.
#include <vector>

#include "content/art/ArtKit.h"
#include "content/sound/SoundLibrary.h"
#include "engine/core/Engine.h"

namespace cabbie::openworld {

// The player at `at` facing `heading` (degrees): figure, animator, capsule, motor, controls,
// getting in and out of vehicles, fists and feet, hit points and a crowd obstacle so walkers
// step aside.
GameObject& BuildPlayerFigure(std::shared_ptr<const art::ArtKit> kit, Vector3 at, float heading);
// Men and women in their looks, each a walker of the pavement with its own hit points, who
// stares when bumped, fights back when hit and falls as a rag doll when run over. Drivers
// thrown out of their cars (`drivers`) run off instead of walking errands.
std::vector<Template> PedestrianTemplates(std::shared_ptr<const art::ArtKit> kit, bool drivers = false);
// The computer driver seated in a car taken from traffic: one of the looks, thrown out as the
// player climbs in, then one of `runners` in its place.
Template DriverTemplate(std::shared_ptr<const art::ArtKit> kit, std::vector<Template> runners);

inline constexpr float kFigureRadius = 0.3f;  // m
inline constexpr float kFigureHeight = 1.8f;  // m

}  // namespace cabbie::openworld
