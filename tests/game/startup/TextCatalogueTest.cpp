/*
 * Texts are looked up by key in tables added to the shared catalogue, with the language read from
 * the stored preference. A change can arrive through SetLanguage, which stores it and calls the
 * listeners itself, or through a direct write to the store, which is noticed during the next
 * frame. The last tests count the calls to make sure that each change is told once.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/store/Prefs.h"
#include "game/startup/TextCatalogue.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::startup {
namespace {

// The Hindi text of "play" is left empty to give a gap. In "buy" the price stands at the start,
// middle or end depending on the language.
constexpr std::array kTable = std::to_array<TextEntry>({
    {"play", "Play",
     {"العب", "开始", "Jouer", "Spielen", "", "Main", "Gioca", "プレイ", "플레이", "Jogar", "Играть", "Jugar"}},
    {"buy", "Buy for {price}",
     {"اشترِ مقابل {price}", "{price}购买", "Acheter pour {price}", "Für {price} kaufen", "{price} में ख़रीदें",
      "Beli seharga {price}", "Compra per {price}", "{price}で購入", "{price}에 구매", "Comprar por {price}",
      "Купить за {price}", "Comprar por {price}"}},
});
// Repeats "play" with a different English text to collide with the first table, and adds "quit",
// which is new.
constexpr std::array kOtherTable = std::to_array<TextEntry>({
    {"play", "Another play", {}},
    {"quit", "Quit", {"خروج", "退出", "Quitter", "Beenden", "बाहर निकलें", "Keluar", "Esci", "終了", "종료", "Sair", "Выход", "Salir"}},
});

class TextCatalogueTest : public ::testing::Test {
protected:
    TextCatalogueTest() { catalogue.AddTable(kTable); }
    testkit::TestWorld world;
    // Declared after the world, so the world is set up before Current() is called.
    TextCatalogue& catalogue = TextCatalogue::Current();
};

TEST_F(TextCatalogueTest, FindsTextsByKeyInTheStoredLanguage) {
    EXPECT_EQ(catalogue.Text("play"), "Play");
    // Index 11 is Russian. No frame runs here: the lookup itself must see the new stored value.
    Prefs::SetInt(PrefKeys::LanguageSet, 11);
    EXPECT_EQ(catalogue.language(), Language::Russian);
    EXPECT_EQ(catalogue.Text("play"), "Играть");
    // A language passed in applies to this one call; the next Format is in Russian again.
    EXPECT_EQ(catalogue.Text("play", Language::Japanese), "プレイ");
    EXPECT_EQ(catalogue.Format("buy", {NumberArg("price", 3000)}), "Купить за 3\u00A0000");
    EXPECT_EQ(catalogue.Format("buy", Language::Japanese, {NumberArg("price", 3000)}), "3,000で購入");
}

TEST_F(TextCatalogueTest, AGapReadsAsEnglishAndAnUnknownKeyAsItself) {
    EXPECT_EQ(catalogue.Text("play", Language::Hindi), "Play");
    EXPECT_EQ(catalogue.Text("no.such.key", Language::French), "no.such.key");
    // Find tells a missing key from a real text, which Text cannot do because it returns the key
    // itself.
    EXPECT_EQ(catalogue.Find("no.such.key"), nullptr);
}

TEST_F(TextCatalogueTest, AStoredLanguageOutOfRangeReadsAsEnglish) {
    // The last valid index is 12, Spanish, so 13 is the first one past the end.
    for (int stored : {13, 99, -1, 1000000}) {
        Prefs::SetInt(PrefKeys::LanguageSet, stored);
        EXPECT_EQ(catalogue.language(), Language::English) << stored;
        EXPECT_EQ(catalogue.Text("play"), "Play") << stored;
    }
    Prefs::SetInt(PrefKeys::LanguageSet, 12);
    EXPECT_EQ(catalogue.language(), Language::Spanish);
}

// Keys are settled one by one: the second table loses "play" but still supplies "quit", and it
// counts as added.
TEST_F(TextCatalogueTest, TheFirstTableWithAKeyKeepsIt) {
    catalogue.AddTable(kOtherTable);
    catalogue.AddTable(kTable);  // again: nothing changes
    EXPECT_EQ(catalogue.Text("play"), "Play");
    EXPECT_EQ(catalogue.Text("quit", Language::German), "Beenden");
    EXPECT_TRUE(catalogue.HasTable(kOtherTable));
}

TEST_F(TextCatalogueTest, SettingTheLanguageStoresItAndTellsListenersAtOnce) {
    std::vector<Language> heard;
    catalogue.Subscribe([&](Language l) { heard.push_back(l); });
    catalogue.SetLanguage(Language::Arabic);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSet), 1);
    EXPECT_EQ(heard, std::vector<Language>{Language::Arabic});
    catalogue.SetLanguage(Language::Arabic);  // no change, no news
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TextCatalogueTest, ALanguageWrittenStraightToTheStoreIsHeardInTheSameFrame) {
    std::vector<Language> heard;
    catalogue.Subscribe([&](Language l) { heard.push_back(l); });
    // Index 8 is Japanese. Writing it here calls nobody; the frame finds the difference, and the
    // second frame must not report it again.
    Prefs::SetInt(PrefKeys::LanguageSet, 8);
    world.Frame();
    EXPECT_EQ(heard, std::vector<Language>{Language::Japanese});
    world.Frame();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TextCatalogueTest, AListenerMayUnsubscribeAnotherWhileBeingTold) {
    int secondCalls = 0;
    // Declared ahead of the first listener, which captures it by reference and reads the id only
    // when called, after the second Subscribe has filled it in.
    int second = 0;
    catalogue.Subscribe([&](Language) { catalogue.Unsubscribe(second); });
    second = catalogue.Subscribe([&](Language) { ++secondCalls; });
    int thirdCalls = 0;
    catalogue.Subscribe([&](Language) { ++thirdCalls; });
    catalogue.SetLanguage(Language::Korean);
    // The second listener is removed before its turn and must not be called, and its removal must
    // not make the loop skip the third.
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(thirdCalls, 1);
}

}  // namespace
}  // namespace cabbie::startup
