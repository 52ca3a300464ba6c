#pragma once
// Typed accessors for the central progress keys. Several setters add to the stored value
// rather than replace it (SetCash, SetUnlockCar) or move it one step (SetLevelDone*,
// SetClaimDailyReward); the comments say which.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/store/StoreBackend.h"

#include "game/common/GameMode.h"

namespace cabbie {

class PlayerPrefManager {
public:
    PlayerPrefManager() = delete;

    static void SetLevel(int level);
    static int GetLevel();
    static void SetLevelStunt(int level);
    static int GetLevelStunt();

    // With 1 the highest open level moves on by one, never past the last level (19); any other
    // value is stored as it is.
    static void SetLevelDoneCareer(int completedLevel);
    static void SetLevelDoneJob(int completedLevel);
    static void SetLevelDoneStunt(int completedLevel);
    static int GetLevelDoneCareer();
    static int GetLevelDoneJob();
    static int GetLevelDoneStunt();
    // What SetLevelDone*(1) would store under `key`, to be written together with a payout.
    static KeyedValue LevelDoneStep(std::string_view key);

    static void SetCar(int car);
    static int GetCar();
    static void SetUnlockCar();  // one more car owned besides car 0
    static int GetUnlockCar();
    static void SetUnlockAllCars();  // stores 1
    static int GetUnlockAllCars();

    static void SetControls(int control);
    static int GetControls();

    static void SetCash(int cash);     // adds `cash` to the balance
    static void SetRemCash(int cash);  // stores `cash` as the balance
    static int GetCash();
    // Adds `cash` to the balance in the same write as `with` (the progress or the prize that
    // earns it), so a stop at any moment leaves both in the store or neither.
    static void EarnWith(int cash, std::vector<KeyedValue> with);

    static void SetGraphics(int index);
    static int GetGraphics();

    // Below 9 the index moves on by `counter`; at 9 or above it wraps to 0.
    static void SetClaimDailyReward(int counter);
    static int GetClaimDailyReward();

    static void SetRewardBoxes(int boxes);
    static int GetRewardBoxes();
    static void SetEnvironmentLighting(int index);
    static int GetEnvironmentLighting();
    static void SetMode(GameMode mode);
    static void SetMode(int index);  // the stored number as it is
    static int GetMode();            // the stored number as it is
    // The stored "Mode" as the game plays it, clamped into the modes.
    static GameMode StoredMode();

    static constexpr int kLastLevel = 19;
    static constexpr int kLastDailyReward = 9;
};

}  // namespace cabbie
