#pragma once
// Which writing system a character belongs to, so each run of text is shaped with a Noto face
// that covers it. Neutral characters (spaces, digits, punctuation) take the script of the text
// around them.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace cabbie::text {

enum class TextScript : std::uint8_t { Latin, Arabic, Devanagari, Japanese, Korean, Chinese };

// The script a character asks for, or nothing for neutral characters. Han ideographs answer
// `hanScript` (Japanese, Korean or Chinese faces draw them differently).
std::optional<TextScript> ScriptOf(char32_t c, TextScript hanScript);

// The Han reading of a text: Japanese when it holds kana, Korean when it holds hangul,
// otherwise `fallback`.
TextScript HanScriptFor(std::u32string_view text, TextScript fallback = TextScript::Chinese);

// One script per character: neutrals take the previous strong script, or the next one at the
// start of the text, or Latin when there is none.
std::vector<TextScript> ResolveScripts(std::u32string_view text, TextScript hanScript);

bool IsCjkBreakable(char32_t c);  // a line may break before or after it

}  // namespace cabbie::text
