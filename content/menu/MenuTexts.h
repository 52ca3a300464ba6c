#pragma once
// Every player-facing word of the main menu, in one table keyed by element. English is the
// source; the localisation work adds the other languages beside it. Car names and the box
// screen's words are shared with the level screens (content/levelui) and looked up there.
#include <span>
#include <string>
#include <string_view>

#include "content/levelui/LevelUiTexts.h"

namespace cabbie::menu {

using levelui::UiWords;

// The whole table, for checks and the localisation export.
std::span<const UiWords> AllMenuWords();
// The English text of `key` from the menu's table, else from the level screens' table; the
// key itself when neither has it, so a gap shows on screen.
std::string MenuWords(std::string_view key);

// Countries of the picker, in flag order.
inline constexpr int kCountries = 12;
// The display name of garage car `car` (0..9).
std::string CarName(int car);

}  // namespace cabbie::menu
