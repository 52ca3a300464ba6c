/*
 * Forwards scene registration to the menu and checks at compile time that the start indices agree.
 */
#include "content/scenes/GameScenes.h"

#include "content/menu/MenuScene.h"
#include "engine/core/Engine.h"

namespace cabbie {

static_assert(kFirstScene == menu::kMenuSceneIndex, "the game starts in the main menu");

void RegisterGameScenes(SceneSystem& scenes) { menu::RegisterMenuScene(scenes); }

}  // namespace cabbie
