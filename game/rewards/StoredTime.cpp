/*
 * Turns instants into digit strings for the preferences and back, and derives countdowns from
 * them. Remaining builds on Read, which repairs unreadable entries through Write.
 */
#include "game/rewards/StoredTime.h"

#include <algorithm>
#include <charconv>

#include "engine/store/Prefs.h"

namespace cabbie::storedtime {

std::string Encode(UtcSeconds instant) { return std::to_string(instant); }

std::optional<UtcSeconds> Decode(std::string_view text) {
    UtcSeconds value = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    // Text such as "12a" stops before its end and is refused, as is a number too large for the
    // type.
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return value;
}

void Write(std::string_view key, UtcSeconds instant) { Prefs::SetString(key, Encode(instant)); }
KeyedValue Entry(std::string_view key, UtcSeconds instant) { return {std::string(key), Encode(instant)}; }

UtcSeconds Read(std::string_view key, UtcSeconds now) {
    if (!Prefs::HasKey(key)) return now;
    if (const auto stored = Decode(Prefs::GetString(key))) return *stored;
    Write(key, now);
    return now;
}

std::int64_t Remaining(std::string_view key, UtcSeconds now, std::int64_t interval) {
    // With an interval of 3600, a deadline 5000 ahead is cut to 3600 and one 20 seconds past gives
    // 0.
    const std::int64_t left = Read(key, now) - now;
    if (left > interval) {
        Write(key, now + interval);
        return interval;
    }
    return std::max<std::int64_t>(left, 0);
}

}  // namespace cabbie::storedtime
