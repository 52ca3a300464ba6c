/*
 * Maps key codes to names and back through a table expanded from the same list as the enum, so
 * entry i names code i.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace cabbie {

namespace {
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define CABBIE_KEY_NAME(name) #name,
    CABBIE_KEY_CODES(CABBIE_KEY_NAME)
#undef CABBIE_KEY_NAME
};
}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Case matters, and "Count" is not in the table.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace cabbie
