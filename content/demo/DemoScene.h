#pragma once
// The test ground to drive on: the taxi on the keyboard, its camera views, a HUD with speed and
// frame rate, a horn button, and a greeting in each of the game's 13 languages.
#include "engine/core/Scene.h"

namespace cabbie {

inline constexpr const char* kDemoScene = "Demo";
// The same taxi in the city, from the first Downtown spawn point.
inline constexpr const char* kCityDriveScene = "CityDrive";

void RegisterDemoScene(SceneSystem& scenes);

}  // namespace cabbie
