#pragma once
// The gameplay scene "Main" (build index 2): the level controller with the taxis, every level's
// missions, spawn points and scenery, the camera, the sky and the sounds; and "Environment",
// the city, loaded on top of it for Career, Job and Free levels.
#include "engine/core/Scene.h"

namespace cabbie::levels {

inline constexpr const char* kMainScene = "Main";
inline constexpr int kMainSceneIndex = 2;
inline constexpr const char* kEnvironmentScene = "Environment";

struct LevelSceneOptions {
    bool autoplay = false;  // the autopilot plays every level, through the player's controls
    // The traffic of a low-memory device (its smaller pool) whatever this device has; the
    // scenario tests play every level in it.
    bool lowMemoryTraffic = false;
};

void RegisterLevelScenes(SceneSystem& scenes, LevelSceneOptions options = {});

}  // namespace cabbie::levels
