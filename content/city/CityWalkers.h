#pragma once
// The city's pedestrians: people walking up and down the sidewalks for ever, each on a loop of
// waypoints along one walkway (out to its far end and back), with the on-foot figures' walk.
#include "content/art/ArtKit.h"
#include "content/city/CityPlan.h"
#include "engine/core/GameObject.h"

namespace cabbie::city {

struct WalkerOptions {
    int count = 30;
    float speed = 1.4f;           // m/s, the walk clip's pace
    float minWalkway = 40.0f;     // m, shorter sidewalks get nobody
    float pointSpacing = 8.0f;    // m between waypoints along a walkway
};

// Under `parent`; returns the walkers made (fewer than asked when the city has few sidewalks).
int BuildCityWalkers(const CityPlan& plan, const art::ArtKit& kit, Transform& parent, const WalkerOptions& options = {});

}  // namespace cabbie::city
