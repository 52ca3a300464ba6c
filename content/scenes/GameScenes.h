#pragma once
// The game's scenes in build order. Scenes are registered here so the game, the tests and the
// benchmarks all load the same definitions.
namespace cabbie {

class SceneSystem;

// Build index of the scene the game starts in: the splash, which loads the main menu.
inline constexpr int kFirstScene = 0;
// The open world, mode 2.
inline constexpr int kOpenWorldSceneIndex = 4;

// The game's logic-frame limit (EngineOptions::logicFrameLimit, s): a machine slower than 60
// frames a second plays each frame as sub-frames of at most this, so the drivers, the traffic
// and the level's checks decide as often as on a fast one.
inline constexpr double kLogicFrameLimit = 1.0 / 60.0;

// The splash "Splash" (build index 0), the main menu "MainMenu" (build index 1) and the open
// world (build index 4). The gameplay scenes register with levels::RegisterLevelScenes, which
// takes the autoplay choice.
void RegisterGameScenes(SceneSystem& scenes);

}  // namespace cabbie
