#pragma once
// The game language on the very first launch follows the system's language; afterwards only
// the language menu changes it, so a later change of the system language is not followed.
#include <string_view>

#include "game/startup/Language.h"

namespace cabbie::startup {

// The game language for a system language code ("fr", "zh-Hant", "pt_BR"): its primary
// subtag decides. Every Chinese (Simplified or Traditional) plays in Chinese; Hindi and any
// language the game does not have play in English (Hindi is a menu choice only).
Language LanguageForSystem(std::string_view code);

// Writes "LanguageSet" from `systemLanguage` and marks "LanguageSetOnce", unless that was
// already done on an earlier launch. True when it wrote.
bool FixLanguageOnFirstLaunch(std::string_view systemLanguage);

}  // namespace cabbie::startup
