// Every game language must shape with no missing glyph: one real sentence per language.
#include <gtest/gtest.h>

#include "engine/text/TextSystem.h"

namespace cabbie::text {
namespace {

// The language also becomes the end of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct LanguageSample {
    const char* language;
    const char* sentence;
};

// A new sentence must hold no line feed and be long enough to wrap at 260 px in size 30, since the
// tests expect one line without a box and several inside it.
const LanguageSample kSamples[] = {
    {"English", "Pick up the passenger at the market."},
    {"Arabic", "اصطحب الراكب من السوق خلال 30 ثانية."},
    {"Chinese", "请在市场接上乘客，然后开往火车站。"},
    {"French", "Prenez le passager au marché, il vous attend déjà."},
    {"German", "Fahrgäste müssen pünktlich am Straßenmarkt abgeholt werden."},
    {"Hindi", "बाज़ार से यात्री को लें और स्टेशन तक पहुँचाएँ।"},
    {"Indonesian", "Jemput penumpang di pasar dan antar ke stasiun."},
    {"Italian", "Prendi il passeggero al mercato: è già lì che aspetta."},
    {"Japanese", "市場で乗客を乗せて、駅まで送ってください。"},
    {"Korean", "시장에서 승객을 태우고 역까지 데려다 주세요."},
    {"Portuguese", "Pegue o passageiro no mercado, ele está à sua espera."},
    {"Russian", "Заберите пассажира на рынке и отвезите его на вокзал."},
    {"Spanish", "¡Recoge al pasajero en el mercado y llévalo a la estación!"},
};

class LanguagesTest : public ::testing::TestWithParam<LanguageSample> {
protected:
    // The test framework makes a new fixture object for each test, so a plain member would load
    // the faces again each time. Glyphs drawn by earlier tests stay in this shared system, so no
    // test here may count on an empty atlas.
    static TextSystem& System() {
        static TextSystem system;  // faces load once for the whole table
        return system;
    }
};

TEST_P(LanguagesTest, ShapesEveryCharacterInRegularAndBold) {
    ASSERT_TRUE(System().available()) << "Noto fonts are not installed";
    for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        TextStyle style;
        style.weight = weight;
        style.fontSize = 36.0f;
        // A box width of 0 sets no limit, so the sentence must stay on one line.
        const TextLayout layout = System().Layout(GetParam().sentence, {0.0f, 0.0f}, style);
        EXPECT_EQ(layout.missingGlyphs, 0) << GetParam().language;
        EXPECT_GT(layout.glyphs.size(), 5u) << GetParam().language;
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_GT(layout.width, 100.0f);
    }
}

TEST_P(LanguagesTest, WrapsInsideANarrowBoxWithoutLosingGlyphs) {
    TextStyle style;
    style.fontSize = 30.0f;
    const TextLayout wide = System().Layout(GetParam().sentence, {0.0f, 0.0f}, style);
    // The glyph counts may differ by at most the number of lines. With three lines there are two
    // breaks, so two dropped spaces fit within the tolerance of 3, while losing a whole word would
    // usually exceed it.
    const TextLayout narrow = System().Layout(GetParam().sentence, {260.0f, 0.0f}, style);
    EXPECT_GT(narrow.lines.size(), 1u) << GetParam().language;
    EXPECT_EQ(narrow.missingGlyphs, 0);
    // The extra half pixel leaves room for rounding.
    for (const TextLine& line : narrow.lines) EXPECT_LE(line.width, 260.5f) << GetParam().language;
    // Spaces at the breaks are not drawn; every other glyph still is.
    EXPECT_NEAR(static_cast<double>(narrow.glyphs.size()), static_cast<double>(wide.glyphs.size()),
                static_cast<double>(narrow.lines.size()));
}

// The lambda names each case after its language, so a failure reads as Arabic or Hindi instead of
// an index.
INSTANTIATE_TEST_SUITE_P(GameLanguages, LanguagesTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(MissingGlyphTest, CountsCharactersNoFaceHas) {
    TextSystem system;
    // A private-use character: no Noto face draws it.
    const TextLayout layout = system.Layout("Taxi \U0010FFFD", {0.0f, 0.0f}, {});
    // Exactly one, so the letters and the space before it must not count as missing.
    EXPECT_EQ(layout.missingGlyphs, 1);
}

}  // namespace
}  // namespace cabbie::text
