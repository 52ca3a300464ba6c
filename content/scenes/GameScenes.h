#pragma once
// The game's scenes in build order. Scenes are registered here so the game, the tests and the
// benchmarks all load the same definitions.
namespace cabbie {

class SceneSystem;

// Build index of the scene the game starts in.
inline constexpr int kFirstScene = 0;

void RegisterGameScenes(SceneSystem& scenes);

}  // namespace cabbie
