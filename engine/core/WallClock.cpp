/*
 * Gives the time as whole UTC seconds and converts it to and from text. The clock is either
 * standing at a fixed instant or running as the device clock plus an offset; a standing instant
 * takes precedence until StartAt clears it. Parsing is strict about form and range, and what
 * FormatUtc writes for four-digit years can be read back.
 */
#include "engine/core/WallClock.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"

namespace cabbie {
namespace {

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    const char* first = text.data() + at;
    // Checked by hand because from_chars would accept a minus sign and would stop quietly at the
    // first other character.
    for (std::size_t i = 0; i < count; ++i)
        if (first[i] < '0' || first[i] > '9') return false;
    return std::from_chars(first, first + count, out).ec == std::errc();
}

}  // namespace

UtcSeconds WallClock::DeviceNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

UtcSeconds WallClock::Now() const { return standing_ ? *standing_ : DeviceNow() + offset_; }

void WallClock::StartAt(UtcSeconds instant) {
    standing_.reset();
    offset_ = instant - DeviceNow();
}

void WallClock::StandAt(UtcSeconds instant) { standing_ = instant; }

// Moves whichever value Now reads, so a standing clock jumps and stays standing, while a running
// one keeps running.
void WallClock::Advance(std::int64_t seconds) {
    if (standing_)
        *standing_ += seconds;
    else
        offset_ += seconds;
}

WallClock& WallClock::Current() { return Engine::Current().EnsureModule<WallClock>(); }

std::optional<UtcSeconds> WallClock::ParseUtc(std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The shortest valid form has 17 characters; testing that before text[4] keeps the fixed
    // positions below inside the text.
    if (!Digits(text, 0, 4, y) || text.size() < 17 || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-' ||
        !Digits(text, 8, 2, d) || text[10] != 'T' || !Digits(text, 11, 2, h) || text[13] != ':' ||
        !Digits(text, 14, 2, mi))
        return std::nullopt;
    // Where the closing Z must be: 16 without seconds, 19 with them. Nothing may follow it.
    std::size_t end = 16;
    if (text.size() > end && text[end] == ':') {
        if (!Digits(text, 17, 2, s)) return std::nullopt;
        end = 19;
    }
    if (text.size() != end + 1 || text[end] != 'Z') return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() refuses dates such as 30 February; a leap second written as 60 is refused too.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // For example, 1970-01-02T01:00Z is 1 * 86400 + 3600 = 90000.
    return sys_days{date}.time_since_epoch().count() * 86400LL + h * 3600LL + mi * 60LL + s;
}

std::string WallClock::FormatUtc(UtcSeconds instant) {
    using namespace std::chrono;
    const sys_seconds t{seconds{instant}};
    // Rounds down rather than towards zero, so instants before 1970 keep a time of day that is not
    // negative: -1 gives 1969-12-31T23:59:59Z.
    const sys_days day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss clock{t - day};
    char out[32];
    const int n = std::snprintf(out, sizeof out, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                                static_cast<int>(clock.seconds().count()));
    return std::string(out, static_cast<std::size_t>(n));
}

}  // namespace cabbie
