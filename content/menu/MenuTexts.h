#pragma once
// The words of the main menu, in the game language. The texts themselves, in all 13
// languages, are the menu's table in content/texts. Car names and the box screen's words are
// shared with the level screens (content/levelui).
#include <span>
#include <string>
#include <string_view>

#include "content/levelui/LevelUiTexts.h"

namespace cabbie::menu {

using levelui::UiWords;

// The whole table, for checks and the localisation export.
std::span<const UiWords> AllMenuWords();
// The text of `key` in the game language, from any screen's table; the key itself when no
// table has it, so a gap shows on screen.
std::string MenuWords(std::string_view key);

// Countries of the picker, in flag order.
inline constexpr int kCountries = 12;
// The display name of garage car `car` (0..9).
std::string CarName(int car);

}  // namespace cabbie::menu
