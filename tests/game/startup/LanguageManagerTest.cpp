/*
 * Checks the language menu from the stored choice to what the player sees: the highlighted flag
 * and a translated title. The tests build the menu on a small text table, run a frame so that the
 * menu reads the preference, then compare the store, the counter, the highlight or the text. A
 * preference needed at the start must be set before that frame.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/startup/LanguageManager.h"
#include "game/startup/LocalizedText.h"
#include "game/startup/TextCatalogue.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::startup {
namespace {

// English is the first text and has index 0. The list holds languages 1 to 12, so language 8 is
// its eighth entry, 言語.
constexpr std::array kTable = std::to_array<TextEntry>({
    {"language.title", "Language",
     {"اللغة", "语言", "Langue", "Sprache", "भाषा", "Bahasa", "Lingua", "言語", "언어", "Idioma", "Язык", "Idioma"}},
});

class LanguageManagerTest : public ::testing::Test {
protected:
    LanguageManagerTest() { TextCatalogue::Current().AddTable(kTable); }

    // The menu with one flag per language in a row, 100 units apart.
    LanguageManager& MakeMenu() {
        GameObject& root = world.engine().NewGameObject("LanguagePanel", nullptr);
        auto& menu = root.AddComponent<LanguageManager>();
        for (int i = 0; i < kLanguageCount; ++i) {
            GameObject& flag = world.engine().NewGameObject("Flag" + std::to_string(i), &root.transform());
            auto& rect = flag.AddComponent<RectTransform>();
            // The x position tells the language: a highlight at 800 stands on flag 8.
            rect.anchoredPosition = {100.0f * static_cast<float>(i), 50.0f};
            menu.countryflag.emplace_back(rect);
        }
        GameObject& highlight = world.engine().NewGameObject("Selector", &root.transform());
        menu.selector = highlight.AddComponent<RectTransform>();
        GameObject& title = world.engine().NewGameObject("Title", &root.transform());
        LocalizedText::Bind(title.AddComponent<Text>(), "language.title");
        return menu;
    }
    Vector2 SelectorAt(LanguageManager& m) { return m.selector.get()->anchoredPosition; }
    std::string Title() { return world.Find("LanguagePanel/Title")->GetComponent<Text>()->text; }

    testkit::TestWorld world;
};

TEST_F(LanguageManagerTest, StartsOnTheStoredLanguage) {
    Prefs::SetInt(PrefKeys::LanguageSet, 8);
    LanguageManager& menu = MakeMenu();
    world.Frame();
    EXPECT_EQ(menu.counter, 8);
    EXPECT_EQ(SelectorAt(menu), Vector2(800.0f, 50.0f));
    EXPECT_EQ(Title(), "言語");
}

TEST_F(LanguageManagerTest, AStoredLanguageOutOfRangeStartsOnEnglish) {
    Prefs::SetInt(PrefKeys::LanguageSet, 42);
    LanguageManager& menu = MakeMenu();
    world.Frame();
    EXPECT_EQ(menu.counter, 0);
    EXPECT_EQ(SelectorAt(menu), Vector2(0.0f, 50.0f));
}

// No frame runs between a selection and its checks, so the switch has to happen inside the call.
TEST_F(LanguageManagerTest, SelectingAFlagStoresTheLanguageAndSwitchesTheTextsAtOnce) {
    LanguageManager& menu = MakeMenu();
    world.Frame();
    menu.SelectLanguage(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSet), 1);
    EXPECT_EQ(menu.counter, 1);
    EXPECT_EQ(SelectorAt(menu), Vector2(100.0f, 50.0f));
    EXPECT_EQ(Title(), "اللغة");
    menu.SelectLanguage(5);
    EXPECT_EQ(Title(), "भाषा");
}

TEST_F(LanguageManagerTest, AnIndexWithNoLanguageChangesNothing) {
    LanguageManager& menu = MakeMenu();
    world.Frame();
    // Starting from 11 tells a refusal from other handling: a reset would give 0, and clamping 13
    // would give 12.
    menu.SelectLanguage(11);
    for (int bad : {-1, 13, 100}) {
        menu.SelectLanguage(bad);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSet), 11) << bad;
        EXPECT_EQ(menu.counter, 11) << bad;
        EXPECT_EQ(SelectorAt(menu), Vector2(1100.0f, 50.0f)) << bad;
    }
    // Nor does a language whose flag the menu lacks.
    menu.countryflag.resize(4);
    // Language 6 exists, but flags 0 to 3 are the ones left, so the choice is refused and 11 stays
    // stored.
    menu.SelectLanguage(6);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSet), 11);
}

}  // namespace
}  // namespace cabbie::startup
