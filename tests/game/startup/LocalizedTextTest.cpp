/*
 * Labels are bound to catalogue keys, then the language, values or key are changed, and the
 * label's text is read back with no frame drawn in between. The language reaches a bound label
 * from the shared TextCatalogue, while new values and keys go through the object that Bind
 * returns. The fixture adds its table before a test body runs, so the keys exist by the time a
 * label is bound.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/startup/LocalizedText.h"
#include "game/startup/TextCatalogue.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::startup {
namespace {

// After the key and the English text come twelve translations in the order of the language indices
// from 1 (Arabic) to 12 (Spanish). "collect" is filled in for Russian alone, so every other
// language has to fall back to the English pattern.
constexpr std::array kTable = std::to_array<TextEntry>({
    {"settings", "Settings",
     {"الإعدادات", "设置", "Réglages", "Einstellungen", "सेटिंग्स", "Pengaturan", "Impostazioni", "設定", "설정",
      "Configurações", "Настройки", "Ajustes"}},
    {"collect", "Collect {coins, plural, one {# coin} other {# coins}}",
     {"", "", "", "", "", "", "", "", "", "",
      "Забрать {coins, plural, one {# монету} few {# монеты} many {# монет} other {# монеты}}", ""}},
});

class LocalizedTextTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the world already exists when the catalogue is
    // first asked for.
    LocalizedTextTest() { TextCatalogue::Current().AddTable(kTable); }

    Text& NewLabel(const char* name) {
        GameObject& g = world.engine().NewGameObject(name, nullptr);
        return g.AddComponent<Text>();
    }

    testkit::TestWorld world;
};

TEST_F(LocalizedTextTest, ShowsItsKeysTextInTheGameLanguage) {
    // Index 3 is French. It is stored before Bind, so the first text already has to come from the
    // stored language.
    Prefs::SetInt(PrefKeys::LanguageSet, 3);
    Text& label = NewLabel("Title");
    LocalizedText::Bind(label, "settings");
    EXPECT_EQ(label.text, "Réglages");
}

TEST_F(LocalizedTextTest, AShownLabelSwitchesAtOnceWhenTheLanguageChanges) {
    Text& label = NewLabel("Title");
    LocalizedText::Bind(label, "settings");
    ASSERT_EQ(label.text, "Settings");
    TextCatalogue::Current().SetLanguage(Language::Japanese);
    EXPECT_EQ(label.text, "設定");  // before any frame is drawn
    // Kanji alone would take the Chinese forms without the language's reading.
    EXPECT_EQ(label.hanScript, text::TextScript::Japanese);
    // A second switch shows that the Han reading follows each change and does not stay at
    // Japanese.
    TextCatalogue::Current().SetLanguage(Language::Chinese);
    EXPECT_EQ(label.text, "设置");
    EXPECT_EQ(label.hanScript, text::TextScript::Chinese);
}

TEST_F(LocalizedTextTest, AHiddenLabelCatchesUpWhenShown) {
    Text& label = NewLabel("Hidden");
    LocalizedText::Bind(label, "settings");
    label.gameObject().SetActive(false);
    TextCatalogue::Current().SetLanguage(Language::Korean);
    // While inactive the label keeps its old English text; the switch only reaches it on
    // activation.
    EXPECT_EQ(label.text, "Settings");
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.text, "설정");
}

TEST_F(LocalizedTextTest, NewValuesAndKeysShowAtOnce) {
    Text& label = NewLabel("Reward");
    auto& bound = LocalizedText::Bind(label, "collect", {NumberArg("coins", 1)});
    EXPECT_EQ(label.text, "Collect 1 coin");
    bound.SetArgs({NumberArg("coins", 500)});
    EXPECT_EQ(label.text, "Collect 500 coins");
    TextCatalogue::Current().SetLanguage(Language::Russian);
    // 500 ends in 0, which is "many" in Russian; 21 below ends in 1 without being 11, so it takes
    // "one".
    EXPECT_EQ(label.text, "Забрать 500 монет");
    bound.SetArgs({NumberArg("coins", 21)});
    EXPECT_EQ(label.text, "Забрать 21 монету");
    // A language with no text of its own shows English.
    TextCatalogue::Current().SetLanguage(Language::German);
    EXPECT_EQ(label.text, "Collect 21 coins");
    // German does have a text for this key, so the label leaves the English fallback with no
    // further language switch.
    bound.Show("settings");
    EXPECT_EQ(label.text, "Einstellungen");
    // Binding again reuses the label's binding.
    EXPECT_EQ(&LocalizedText::Bind(label, "collect", {NumberArg("coins", 2)}), &bound);
}

TEST_F(LocalizedTextTest, ADestroyedLabelIsNoLongerTold) {
    Text& kept = NewLabel("Kept");
    LocalizedText::Bind(kept, "settings");
    Text& gone = NewLabel("Gone");
    LocalizedText::Bind(gone, "settings");
    world.engine().Destroy(gone.gameObject());
    // A frame passes between Destroy and the switch. From here on only the kept label may be read.
    world.Frame();
    TextCatalogue::Current().SetLanguage(Language::Italian);
    EXPECT_EQ(kept.text, "Impostazioni");
}

}  // namespace
}  // namespace cabbie::startup
