#pragma once
// Every player-facing word of the level screens, in one table keyed by element. English is
// the source; the localisation work adds the other languages beside it.
#include <span>
#include <string_view>

namespace cabbie::levelui {

struct UiWords {
    std::string_view key;      // the element it labels
    std::string_view english;
};

// The whole table, for checks and the localisation export.
std::span<const UiWords> AllWords();
// The English text of `key`; the key itself when it is missing, so a gap shows on screen.
std::string_view Words(std::string_view key);

// The start message of Career level 0-19, or of every Job level for index 20.
std::string_view StartMessage(int index);
// One of the three completion messages (0..2).
std::string_view CompletionMessage(int index);

inline constexpr int kStartMessages = 21;
inline constexpr int kCompletionMessages = 3;

}  // namespace cabbie::levelui
