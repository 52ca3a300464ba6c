/*
 * Wraps WallClock::ParseUtc for --clock, handing its result through and writing `error` only when
 * there is no instant.
 */
#include "app/ClockOption.h"

#include "engine/core/WallClock.h"

namespace cabbie {

std::optional<std::int64_t> ParseClockOption(const std::string& value, std::string& error) {
    const auto instant = WallClock::ParseUtc(value);
    if (!instant) error = "--clock needs a UTC date and time like 2027-03-01T12:00:00Z, not '" + value + "'";
    return instant;
}

}  // namespace cabbie
