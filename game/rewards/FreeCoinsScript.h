#pragma once
// The hourly free coins of the main menu: available once the time under "SavedDate" has come,
// then, after each collection, again an hour later. The countdown compares the stored time with
// the game's clock, so time spent outside the game counts.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace cabbie {

class FreeCoinsScript : public Component {
public:
    static constexpr std::int64_t kInterval = 60 * 60;  // s between collections
    static constexpr int kCoins = 100;

    bool RewardBool = false;         // the coins can be collected
    std::int64_t RemaningTime = 0;   // s, within 0 and kInterval

    // Collect: pays the coins and starts the next hour, once per availability; false when the
    // coins were not available (a second tap, or the hour has not passed).
    bool Collect();

    void Start() override;

private:
    void RestartCountdown();
    void Refresh();
    Routine CheckTimer();
};

// The countdown's shown parts: whole hours, minutes and seconds.
struct Countdown {
    std::int64_t hours, minutes, seconds;
    static Countdown Of(std::int64_t totalSeconds);
};

}  // namespace cabbie
