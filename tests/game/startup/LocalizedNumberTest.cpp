// A number label: each language groups the digits its own way, a language switch rewrites a
// shown label at once, and the value is kept as a number for whoever counts on from it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/startup/LocalizedNumber.h"
#include "game/startup/TextCatalogue.h"
#include "tests/support/TestWorld.h"

namespace cabbie::startup {
namespace {

class LocalizedNumberTest : public ::testing::Test {
protected:
    Text& NewLabel() { return world.engine().NewGameObject("Amount", nullptr).AddComponent<Text>(); }
    testkit::TestWorld world;
};

struct Grouped {
    Language language;
    const char* text;
};

TEST_F(LocalizedNumberTest, ABalanceReadsWithItsLanguagesGrouping) {
    const Grouped cases[] = {
        {Language::English, "12,450"},
        {Language::French, "12\u202F450"},  // narrow no-break space
        {Language::Arabic, "12,450"},       // Western digits, left to right inside the line
        {Language::German, "12.450"},
        {Language::Russian, "12\u00A0450"},
        {Language::Spanish, "12.450"},
        {Language::Hindi, "12,450"},
    };
    for (const Grouped& c : cases) {
        TextCatalogue::Current().SetLanguage(c.language);
        Text& label = NewLabel();
        LocalizedNumber::Bind(label, 12450);
        EXPECT_EQ(label.text, c.text) << IndexOf(c.language);
    }
}

TEST_F(LocalizedNumberTest, AShownLabelFollowsTheLanguageAndKeepsItsValue) {
    Text& label = NewLabel();
    const Ref<Text> ref(label);
    ShowNumber(ref, 1234567);
    ASSERT_EQ(label.text, "1,234,567");
    TextCatalogue::Current().SetLanguage(Language::Hindi);
    EXPECT_EQ(label.text, "12,34,567");  // before any frame is drawn
    TextCatalogue::Current().SetLanguage(Language::French);
    EXPECT_EQ(label.text, "1\u202F234\u202F567");
    // What the label shows no longer parses as the number; the kept value still is it.
    EXPECT_EQ(NumberShown(ref), 1234567);
    ShowNumber(ref, -40);  // a penalty line
    EXPECT_EQ(label.text, "-40");
    EXPECT_EQ(NumberShown(ref), -40);
}

TEST_F(LocalizedNumberTest, AHiddenLabelCatchesUpWhenShownAndAPlainLabelReadsAsNothing) {
    Text& label = NewLabel();
    LocalizedNumber::Bind(label, 12450);
    label.gameObject().SetActive(false);
    TextCatalogue::Current().SetLanguage(Language::German);
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.text, "12.450");

    Text& plain = NewLabel();
    plain.text = "99";  // written without a kept value: never parsed
    EXPECT_EQ(NumberShown(Ref<Text>(plain)), 0);
    EXPECT_EQ(NumberShown(Ref<Text>()), 0);
}

}  // namespace
}  // namespace cabbie::startup
