/*
 * Wraps FriBidi in two separate paths that share Analyse. On the first, ResolveBidi gives each
 * character a level and VisualRunOrder turns the levels of a line's runs into drawing order,
 * leaving the text itself alone. On the second, ShapeArabicForDisplay rewrites the string line by
 * line through ShapeLine, giving joined letters already in visual order. LooksShapedForDisplay
 * recognises such text by its code points. Nothing is kept between calls.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/text/Utf8.h"

namespace cabbie::text {

namespace {
struct Analysis {
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType direction = FRIBIDI_PAR_ON;
};

Analysis Analyse(const FriBidiChar* text, std::size_t n, FriBidiParType direction) {
    Analysis a;
    a.types.resize(n);
    a.levels.resize(n);
    a.direction = direction;
    if (n == 0) return a;
    std::vector<FriBidiBracketType> brackets(n);
    const auto len = static_cast<FriBidiStrIndex>(n);
    fribidi_get_bidi_types(text, len, a.types.data());
    // Bracket lookup reads the character types, so those must be filled in first.
    fribidi_get_bracket_types(text, len, a.types.data(), brackets.data());
    // The return value is the highest level plus one, so 0 means failure and the whole text falls
    // back to level 0. The call also replaces the requested direction in `a` with the resolved
    // one.
    if (fribidi_get_par_embedding_levels_ex(a.types.data(), brackets.data(), len, &a.direction,
                                            a.levels.data()) == 0)
        std::fill(a.levels.begin(), a.levels.end(), FriBidiLevel{0});
    return a;
}
}  // namespace

BidiParagraph ResolveBidi(std::u32string_view paragraph, bool forceLeftToRight) {
    BidiParagraph out;
    out.levels.assign(paragraph.size(), 0);
    // Forcing left to right skips the algorithm altogether: Arabic gets level 0 too, not just the
    // paragraph. The levels are already sized, so callers can index them on this path as well.
    if (paragraph.empty() || forceLeftToRight) return out;
    const auto* text = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    Analysis a = Analyse(text, paragraph.size(), FRIBIDI_PAR_ON);
    for (std::size_t i = 0; i < paragraph.size(); ++i)
        out.levels[i] = static_cast<std::uint8_t>(a.levels[i]);
    out.rightToLeft = FRIBIDI_IS_RTL(a.direction);
    return out;
}

std::vector<std::size_t> VisualRunOrder(const std::vector<std::uint8_t>& runLevels) {
    std::vector<std::size_t> order(runLevels.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (runLevels.empty()) return order;
    const std::uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
    std::uint8_t lowestOdd = 255;
    for (auto l : runLevels)
        if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
    if (lowestOdd == 255) return order;  // all left to right
    // Reverses every stretch at or above each level, from the highest down to the lowest odd one.
    // For levels {1, 2, 2}, level 2 turns 0 1 2 into 0 2 1, then level 1 reverses it all into 1 2
    // 0: the two level 2 runs keep their own order and land left of run 0.
    for (int level = highest; level >= lowestOdd; --level) {
        std::size_t i = 0;
        while (i < order.size()) {
            if (runLevels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && runLevels[order[j]] >= level) ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

namespace {
std::u32string ShapeLine(std::u32string text) {
    const std::size_t n = text.size();
    if (n == 0) return text;
    auto* chars = reinterpret_cast<FriBidiChar*>(text.data());
    Analysis a = Analyse(chars, n, FRIBIDI_PAR_ON);
    const auto len = static_cast<FriBidiStrIndex>(n);
    std::vector<FriBidiArabicProp> joining(n);
    fribidi_get_joining_types(chars, len, joining.data());
    // Joining refines the properties in place, and shaping then reads them to choose each letter's
    // form, so these calls cannot be swapped.
    fribidi_join_arabic(a.types.data(), len, a.levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_ARABIC, a.levels.data(), len, joining.data(), chars);
    // Copied after shaping but before the reorder, which works in place on `text`.
    std::u32string logical(text);
    // A failed reorder leaves the joined letters in logical order: still readable forms.
    const FriBidiLevel reordered = fribidi_reorder_line(
        FRIBIDI_FLAGS_DEFAULT, a.types.data(), len, 0, a.direction, a.levels.data(), chars, nullptr);
    if (reordered == 0) text = logical;
    // A ligature (lam-alef) leaves a zero-width filler where its second letter was.
    std::erase(text, FRIBIDI_CHAR_FILL);
    return text;
}
}  // namespace

std::string ShapeArabicForDisplay(std::string_view logicalUtf8) {
    // Each line is its own paragraph: reordering never moves text across a line feed.
    const std::u32string text = DecodeUtf8(logicalUtf8);
    std::u32string out;
    std::size_t start = 0;
    while (true) {
        // A line feed at the very end leads to one more pass over an empty piece, so the output
        // has as many line feeds as the input.
        const std::size_t end = text.find(U'\n', start);
        out += ShapeLine(text.substr(start, end == std::u32string::npos ? end : end - start));
        if (end == std::u32string::npos) break;
        out.push_back(U'\n');
        start = end + 1;
    }
    return EncodeUtf8(out);
}

bool LooksShapedForDisplay(std::u32string_view text) {
    bool presentationForms = false;
    for (char32_t c : text) {
        if (c >= 0x0600 && c <= 0x06FF) return false;  // plain Arabic letters: logical order
        // The second range stops short of U+FEFF, so a byte order mark alone does not count as
        // shaped Arabic.
        if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC)) presentationForms = true;
    }
    return presentationForms;
}

}  // namespace cabbie::text
