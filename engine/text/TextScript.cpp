/*
 * Chooses the writing system whose face should draw each character, purely from code point ranges.
 * ScriptOf classifies one character and leaves neutral ones open; ResolveScripts fills those gaps
 * from neighbouring text. Han characters are ambiguous by themselves, so their script is passed
 * in, and HanScriptFor can work it out from the whole text beforehand.
 */
#include "engine/text/TextScript.h"

namespace cabbie::text {

namespace {
bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool IsKana(char32_t c) { return In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF); }
bool IsHangul(char32_t c) {
    return In(c, 0xAC00, 0xD7AF) || In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F);
}
bool IsHan(char32_t c) {
    return In(c, 0x4E00, 0x9FFF) || In(c, 0x3400, 0x4DBF) || In(c, 0xF900, 0xFAFF) ||
           In(c, 0x20000, 0x2FFFF);
}
// Ideographic punctuation and full-width forms: drawn by the CJK face of the text.
bool IsCjkPunctuation(char32_t c) { return In(c, 0x3000, 0x303F) || In(c, 0xFF00, 0xFFEF); }
}  // namespace

std::optional<TextScript> ScriptOf(char32_t c, TextScript hanScript) {
    if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) ||
        In(c, 0xFB50, 0xFDFF) || In(c, 0xFE70, 0xFEFF)) {
        // Arabic-Indic digits are neutral in direction but still need the Arabic face.
        return TextScript::Arabic;
    }
    if (In(c, 0x0900, 0x097F) || In(c, 0xA8E0, 0xA8FF)) return TextScript::Devanagari;
    if (IsKana(c)) return TextScript::Japanese;
    if (IsHangul(c)) return TextScript::Korean;
    if (IsHan(c) || IsCjkPunctuation(c)) return hanScript;
    // Letters of Latin, Greek and Cyrillic (Noto Sans covers all three).
    if (In(c, 'A', 'Z') || In(c, 'a', 'z') || In(c, 0x00C0, 0x024F) || In(c, 0x0370, 0x052F) ||
        In(c, 0x1E00, 0x1FFF))
        return TextScript::Latin;
    // Spaces, ASCII digits and common punctuation end here, as does any script not listed above.
    return std::nullopt;
}

TextScript HanScriptFor(std::u32string_view text, TextScript fallback) {
    for (char32_t c : text) {
        // The first kana or hangul decides, even if the other follows later; text with neither
        // gets the fallback.
        if (IsKana(c)) return TextScript::Japanese;
        if (IsHangul(c)) return TextScript::Korean;
    }
    return fallback;
}

std::vector<TextScript> ResolveScripts(std::u32string_view text, TextScript hanScript) {
    std::vector<std::optional<TextScript>> strong(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) strong[i] = ScriptOf(text[i], hanScript);
    std::vector<TextScript> out(text.size(), TextScript::Latin);
    std::optional<TextScript> first;
    for (const auto& s : strong)
        if (s) {
            first = s;
            break;
        }
    // Starting from the first known script lets leading neutrals take the script that follows
    // them. An opening bracket, a hangul letter, a space and an A resolve to Korean, Korean,
    // Korean, Latin; text with no known script is all Latin.
    std::optional<TextScript> current = first;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (strong[i]) current = strong[i];
        out[i] = current.value_or(TextScript::Latin);
    }
    return out;
}

bool IsCjkBreakable(char32_t c) {
    // Hangul is left out on purpose of this test, so Korean syllables do not count as breakable
    // here.
    return IsKana(c) || IsHan(c) || IsCjkPunctuation(c);
}

}  // namespace cabbie::text
