#pragma once
// The values a template's slots are filled with: whole numbers (counts, prices, levels), words
// made elsewhere (a car's name) and times. Each is named after its slot.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace cabbie::startup {

struct Seconds {
    std::int64_t value = 0;  // s
    friend bool operator==(const Seconds&, const Seconds&) = default;
};

struct TextArg {
    std::string name;
    std::variant<std::int64_t, std::string, Seconds> value;
    friend bool operator==(const TextArg&, const TextArg&) = default;
};
using TextArgs = std::vector<TextArg>;

inline TextArg NumberArg(std::string name, std::int64_t n) { return {std::move(name), n}; }
inline TextArg WordArg(std::string name, std::string word) { return {std::move(name), std::move(word)}; }
inline TextArg TimeArg(std::string name, std::int64_t seconds) { return {std::move(name), Seconds{seconds}}; }

}  // namespace cabbie::startup
