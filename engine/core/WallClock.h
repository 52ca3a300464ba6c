#pragma once
// The date and time the game reads for its timed rewards, in UTC seconds since 1970. It is the
// device clock unless set: tests stand it at an instant, and the command line can start it at
// one and let it run on from there. One per engine, so each test has its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EngineModule.h"

namespace cabbie {

using UtcSeconds = std::int64_t;

class WallClock : public EngineModule {
public:
    UtcSeconds Now() const;
    // From now on the clock reads `instant` and runs on in real time.
    void StartAt(UtcSeconds instant);
    // The clock stands at `instant` until it is set again (tests).
    void StandAt(UtcSeconds instant);
    void Advance(std::int64_t seconds);

    static WallClock& Current();
    // "2027-03-01T12:00:00Z" (UTC, seconds optional "2027-03-01T12:00Z") -> seconds; none for
    // any other form or an impossible date.
    static std::optional<UtcSeconds> ParseUtc(std::string_view text);
    static std::string FormatUtc(UtcSeconds instant);

private:
    static UtcSeconds DeviceNow();
    std::optional<UtcSeconds> standing_;
    std::int64_t offset_ = 0;  // seconds added to the device clock
};

}  // namespace cabbie
