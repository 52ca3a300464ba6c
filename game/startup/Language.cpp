#include "game/startup/Language.h"

namespace cabbie::startup {

namespace {
struct LanguageFacts {
    std::string_view code;
    std::string_view nativeName;
};

constexpr std::array<LanguageFacts, kLanguageCount> kFacts = {{
    {"en", "English"},
    {"ar", "العربية"},
    {"zh-CN", "简体中文"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"hi", "हिन्दी"},
    {"id", "Bahasa Indonesia"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"pt", "Português"},
    {"ru", "Русский"},
    {"es", "Español"},
}};
}  // namespace

std::string_view ServiceCode(Language l) { return kFacts[static_cast<std::size_t>(l)].code; }

std::string_view NativeName(Language l) { return kFacts[static_cast<std::size_t>(l)].nativeName; }

text::TextScript HanReading(Language l) {
    switch (l) {
        case Language::Japanese: return text::TextScript::Japanese;
        case Language::Korean: return text::TextScript::Korean;
        default: return text::TextScript::Chinese;
    }
}

bool IsRightToLeft(Language l) { return l == Language::Arabic; }

}  // namespace cabbie::startup
