#pragma once
// Times kept in the progress store: whole UTC seconds since 1970, written as decimal digits,
// so a time reads back to the same instant whatever the device's language or time zone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"
#include "engine/store/StoreBackend.h"

namespace cabbie::storedtime {

std::string Encode(UtcSeconds instant);
// None unless the whole text is a decimal number (with an optional minus sign).
std::optional<UtcSeconds> Decode(std::string_view text);

void Write(std::string_view key, UtcSeconds instant);
// The same value as a store entry, to be written together with what goes with it.
KeyedValue Entry(std::string_view key, UtcSeconds instant);
// The time under `key`; an absent key reads as `now`, and so does one that cannot be read,
// which is then rewritten as `now` so it never stays broken.
UtcSeconds Read(std::string_view key, UtcSeconds now);

// Seconds from `now` to the deadline stored under `key`, within 0 and `interval`. A deadline
// more than `interval` ahead (the device clock was moved back) is brought to now + interval
// and rewritten, so no reward is locked away longer than its own interval.
std::int64_t Remaining(std::string_view key, UtcSeconds now, std::int64_t interval);

}  // namespace cabbie::storedtime
