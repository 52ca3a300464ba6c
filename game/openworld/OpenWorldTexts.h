#pragma once
// Every player-facing word of the open world, in one table keyed by element. English is the
// source; the localisation work adds the other languages beside it.
#include <span>
#include <string>
#include <string_view>

namespace cabbie::openworld {

struct OpenWorldWords {
    std::string_view key;
    std::string_view english;
};

std::span<const OpenWorldWords> AllOpenWorldWords();
// The English text of `key`; the key itself when it is missing, so a gap shows on screen.
std::string_view OpenWorldText(std::string_view key);
// `key`'s text with each "{name}" replaced by its value, in order of the pairs given.
std::string FillText(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> values);

// The spawner's status line: "Max Humans: 3/8".
std::string HumansStatus(int current, int most);

}  // namespace cabbie::openworld
