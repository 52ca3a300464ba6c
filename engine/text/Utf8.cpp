/*
 * Converts between UTF-8 and code points by plain bit arithmetic. After a malformed sequence
 * inside the text the decoder tries again from the next byte, while the encoder builds its string
 * through AppendUtf8. Counting and backspacing do not decode at all: they only tell continuation
 * bytes from the others.
 */
#include "engine/text/Utf8.h"

namespace cabbie::text {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b0 < 0x80) {
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            c = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            c = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            c = b0 & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size()) {  // cut off mid-character
            out.push_back(kReplacement);
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if (!IsContinuation(b)) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            c = (c << 6) | (b & 0x3F);
        }
        // Surrogates and values above 0x10FFFF are not characters, even when their bytes are well
        // formed. Only the first byte is skipped, so in E3 41 42 the letters A and B survive after
        // one replacement.
        if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Picks the shortest form that holds c; the lead byte's top bits tell the length. 0xE9 takes two
// bytes, C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) AppendUtf8(out, c);
    return out;
}

std::size_t CodepointCount(std::string_view s) {
    std::size_t n = 0;
    for (char ch : s)
        if (!IsContinuation(static_cast<unsigned char>(ch))) ++n;
    return n;
}

std::string DropLastCodepoint(std::string_view s) {
    std::size_t end = s.size();
    // Steps back over continuation bytes to the lead: 61 C3 A9 goes from 3 to 1, leaving 61. Empty
    // input stays empty.
    while (end > 0) {
        --end;
        if (!IsContinuation(static_cast<unsigned char>(s[end]))) break;
    }
    return std::string(s.substr(0, end));
}

}  // namespace cabbie::text
