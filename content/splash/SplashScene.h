#pragma once
// The splash scene "Splash" (build index 0), the first the game shows: the company's mark,
// then the game's title picture over a loading counter, with the consent pop-up hidden
// behind them until the consent flow asks for it. Its script loads the main menu.
#include "engine/core/Scene.h"

namespace cabbie::splash {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr int kSplashSceneIndex = 0;

void RegisterSplashScene(SceneSystem& scenes);

}  // namespace cabbie::splash
