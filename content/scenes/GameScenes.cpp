#include "content/scenes/GameScenes.h"

#include "content/menu/MenuScene.h"
#include "content/openworld/OpenWorldScene.h"
#include "engine/core/Engine.h"

namespace cabbie {

static_assert(kFirstScene == menu::kMenuSceneIndex, "the game starts in the main menu");
static_assert(kOpenWorldSceneIndex == openworld::kOpenWorldSceneIndex);

void RegisterGameScenes(SceneSystem& scenes) {
    menu::RegisterMenuScene(scenes);
    openworld::RegisterOpenWorldScene(scenes);
}

}  // namespace cabbie
