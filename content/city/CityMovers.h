#pragma once
// The city's scripted movers: the passenger train that runs into Central Station over the
// level crossing (the arms close as the taxi drives up Station Lane), an airliner circling
// the airport and one taking off over the runway, the hot-air balloon over Greenwood Park, a
// jogger round the park and a late traveller running for the train.
#include "content/art/ArtKit.h"
#include "content/city/CityPlan.h"
#include "content/city/CityScene.h"

namespace cabbie::city {

struct CityMovers {
    GameObject* crossing = nullptr;  // the level crossing's trigger (station variant)
    GameObject* train = nullptr;     // shown by the crossing
    GameObject* circlingPlane = nullptr;
    GameObject* departingPlane = nullptr;
    GameObject* balloon = nullptr;
    GameObject* jogger = nullptr;
};

// The movers go under the scene's variant objects where they belong to one variant.
CityMovers BuildCityMovers(const CityPlan& plan, const art::ArtKit& kit, const CityScene& scene);

// Timing of the train against the crossing's arms (they are down from about 1 s to 15 s
// after the taxi drives in): the front reaches the road after about 8 s, the last coach has
// cleared it about 6 s later.
inline constexpr float kTrainSpeed = 10.5f;        // m/s
inline constexpr float kTrainLeadIn = 84.0f;       // m from the road where it comes into view
inline constexpr int kTrainCoaches = 3;
inline constexpr float kCrossingTriggerAhead = 45.0f;  // m before the tracks, on Station Lane

}  // namespace cabbie::city
