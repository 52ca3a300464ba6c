/*
 * Adds the splash, the main menu and the open world to the scene system, and checks at compile
 * time that their indices agree.
 */
#include "content/scenes/GameScenes.h"

#include "content/menu/MenuScene.h"
#include "content/openworld/OpenWorldScene.h"
#include "content/splash/SplashScene.h"
#include "engine/core/Engine.h"
#include "game/startup/SplashScript.h"

namespace cabbie {

static_assert(kFirstScene == splash::kSplashSceneIndex, "the game starts on the splash");
static_assert(startup::SplashScript::kMenuBuildIndex == menu::kMenuSceneIndex, "the splash loads the main menu");
// The index is defined in two namespaces; changing one alone stops the build.
static_assert(kOpenWorldSceneIndex == openworld::kOpenWorldSceneIndex);

void RegisterGameScenes(SceneSystem& scenes) {
    splash::RegisterSplashScene(scenes);
    menu::RegisterMenuScene(scenes);
    openworld::RegisterOpenWorldScene(scenes);
}

}  // namespace cabbie
