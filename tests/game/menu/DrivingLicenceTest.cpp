/*
 * Checks the player's licence card: how a typed name is cleaned, what confirming the card stores
 * and starts, and how a chosen avatar reaches the menu badge. The scene tests store their
 * preferences first, then call Build, which creates the menu and wires a licence object to it.
 * They open the panel, type into the field and press Ok, and read the outcome back from the
 * preferences, the labels and the menu's loading flag. The name rules are tested without a scene,
 * straight on CleanName.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/InputField.h"
#include "game/menu/DrivingLicenceManager.h"
#include "game/store/PlayerPrefManager.h"
#include "tests/game/menu/MenuFixture.h"

namespace cabbie::testkit {
namespace {

using Licence = DrivingLicenceManager;

class LicenceTest : public MenuTest {
protected:
    Licence* licence = nullptr;
    InputField* field = nullptr;

    // Preferences that matter at start-up have to be stored before this call, because an issued
    // licence puts its badge on as soon as the menu is up. The licence stays on a hidden root
    // until its references are set, and licence and field are null until then.
    void Build() {
        BuildMenu();
        GameObject& root = Hidden("Licence");
        licence = &root.AddComponent<Licence>();
        licence->menuScript = *menu;
        licence->licensePanel = Hidden("LicensePanel");
        licence->avatarMainMenu = Hidden("Badge");
        licence->nameAtMainMenu = GameObject::Create("BadgeName").AddComponent<Text>();
        licence->mainNameText = GameObject::Create("CardName").AddComponent<Text>();
        licence->avatarAtMainMenuPanel = GameObject::Create("BadgeAvatar").AddComponent<Image>();
        for (int i = 0; i < Licence::kAvatars; ++i)
            licence->avatarSprites.push_back(std::make_shared<Sprite>(Sprite{"avatar" + std::to_string(i), nullptr, {}}));
        GameObject& f = GameObject::Create("NameField");
        field = &f.AddComponent<InputField>();
        field->characterLimit = Licence::kMaxNameLength;
        licence->inputField = *field;
        root.SetActive(true);
        world.Frame();
    }
    // Types as the player does: a tap on the field, then the keys.
    void Type(const std::string& text) {
        // Opening the panel fills the field with the stored name, and the keys are appended;
        // without clearing, "Kim" typed over "Dana" would read "DanaKim".
        field->setText("");
        field->ActivateInputField();
        field->AppendText(text);
        field->DeactivateInputField();
    }
};

// Control characters are dropped, not turned into spaces, so the tab in the fifth case joins the
// words to "AnnLee". The limit counts characters and not bytes: 17 kana are 51 bytes in UTF-8, and
// 16 of them, 48 bytes, are kept. The second trim matters when the cut falls just after a space:
// 15 letters and a space fill the 16 places, and 15 letters remain.
TEST(LicenceName, IsTrimmedCleanedCutAndNeverBlank) {
    // A hex escape takes in every hex digit that follows it, so a new case with a character from
    // 0-9 or a-f right after an escape needs its literal split in two.
    struct Case {
        const char* typed;
        const char* kept;
    } const cases[] = {
        {"", "Guest"},
        {"     ", "Guest"},
        {"\t\n\r", "Guest"},
        {"  Ann Lee  ", "Ann Lee"},
        {"An\x01n\x7F\tLee", "AnnLee"},
        {"\xE3\x80\x80Yuki\xC2\xA0", "Yuki"},  // ideographic and no-break spaces at the ends
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNO QRST", "ABCDEFGHIJKLMNO"},  // cut at 16, then trimmed again
        {"\xD9\x85\xD8\xB1\xD9\x8A\xD9\x85 \xD8\xB9\xD9\x84\xD9\x8A", "\xD9\x85\xD8\xB1\xD9\x8A\xD9\x85 \xD8\xB9\xD9\x84\xD9\x8A"},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F\xE3\x81\x91"
         "\xE3\x81\x93\xE3\x81\x95\xE3\x81\x97\xE3\x81\x99\xE3\x81\x9B\xE3\x81\x9D\xE3\x81\x9F\xE3\x81\xA1",
         "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F\xE3\x81\x91"
         "\xE3\x81\x93\xE3\x81\x95\xE3\x81\x97\xE3\x81\x99\xE3\x81\x9B\xE3\x81\x9D\xE3\x81\x9F"},  // 17 kana: 16 kept
    };
    for (const Case& c : cases) EXPECT_EQ(Licence::CleanName(c.typed), c.kept) << "typed: " << c.typed;
}

// Ok over the licence state, the name typed, the mode stored before and the level remembered
// when the licence was offered. The first card starts the remembered Career or Job level in its
// own mode; any other remembered level, and every edit, only closes the editor.
TEST_F(LicenceTest, OkStoresTheCardAndStartsTheRememberedLevelOnlyTheFirstTime) {
    struct Name {
        const char* typed;
        const char* stored;
    } const names[] = {{"", "Guest"},
                       {"    ", "Guest"},
                       {"Sa\x02m\n", "Sam"},
                       {"Maximilian Rivera-Stone", "Maximilian River"},
                       {"Dana", "Dana"}};  // the stored name again
    const int modes[] = {0, 1, 4};
    // The levels sit on the edges of the ranges: 1 to 19 belong to Career, 20 to 39 to Job, and -1
    // and 40 lie just outside.
    struct Remembered {
        int level;
        std::optional<GameMode> mode;  // none: no level starts
    } const levels[] = {{1, GameMode::Career}, {19, GameMode::Career}, {20, GameMode::Job}, {39, GameMode::Job},
                        {-1, std::nullopt},   {40, std::nullopt}};
    for (const int drivingTest : {1, 2})
        for (const Name& name : names)
            for (const int mode : modes)
                for (const Remembered& r : levels) {
                    SCOPED_TRACE(testing::Message() << "DrivingTest " << drivingTest << ", name '" << name.typed
                                                    << "', mode " << mode << ", remembered " << r.level);
                    SceneManager::LoadScene(1);  // a menu of its own: what came before is gone
                    world.Frame();
                    // The preferences are written afresh in each round, because Ok turns
                    // DrivingTest into 2 and may change the name, mode and level that the next
                    // round relies on.
                    Prefs::SetInt(PrefKeys::DrivingTest, drivingTest);
                    Prefs::SetString(PrefKeys::NameOfPlayer, "Dana");
                    Prefs::SetInt(PrefKeys::Mode, mode);
                    // 7 is not among the remembered levels, so finding it later shows that no
                    // level was started.
                    Prefs::SetInt(PrefKeys::Level, 7);
                    Prefs::SetInt(PrefKeys::NextLevelLic, r.level);
                    Build();
                    licence->ActivateLicensePanel();
                    EXPECT_EQ(field->text(), "Dana");
                    Type(name.typed);
                    licence->Ok();
                    licence->Ok();  // a second tap: the card is issued now, so it only closes
                    EXPECT_EQ(Prefs::GetString(PrefKeys::NameOfPlayer), name.stored);
                    EXPECT_EQ(Prefs::GetInt(PrefKeys::DrivingTest), 2);
                    EXPECT_TRUE(Shown(licence->avatarMainMenu));
                    EXPECT_EQ(licence->nameAtMainMenu->text, name.stored);
                    const bool starts = drivingTest == 1 && r.mode.has_value();
                    EXPECT_EQ(menu->loading(), starts);
                    EXPECT_FALSE(Shown(licence->licensePanel));
                    EXPECT_EQ(Prefs::GetInt(PrefKeys::Level), starts ? r.level : 7);
                    // starts is true only when r.mode holds a value, so the empty optional is not
                    // dereferenced.
                    EXPECT_EQ(Prefs::GetInt(PrefKeys::Mode), starts ? static_cast<int>(*r.mode) : mode);
                    Run(6.0);
                    EXPECT_EQ(GameplayLoaded(), starts);
                }
}

TEST_F(LicenceTest, AnIssuedLicenceWearsTheBadgeAndAnEditOnlyCloses) {
    Prefs::SetInt(PrefKeys::DrivingTest, 2);
    Prefs::SetString(PrefKeys::NameOfPlayer, "Dana");
    Build();
    EXPECT_TRUE(Shown(licence->avatarMainMenu)) << "an issued licence wears the badge from the start";
    EXPECT_EQ(licence->nameAtMainMenu->text, "Dana");
    licence->ActivateLicensePanel();
    EXPECT_TRUE(Shown(licence->licensePanel));
    // Nothing was typed, so the name confirmed is the stored one the panel put into the field.
    licence->Ok();
    EXPECT_EQ(Prefs::GetString(PrefKeys::NameOfPlayer), "Dana");
    EXPECT_FALSE(menu->loading());
    EXPECT_FALSE(Shown(licence->licensePanel));
}

TEST_F(LicenceTest, AChosenAvatarIsStoredAndShownOnTheBadge) {
    Prefs::SetInt(PrefKeys::DrivingTest, 1);
    Build();
    licence->ActivateLicensePanel();
    Type("Kim");
    licence->SelectAvatar(4);
    licence->SelectAvatar(5);  // no such avatar: nothing changes
    licence->SelectAvatar(-1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Avatar), 4);
    // The card shows the typed name before Ok is pressed.
    EXPECT_EQ(licence->mainNameText->text, "Kim");
    licence->Ok();
    EXPECT_EQ(licence->avatarAtMainMenuPanel->sprite, licence->avatarSprites[4]);
    // The last card's id is one character longer than the other four, so code that prints ids
    // cannot count on a single length.
    EXPECT_EQ(Licence::kCards[4].id.size(), 9u);
    EXPECT_EQ(Licence::kCards[4].height, "5.10");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Licence::kCards[static_cast<std::size_t>(i)].id.size(), 8u);
}

}  // namespace
}  // namespace cabbie::testkit
