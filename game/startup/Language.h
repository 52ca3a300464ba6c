#pragma once
// The game's languages in "LanguageSet" order, and what each one needs from the rest of the
// game: the code the translation service knows it by and the reading of Han characters.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/text/TextScript.h"

namespace cabbie::startup {

enum class Language : std::uint8_t {
    English, Arabic, Chinese, French, German, Hindi, Indonesian, Italian, Japanese, Korean,
    Portuguese, Russian, Spanish,
};
inline constexpr int kLanguageCount = 13;

inline constexpr std::array<Language, kLanguageCount> kAllLanguages = {
    Language::English,    Language::Arabic,  Language::Chinese,  Language::French,  Language::German,
    Language::Hindi,      Language::Indonesian, Language::Italian, Language::Japanese, Language::Korean,
    Language::Portuguese, Language::Russian, Language::Spanish,
};

constexpr int IndexOf(Language l) { return static_cast<int>(l); }

// A stored "LanguageSet" value as a language: anything outside 0..12 (a damaged or edited
// save) reads as English rather than as the nearest end of the table.
constexpr Language LanguageFromIndex(int index) {
    return index >= 0 && index < kLanguageCount ? static_cast<Language>(index) : Language::English;
}

// The code the online translation service uses ("ar", "zh-CN", ...).
std::string_view ServiceCode(Language l);
// The language's own name, as the language menu lists it.
std::string_view NativeName(Language l);
// Han characters of a text in this language are drawn in this reading (a Japanese label of
// kanji alone must not take the Chinese forms).
text::TextScript HanReading(Language l);
bool IsRightToLeft(Language l);

}  // namespace cabbie::startup
