#pragma once
// The words of the level screens, in the game language. The texts themselves, in all 13
// languages, are the level screens' table in content/texts; these are its lookups by element.
#include <span>
#include <string_view>

#include "game/startup/TextEntry.h"

namespace cabbie::levelui {

using UiWords = startup::TextEntry;

// The whole table, for checks and the localisation export.
std::span<const UiWords> AllWords();
// The text of `key` in the game language; the key itself when missing, so a gap shows on
// screen.
std::string_view Words(std::string_view key);

// The start message of Career level 0-19, or of every Job level for index 20.
std::string_view StartMessage(int index);
// One of the three completion messages (0..2).
std::string_view CompletionMessage(int index);

inline constexpr int kStartMessages = 21;
inline constexpr int kCompletionMessages = 3;

}  // namespace cabbie::levelui
