#pragma once
// Scenes made only of the generated art, built once here and used by the window test, the
// renderer benchmark and anyone who wants to look at the kit: a street corner with the taxi,
// and a city block of a chosen number of objects.
#include <vector>

#include "content/art/ArtKit.h"
#include "content/art/CarModels.h"
#include "content/art/Figures.h"
#include "content/art/Skies.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace cabbie::art {

struct ShowcaseScene {
    Camera* camera = nullptr;
    Light* sun = nullptr;
    CarRig taxi;
    std::vector<FigureRig> people;
};

// A crossroads in the late morning: the taxi at the kerb with its front passenger door open,
// a passenger walking up, traffic, cones, a coin and a chest, buildings of several heights.
ShowcaseScene BuildTaxiShowcase(const ArtKit& kit, SkyKind sky = SkyKind::Clear);

struct CityBlockScene {
    Camera* camera = nullptr;
    Light* sun = nullptr;
    int renderers = 0;  // mesh renderers made
};

// Every model of the kit laid out on a plaza for a look: the ten garage cars and the traffic
// in a row, props, figures in each pose, and the landmarks behind.
ShowcaseScene BuildArtGallery(const ArtKit& kit);

// The open world's people in a row on a pavement, each playing one of its clips for
// `seconds` (walk, jog and run by the player and passers-by, a punch, a kick, a blow taken, a
// fall, a jump, seated): a look at the animation without a game running.
ShowcaseScene BuildFigureLineup(const ArtKit& kit, float seconds);

// A grid of streets with buildings, trees, lamps, cones and parked cars until `renderers`
// mesh renderers exist, seen from above a corner. The same layout for the same count.
CityBlockScene BuildCityBlock(const ArtKit& kit, int renderers);

}  // namespace cabbie::art
