#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/Bidi.h"
#include "engine/text/TextSystem.h"
#include "engine/text/Utf8.h"

namespace cabbie::text {
namespace {

// Mean x of the glyphs drawing characters [begin, end) of the text.
float MeanX(const TextLayout& layout, std::size_t begin, std::size_t end) {
    float sum = 0.0f;
    int n = 0;
    for (const PlacedGlyph& g : layout.glyphs)
        if (g.cluster >= begin && g.cluster < end) {
            sum += g.x;
            ++n;
        }
    EXPECT_GT(n, 0) << "no glyph for characters " << begin << ".." << end;
    return n ? sum / static_cast<float>(n) : 0.0f;
}

TEST(BidiTest, ArabicRunsRightToLeftWithNumbersLeftToRight) {
    TextSystem system;
    // "You have 25 seconds": word, space, two digits, space, word (logical order).
    const std::string text = "لديك 25 ثانية";
    const std::u32string cps = DecodeUtf8(text);
    const std::size_t digits = cps.find(U'2');
    ASSERT_NE(digits, std::u32string::npos);
    const TextLayout layout = system.Layout(text, {0.0f, 0.0f}, {});
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.lines[0].rightToLeft);
    EXPECT_EQ(layout.missingGlyphs, 0);
    const float firstWord = MeanX(layout, 0, digits - 1);
    const float two = MeanX(layout, digits, digits + 1);
    const float five = MeanX(layout, digits + 1, digits + 2);
    const float lastWord = MeanX(layout, digits + 3, cps.size());
    EXPECT_GT(firstWord, five);  // the first word read sits at the right
    EXPECT_LT(two, five);        // the number still reads 2 then 5
    EXPECT_LT(lastWord, two);    // the last word read sits at the left
}

TEST(BidiTest, LatinWordInsideArabicKeepsItsOrder) {
    TextSystem system;
    const std::string text = "سيارة Taxi جديدة";
    const std::u32string cps = DecodeUtf8(text);
    const std::size_t t = cps.find(U'T');
    const TextLayout layout = system.Layout(text, {0.0f, 0.0f}, {});
    EXPECT_LT(MeanX(layout, t, t + 1), MeanX(layout, t + 3, t + 4));  // T left of i
    EXPECT_GT(MeanX(layout, 0, t - 1), MeanX(layout, t, t + 4));     // first word right
}

TEST(BidiTest, VisualRunOrderFollowsLevels) {
    struct Case {
        std::vector<std::uint8_t> levels;
        std::vector<std::size_t> visual;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 1, 2}},
        {{1, 1, 1}, {2, 1, 0}},
        {{1, 2, 1}, {2, 1, 0}},        // a number inside Arabic stays one unit
        {{0, 1, 1, 0}, {0, 2, 1, 3}},  // an Arabic phrase inside Latin
        {{1, 2, 2, 1}, {3, 1, 2, 0}},  // two left-to-right runs keep their order
    };
    for (const Case& c : cases) EXPECT_EQ(VisualRunOrder(c.levels), c.visual);
}

TEST(BidiTest, ArabicShapingGivesJoinedFormsInDisplayOrder) {
    // "salaam": seen (initial), lam-alef ligature (final), meem (isolated), shown reversed.
    const std::u32string shaped = DecodeUtf8(ShapeArabicForDisplay("سلام"));
    EXPECT_EQ(shaped, (std::u32string{0xFEE1, 0xFEFC, 0xFEB3}));
    // Latin text passes through unchanged.
    EXPECT_EQ(ShapeArabicForDisplay("Taxi 7"), "Taxi 7");
}

TEST(BidiTest, TextInDisplayOrderIsNotReorderedAgain) {
    TextSystem system;
    const std::string shaped = ShapeArabicForDisplay("سلام");
    // Recognised as shaped on its own, or told so: drawn as given either way.
    for (bool told : {false, true}) {
        TextStyle style;
        style.displayOrder = told;
        const TextLayout layout = system.Layout(shaped, {0.0f, 0.0f}, style);
        EXPECT_EQ(layout.missingGlyphs, 0);
        ASSERT_EQ(layout.glyphs.size(), 3u);
        EXPECT_FALSE(layout.lines[0].rightToLeft);
        // The first character (meem) leftmost.
        EXPECT_EQ(layout.glyphs.front().cluster, 0u);
        EXPECT_LT(layout.glyphs[0].x, layout.glyphs[2].x);
    }
    // Plain Arabic is still put right to left.
    EXPECT_TRUE(system.Layout("سلام", {0.0f, 0.0f}, {}).lines[0].rightToLeft);
}

TEST(BidiTest, ArabicShapingKeepsLinesApart) {
    const std::u32string shaped = DecodeUtf8(ShapeArabicForDisplay("سلام\nTaxi 7"));
    EXPECT_EQ(shaped, (std::u32string{0xFEE1, 0xFEFC, 0xFEB3, U'\n', U'T', U'a', U'x', U'i', U' ', U'7'}));
}

}  // namespace
}  // namespace cabbie::text
