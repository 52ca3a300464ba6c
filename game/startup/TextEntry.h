#pragma once
// One player-facing text in every game language. The tables in content/ are arrays of these,
// written one entry per text so a new text is added in one place with all its languages.
// A text may be a template with slots (see TextTemplate); its slots are the same in every
// language, only their order and the words around them change.
#include <array>
#include <string_view>

#include "game/startup/Language.h"

namespace cabbie::startup {

struct TextEntry {
    std::string_view key;      // what the element shows, "garage.buy"
    std::string_view english;  // the source text, and what a gap falls back to
    // Arabic to Spanish, in "LanguageSet" order (index 1 to 12).
    std::array<std::string_view, kLanguageCount - 1> translated;

    // The text in `l`; English where that language has none.
    constexpr std::string_view In(Language l) const {
        if (l == Language::English) return english;
        const std::string_view t = translated[static_cast<std::size_t>(l) - 1];
        return t.empty() ? english : t;
    }
    // The text written for `l`, empty when it has none (what the content check looks at).
    constexpr std::string_view Written(Language l) const {
        return l == Language::English ? english : translated[static_cast<std::size_t>(l) - 1];
    }
};

}  // namespace cabbie::startup
