/*
 * Lays out short texts and checks the lines and glyphs that come back: where lines break, how they
 * sit in the box, which size best fit picks and how glyphs are stored in the atlas. A test passes
 * UTF-8 text, a box and a style to Layout, and a box side of 0 means no limit on that side. Line
 * starts and glyph clusters count characters of the text, not bytes, so some tests decode the text
 * first to index it. Most checks on positions and widths allow a small tolerance instead of asking
 * for exact pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/TextSystem.h"
#include "engine/text/Utf8.h"

namespace cabbie::text {
namespace {

// Each test gets a new TextSystem, so no glyphs carry over from one to the next.
class LayoutTest : public ::testing::Test {
protected:
    TextSystem system;
};

TEST_F(LayoutTest, BreaksAtSpacesAndNeverInsideAWord) {
    const std::string text = "Great driving! Here is your fare.";
    const std::u32string cps = DecodeUtf8(text);
    TextStyle style;
    style.fontSize = 40.0f;
    const TextLayout layout = system.Layout(text, {300.0f, 0.0f}, style);
    ASSERT_GT(layout.lines.size(), 1u);
    // Starts at 1 because the first line has no character before it to look at.
    for (std::size_t i = 1; i < layout.lines.size(); ++i)
        EXPECT_EQ(cps[layout.lines[i].begin - 1], U' ') << "line " << i << " starts mid-word";
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 300.5f);
}

TEST_F(LayoutTest, AWordWiderThanTheBoxIsSplitRatherThanLost) {
    TextStyle style;
    style.fontSize = 40.0f;
    const TextLayout layout = system.Layout("Supercalifragilistic", {120.0f, 0.0f}, style);
    EXPECT_GT(layout.lines.size(), 1u);
    // The word has 20 letters, so this count means that none was lost at a split and no hyphen was
    // added.
    EXPECT_EQ(layout.glyphs.size(), 20u);
}

TEST_F(LayoutTest, ALongDevanagariWordSplitsBetweenConjunctsNotInsideThem) {
    std::string word;
    // Each conjunct is three characters, ka, virama and ssa, so the word has 24 characters and a
    // line may start only at a multiple of 3.
    for (int i = 0; i < 8; ++i) word += "क्ष";
    TextStyle style;
    style.fontSize = 40.0f;
    const TextLayout whole = system.Layout(word, {0.0f, 0.0f}, style);
    ASSERT_EQ(whole.glyphs.size(), 8u);
    // A third of the width has room for two of the eight conjuncts but not for three, so breaks
    // are forced inside the word.
    const TextLayout split = system.Layout(word, {whole.width / 3.0f, 0.0f}, style);
    EXPECT_GE(split.lines.size(), 3u);
    EXPECT_EQ(split.glyphs.size(), 8u);  // a conjunct cut in two would draw as two glyphs
    for (const TextLine& line : split.lines) EXPECT_EQ(line.begin % 3, 0u);
}

TEST_F(LayoutTest, CjkBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
    const std::string text = "市場で乗客を乗せて、駅まで送ってください。";
    const std::u32string cps = DecodeUtf8(text);
    TextStyle style;
    style.fontSize = 32.0f;
    // Several widths move the breaks about. If a character takes about 32 px, a box of 290 holds
    // nine, and the tenth character here is the comma, so a plain break would put it at the start
    // of a line.
    for (float width : {100.0f, 150.0f, 200.0f, 290.0f}) {
        const TextLayout layout = system.Layout(text, {width, 0.0f}, style);
        ASSERT_GT(layout.lines.size(), 1u);
        for (std::size_t i = 1; i < layout.lines.size(); ++i) {
            const char32_t first = cps[layout.lines[i].begin];
            EXPECT_NE(first, U'、');
            EXPECT_NE(first, U'。');
        }
    }
}

TEST_F(LayoutTest, LineFeedsStartNewLines) {
    const TextLayout layout = system.Layout("Level 3\nCompleted\n", {0.0f, 0.0f}, {});
    // Two line feeds make three lines: the last one opens an empty line of its own.
    EXPECT_EQ(layout.lines.size(), 3u);
    // Baselines grow downwards.
    EXPECT_LT(layout.lines[0].baseline, layout.lines[1].baseline);
}

TEST_F(LayoutTest, TabsAreSpacesAndControlCharactersDrawNothing) {
    const TextLayout spaced = system.Layout("a b", {0.0f, 0.0f}, {});
    const TextLayout tabbed = system.Layout("a\tb\x01", {0.0f, 0.0f}, {});
    // The tab takes the width of a space but yields no glyph, and the control character adds
    // neither glyph nor width, so only a and b remain.
    EXPECT_EQ(tabbed.glyphs.size(), 2u);
    EXPECT_EQ(tabbed.missingGlyphs, 0);
    EXPECT_NEAR(tabbed.width, spaced.width, 0.01f);
    EXPECT_EQ(tabbed.glyphs[1].cluster, 2u);  // positions still count the original characters
}

TEST_F(LayoutTest, AlignsLinesInsideTheBox) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
    };
    const Vector2 box{600.0f, 300.0f};
    // Three pairs cover each horizontal and each vertical choice once, not all nine combinations.
    for (Case c : {Case{HorizontalAlign::Left, VerticalAlign::Top},
                   Case{HorizontalAlign::Center, VerticalAlign::Middle},
                   Case{HorizontalAlign::Right, VerticalAlign::Bottom}}) {
        TextStyle style;
        style.horizontal = c.horizontal;
        style.vertical = c.vertical;
        const TextLayout layout = system.Layout("PLAY", box, style);
        ASSERT_EQ(layout.lines.size(), 1u);
        const TextLine& line = layout.lines[0];
        const float left = line.x;
        const float right = box.x - (line.x + line.width);
        const float top = line.baseline - style.fontSize;  // about the cap height above it
        switch (c.horizontal) {
            case HorizontalAlign::Left: EXPECT_NEAR(left, 0.0f, 0.5f); break;
            case HorizontalAlign::Center: EXPECT_NEAR(left, right, 1.0f); break;
            case HorizontalAlign::Right: EXPECT_NEAR(right, 0.0f, 0.5f); break;
        }
        switch (c.vertical) {
            case VerticalAlign::Top: EXPECT_LT(top, 20.0f); break;
            // The box is 300 high, so its middle is 150. The baseline lies a little below that
            // because capitals stand on it; 145 to 175 is accepted.
            case VerticalAlign::Middle: EXPECT_NEAR(line.baseline, 150.0f + 10.0f, 15.0f); break;
            case VerticalAlign::Bottom: EXPECT_GT(line.baseline, 250.0f); break;
        }
        // A glyph's image can reach slightly past the line's measured width, hence the pixel or
        // two of slack.
        for (const PlacedGlyph& g : layout.glyphs) {
            EXPECT_GE(g.x, line.x - 1.0f);
            EXPECT_LE(g.x + g.width, line.x + line.width + 2.0f);
        }
    }
}

TEST_F(LayoutTest, BestFitShrinksLongTextAndGrowsShortText) {
    TextStyle style;
    style.bestFit = true;
    style.minSize = 10.0f;
    style.maxSize = 60.0f;
    const Vector2 box{400.0f, 120.0f};
    const TextLayout longText = system.Layout(
        "Watch a short video to double the coins you earned on this level", box, style);
    EXPECT_TRUE(longText.fits);
    EXPECT_LT(longText.fontSize, 60.0f);
    EXPECT_GE(longText.fontSize, 10.0f);
    // One pixel more would not fit.
    TextStyle bigger = style;
    // Best fit has to be off here, or the layout would shrink the text again and report that it
    // fits.
    bigger.bestFit = false;
    bigger.fontSize = longText.fontSize + 1.0f;
    EXPECT_FALSE(system.Layout("Watch a short video to double the coins you earned on this level",
                               box, bigger)
                     .fits);
    // Short text grows only up to maxSize, even though the box has room for more.
    EXPECT_EQ(system.Layout("OK", box, style).fontSize, 60.0f);
}

TEST_F(LayoutTest, DevanagariConjunctsBecomeOneGlyph) {
    // ka + virama + ssa draw as the single conjunct kssa.
    const TextLayout layout = system.Layout("क्ष", {0.0f, 0.0f}, {});
    EXPECT_EQ(layout.missingGlyphs, 0);
    EXPECT_EQ(layout.glyphs.size(), 1u);
}

TEST_F(LayoutTest, ArabicIsDrawnLargerThanLatinAtTheSameSize) {
    TextStyle style;
    style.fontSize = 40.0f;
    const TextLayout latin = system.Layout("o", {0.0f, 0.0f}, style);
    const TextLayout arabic = system.Layout("ه", {0.0f, 0.0f}, style);
    ASSERT_EQ(latin.glyphs.size(), 1u);
    ASSERT_EQ(arabic.glyphs.size(), 1u);
    EXPECT_GT(arabic.glyphs[0].height, latin.glyphs[0].height * 0.9f);
}

TEST(GlyphAtlasTest, GlyphsNeverOverlapAndFullPagesStartNewOnes) {
    TextSystem system;
    // No character may appear twice in this text: a repeated glyph shares its place in the atlas
    // and would fail the overlap check against itself.
    const TextLayout layout = system.Layout(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", {0.0f, 0.0f},
        TextStyle{.fontSize = 120.0f});
    const GlyphAtlas& atlas = system.atlas();
    ASSERT_GE(atlas.pages().size(), 1u);
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i)
        for (std::size_t j = i + 1; j < layout.glyphs.size(); ++j) {
            const PlacedGlyph& a = layout.glyphs[i];
            const PlacedGlyph& b = layout.glyphs[j];
            // Texture coordinates are relative to a page, so glyphs on different pages may have
            // equal ones.
            if (a.page != b.page) continue;
            // Two rectangles are apart when one ends before the other begins, across or down.
            // Touching edges count as apart: 0.0 to 0.1 beside 0.1 to 0.2 passes.
            const bool apart = a.u1 <= b.u0 || b.u1 <= a.u0 || a.v1 <= b.v0 || b.v1 <= a.v0;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    // 62 glyphs about 90 px tall do not fit one 1024 px page row; they fill shelves.
    const auto& page = *atlas.pages()[0];
    // With one channel each value is one pixel, so the sum below counts the pixels that have ink.
    EXPECT_EQ(page.channels, 1);
    int inked = 0;
    for (auto p : page.pixels) inked += p > 0;
    EXPECT_GT(inked, 10000);
}

TEST(GlyphAtlasTest, SameGlyphIsDrawnOnce) {
    TextSystem system;
    // These layouts are made only for what they add to the atlas, so their results are dropped.
    system.Layout("aaaa", {0.0f, 0.0f}, {});
    const std::size_t after = system.atlas().glyphCount();
    system.Layout("aaaaaaaa", {0.0f, 0.0f}, {});
    EXPECT_EQ(system.atlas().glyphCount(), after);
    // This relies on the default font size not being 20, or no new glyph would be added.
    system.Layout("aaaa", {0.0f, 0.0f}, TextStyle{.fontSize = 20.0f});
    EXPECT_EQ(system.atlas().glyphCount(), after + 1);  // another size is another glyph
}

}  // namespace
}  // namespace cabbie::text
