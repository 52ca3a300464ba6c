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
    fribidi_get_bracket_types(text, len, a.types.data(), brackets.data());
    if (fribidi_get_par_embedding_levels_ex(a.types.data(), brackets.data(), len, &a.direction,
                                            a.levels.data()) == 0)
        std::fill(a.levels.begin(), a.levels.end(), FriBidiLevel{0});
    return a;
}
}  // namespace

BidiParagraph ResolveBidi(std::u32string_view paragraph, bool forceLeftToRight) {
    BidiParagraph out;
    out.levels.assign(paragraph.size(), 0);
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

std::string ShapeArabicForDisplay(std::string_view logicalUtf8) {
    std::u32string text = DecodeUtf8(logicalUtf8);
    const std::size_t n = text.size();
    if (n == 0) return {};
    auto* chars = reinterpret_cast<FriBidiChar*>(text.data());
    Analysis a = Analyse(chars, n, FRIBIDI_PAR_ON);
    const auto len = static_cast<FriBidiStrIndex>(n);
    std::vector<FriBidiArabicProp> joining(n);
    fribidi_get_joining_types(chars, len, joining.data());
    fribidi_join_arabic(a.types.data(), len, a.levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_ARABIC, a.levels.data(), len, joining.data(), chars);
    // A failed reorder leaves the joined letters in logical order: still readable forms.
    const FriBidiLevel reordered = fribidi_reorder_line(
        FRIBIDI_FLAGS_DEFAULT, a.types.data(), len, 0, a.direction, a.levels.data(), chars, nullptr);
    if (reordered == 0) text.assign(chars, chars + n);
    // A ligature (lam-alef) leaves a zero-width filler where its second letter was.
    std::erase(text, FRIBIDI_CHAR_FILL);
    return EncodeUtf8(text);
}

}  // namespace cabbie::text
