/*
 * Forwards the menu's text lookups to the shared text tables, turning car 3 into the key car.3.
 */
#include "content/menu/MenuTexts.h"

#include "content/texts/GameTexts.h"

namespace cabbie::menu {

std::span<const UiWords> AllMenuWords() { return texts::MenuScreenTexts(); }

std::string MenuWords(std::string_view key) { return std::string(texts::TextOf(key)); }

std::string CarName(int car) { return MenuWords("car." + std::to_string(car)); }

}  // namespace cabbie::menu
