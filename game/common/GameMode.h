#pragma once
// The modes the stored "Mode" selects, and how a stored "Level" falls into them: "Level" counts
// the Career levels (0-19) and then the Job levels (20-39) in one run of numbers.
namespace cabbie {

enum class GameMode { Career = 0, Job = 1, OpenWorld = 2, Free = 3, Stunt = 4 };

inline constexpr int kGameModes = 5;
// Career levels, Job levels and stunt courses each number 20.
inline constexpr int kLevelsPerMode = 20;

constexpr bool IsCareerOrJob(GameMode mode) { return mode == GameMode::Career || mode == GameMode::Job; }

struct ModeLevel {
    GameMode mode = GameMode::Career;
    int index = 0;  // within the mode, 0-19
};

// The mode of a stored Career or Job level number and its index within that mode.
constexpr ModeLevel LevelInMode(int level) {
    if (level >= kLevelsPerMode) return {GameMode::Job, level - kLevelsPerMode};
    return {GameMode::Career, level};
}

// The stored level number of a Career or Job level given by its index within the mode.
constexpr int LevelNumber(GameMode mode, int index) { return mode == GameMode::Job ? kLevelsPerMode + index : index; }

}  // namespace cabbie
