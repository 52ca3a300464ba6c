#pragma once
// Right-to-left support through FriBidi: embedding levels of a paragraph (so digits and Latin
// words inside Arabic keep their own order), the visual order of a line's runs, and the
// classic shaping of Arabic into presentation forms in display order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cabbie::text {

struct BidiParagraph {
    std::vector<std::uint8_t> levels;  // one per character; odd = right to left
    bool rightToLeft = false;          // the paragraph's own direction
};

// Levels by the Unicode bidi algorithm; the direction comes from the first strong character,
// or is forced left to right when `forceLeftToRight`.
BidiParagraph ResolveBidi(std::u32string_view paragraph, bool forceLeftToRight = false);

// Visual order of runs given their levels (rule L2): indexes into `runLevels`, left to right.
std::vector<std::size_t> VisualRunOrder(const std::vector<std::uint8_t>& runLevels);

// Arabic letters joined into their presentation forms and the line put in display order, for
// text shown by something that neither shapes nor reorders (the game's Arabic labels).
std::string ShapeArabicForDisplay(std::string_view logicalUtf8);

// True for text that holds Arabic presentation forms and no plain Arabic letters: what
// ShapeArabicForDisplay makes, already in display order, so it must not be reordered again.
bool LooksShapedForDisplay(std::u32string_view text);

}  // namespace cabbie::text
