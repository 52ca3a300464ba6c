#pragma once
// `--clock 2027-03-01T12:00:00Z`: the game's date and time start at that UTC instant and run on
// from there, so timed rewards can be tried without waiting.
#include <cstdint>
#include <optional>
#include <string>

namespace cabbie {

// The instant in UTC seconds, or none with `error` saying why.
std::optional<std::int64_t> ParseClockOption(const std::string& value, std::string& error);

}  // namespace cabbie
