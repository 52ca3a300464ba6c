#pragma once
// Scene 4, the open world: the city on foot with its navigation mesh, the player and the
// follow camera, the crowd, the traffic, parked cars, a bus and bikes, and the screens.
#include "engine/core/Scene.h"

namespace cabbie::openworld {

inline constexpr const char* kOpenWorldScene = "OpenWorld";
inline constexpr int kOpenWorldSceneIndex = 4;
// The navigation mesh's cache, in the data folder.
inline constexpr const char* kNavCacheFile = "openworld-navmesh.bin";

struct OpenWorldSceneOptions {
    int trafficCars = 20;  // the traffic kept round the player
};

void RegisterOpenWorldScene(SceneSystem& scenes, OpenWorldSceneOptions options = {});

}  // namespace cabbie::openworld
