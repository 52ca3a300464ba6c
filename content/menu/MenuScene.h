#pragma once
// The main-menu scene "MainMenu" (build index 1): the menu controller with its pages (main
// page, garage showroom, modes, the three level pages, weather, country picker, settings,
// exit, loading, driving test), the car locks, the progress display, the mode announcement,
// the controls choice and the menu's box screen with its chest.
#include "engine/core/Scene.h"

namespace cabbie::menu {

inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr int kMenuSceneIndex = 1;

void RegisterMenuScene(SceneSystem& scenes);

}  // namespace cabbie::menu
