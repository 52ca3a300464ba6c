#pragma once
// The templates the level controller instantiates: the ten taxis ready for a level, the
// mission content of a Career level (its chain of stops with their passengers), a Job, a Free
// ride, and a level's scenery of cones, coins and mystery boxes.
#include <memory>
#include <vector>

#include "content/art/ArtKit.h"
#include "content/art/Figures.h"
#include "content/levels/LevelPlan.h"
#include "engine/core/Engine.h"

namespace cabbie::levels {

using Kit = std::shared_ptr<const art::ArtKit>;

// Passenger models seated in each taxi; boarding shows one, Free mode by ride number.
inline constexpr int kSeatedPassengers = 4;
// The clothes of the level's people, by number; the taxi driver wears `kDriverLook`.
art::FigureLook PeopleLook(int n);
inline constexpr int kDriverLook = 7;

Template TaxiTemplate(Kit kit, int car);
// A chain of one to three passengers: every stop but the first pick point starts hidden and is
// revealed when the one before it is reached; the last drop completes the level.
Template CareerMissionTemplate(Kit kit, std::vector<Leg> legs);
// One Job passenger: its pick point and a final drop.
Template JobTemplate(Kit kit, Leg leg);
// A Free ride: the pick point reveals its drop; `ride` picks the seated passenger shown.
Template FreeRideTemplate(Kit kit, Leg leg, int ride);
Template SceneryTemplate(Kit kit, Scenery scenery);
// A pick point with its passenger waiting on the kerb side: the start of a stunt course.
GameObject& PickPointWithPassenger(const Stop& stop, const art::ArtKit& kit, int look, Transform& parent);

}  // namespace cabbie::levels
