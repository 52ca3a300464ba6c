#include "content/scenes/GameScenes.h"

#include "engine/core/Engine.h"

namespace cabbie {

void RegisterGameScenes(SceneSystem& scenes) {
    // The start-up scene. It holds only its root until the splash sequence is built.
    scenes.Register({"Splash", kFirstScene, {[] { GameObject::Create("Splash"); }}});
}

}  // namespace cabbie
