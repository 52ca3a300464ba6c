/*
 * Chooses the game language from the system's language code and stores it once per installation.
 * The code is cut to its primary subtag, looked up in a table, and falls back to English.
 */
#include "game/startup/SystemLanguage.h"

#include <array>
#include <string>
#include <utility>

#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

namespace {
constexpr std::array<std::pair<std::string_view, Language>, 12> kChosenFromSystem = {{
    {"ar", Language::Arabic},     {"zh", Language::Chinese},  {"fr", Language::French},
    {"de", Language::German},     {"id", Language::Indonesian}, {"in", Language::Indonesian},  // old code
    {"it", Language::Italian},    {"ja", Language::Japanese}, {"ko", Language::Korean},
    {"pt", Language::Portuguese}, {"ru", Language::Russian},  {"es", Language::Spanish},
}};

// Stops at the first separator and lowers ASCII letters only, so "pt_BR" gives "pt" and "zh-Hant"
// gives "zh".
std::string PrimarySubtag(std::string_view code) {
    std::string out;
    for (char c : code) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}
}  // namespace

Language LanguageForSystem(std::string_view code) {
    const std::string primary = PrimarySubtag(code);
    // The whole subtag has to match: "fra" is not "fr" and gives English, as does an empty code.
    for (const auto& [subtag, language] : kChosenFromSystem)
        if (primary == subtag) return language;
    return Language::English;
}

bool FixLanguageOnFirstLaunch(std::string_view systemLanguage) {
    if (Prefs::GetInt(PrefKeys::LanguageSetOnce) != 0) return false;
    // The language is written before the mark, so the mark is not set without a language behind
    // it.
    Prefs::SetInt(PrefKeys::LanguageSet, IndexOf(LanguageForSystem(systemLanguage)));
    Prefs::SetInt(PrefKeys::LanguageSetOnce, 1);
    return true;
}

}  // namespace cabbie::startup
