#pragma once
// UTF-8 <-> code points. Text arrives as UTF-8 from scene data, translations and SDL text
// input; shaping and bidi work on code points. Malformed bytes become U+FFFD, never a crash.
#include <string>
#include <string_view>

namespace cabbie::text {

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codepoints);
void AppendUtf8(std::string& out, char32_t c);
// Number of code points (what a character limit counts).
std::size_t CodepointCount(std::string_view utf8);
// `utf8` without its last code point (backspace in a text field).
std::string DropLastCodepoint(std::string_view utf8);

}  // namespace cabbie::text
