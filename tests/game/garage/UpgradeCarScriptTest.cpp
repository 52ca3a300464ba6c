// One upgrade kind of the tuning page: what the bars, step text, price and buttons show for a
// tier, and what buying and installing store and charge.
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "game/garage/UpgradeCarScript.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PlayerPrefManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using PrefKeys::Upgrade;

// Build has to run first in each test: Owns, Installs, Open and the bar readers all go through
// page, which is null until then. Stored upgrades are written between Build and Open, so that the
// page finds them when it wakes.
class UpgradeCarScriptTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    MainMenuManager* menu = nullptr;
    UpgradeCarScript* page = nullptr;
    // Starts at -1 because 0 is a real price, the stock tier's, so a page that never reported a
    // price can't be mistaken for a free tier.
    int shownPrice = -1;
    static constexpr int kCar = 2;
    const Vector4 green{0.0f, 1.0f, 0.0f, 1.0f}, red{1.0f, 0.0f, 0.0f, 1.0f};

    // The owner stays inactive while its fields are filled, so the page can't wake with its bars,
    // texts and buttons still unset. Open activates it later.
    void Build(Upgrade kind) {
        menu = &GameObject::Create("Menu").AddComponent<MainMenuManager>();
        menu->carCounter = kCar;
        GameObject& owner = GameObject::Create("Upgrade");
        owner.SetActive(false);
        page = &owner.AddComponent<UpgradeCarScript>();
        page->kind = kind;
        page->MainMenuManagerScript = *menu;
        // Every bar starts empty, so a non-zero fill read by a test was put there by the page.
        auto bar = [](const char* name) -> Image& {
            Image& i = GameObject::Create(name).AddComponent<Image>();
            i.type = Image::Type::Filled;
            i.fillMethod = Image::FillMethod::Horizontal;
            i.setFillAmount(0.0f);
            return i;
        };
        page->AccelerationBar = bar("Main");
        page->AccelerationUpgradeBar = bar("Gain");
        page->AccelerationDowngradeBar = bar("Loss");
        page->AccelerationUpgradeText = GameObject::Create("Step").AddComponent<Text>();
        page->AccelerationText = GameObject::Create("Stat").AddComponent<Text>();
        page->gainColour = green;
        page->lossColour = red;
        // Catches the price as a number, so the tests needn't parse a label. The callback holds
        // this, and the fixture outlives the test body that triggers it.
        page->showPrice = [this](int price) { shownPrice = price; };
        // One marker for each of the twelve tiers, 0 to 11; the marker's index is the tier it
        // stands for.
        for (int i = 0; i < 12; ++i) page->Installed.emplace_back(GameObject::Create("Marker" + std::to_string(i)));
        page->NotEnoughCoinsMsg = GameObject::Create("NotEnough");
        page->NotEnoughCoinsMsg->SetActive(false);
        page->PurchaseBtn = GameObject::Create("Purchase");
        page->InstalledBtn = GameObject::Create("Install");
        page->AlReady_InstalledBtn = GameObject::Create("Installed");
    }
    void Open() {
        page->gameObject().SetActive(true);
        world.Frame();
    }
    // Marks a tier as bought without installing it. The stored bar is twice the step, so tier 4
    // stores 2 * 0.25 = 0.5. The stock tier breaks that rule, since its bar is 0.1 and not 0.2;
    // the tests pass only tiers from 1 up.
    void Owns(int tier) {
        Prefs::SetInt(PrefKeys::UpgradeBought(page->kind, kCar, tier), 1);
        Prefs::SetFloat(PrefKeys::UpgradeLevelBar(page->kind, kCar, tier), 2.0f * Step(tier));
    }
    // An installed tier is also an owned one, so the bought flag goes in first. Installs(5) leaves
    // an installed bar of 2 * 0.30 = 0.6.
    void Installs(int tier) {
        Owns(tier);
        Prefs::SetInt(PrefKeys::UpgradeInstalled(page->kind, kCar), tier);
        Prefs::SetFloat(PrefKeys::UpgradeBar(page->kind, kCar), 2.0f * Step(tier));
    }
    // Repeats the step column by hand, so the expected figures don't come from the code under
    // test. Tiers 0 and 1 share 0.10. There is no range check: the tier must lie in 0 to 11.
    static float Step(int tier) {
        constexpr float steps[] = {0.10f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.42f, 0.44f, 0.46f, 0.48f};
        return steps[tier];
    }
    float main() const { return page->AccelerationBar->fillAmount(); }
    float gain() const { return page->AccelerationUpgradeBar->fillAmount(); }
    float loss() const { return page->AccelerationDowngradeBar->fillAmount(); }
    const std::string& step() const { return page->AccelerationUpgradeText->text; }
    bool shown(const Ref<GameObject>& g) const { return g->activeSelf(); }
};

// Nothing is stored here, so the missing installed tier reads as 0. The engine's figure is ten
// times the bar: 0.1 prints as 1.00.
TEST_F(UpgradeCarScriptTest, AFreshCarShowsTheStockTierInstalled) {
    Build(Upgrade::Engine);
    Open();
    EXPECT_EQ(page->counter, 0);
    EXPECT_TRUE(shown(page->AlReady_InstalledBtn));
    EXPECT_FALSE(shown(page->InstalledBtn));
    EXPECT_FALSE(shown(page->PurchaseBtn));
    EXPECT_FLOAT_EQ(main(), 0.1f);
    EXPECT_FLOAT_EQ(loss(), 0.0f);
    EXPECT_EQ(page->AccelerationText->text, "1.00");
    EXPECT_TRUE(shown(page->Installed[0]));
    EXPECT_FALSE(shown(page->Installed[1]));
}

// Same stock bar of 0.1 as the engine, but the exhaust multiplies it by 1000.
TEST_F(UpgradeCarScriptTest, TheExhaustStatReadsInHundreds) {
    Build(Upgrade::Exhaust);
    Open();
    EXPECT_EQ(page->AccelerationText->text, "100.00");
}

// The text shows the chosen tier's own step, 0.15, and not the gap between the two bars. The main
// bar drops to tier 2's 0.3 while the loss bar reaches up to the installed 0.6, so the part
// sticking out is what would be lost.
TEST_F(UpgradeCarScriptTest, AnOwnedLowerTierShowsTheLossInRed) {
    Build(Upgrade::Brake);
    Owns(2);
    Installs(5);
    Open();
    page->ShowTier(2);
    EXPECT_EQ(step(), "(- 0.15)");
    EXPECT_EQ(page->AccelerationUpgradeText->color, red);
    EXPECT_FLOAT_EQ(main(), 0.3f);
    EXPECT_FLOAT_EQ(loss(), 0.6f);
    EXPECT_FLOAT_EQ(gain(), 0.0f);
    EXPECT_TRUE(shown(page->InstalledBtn));
    EXPECT_FALSE(shown(page->PurchaseBtn));
}

// The gain bar fills to the chosen tier's whole bar, 2 * 0.42 = 0.84, not to the difference from
// tier 3. The price is 500 a tier: 8 * 500 = 4000.
TEST_F(UpgradeCarScriptTest, AnUnownedHigherTierShowsTheGainAndItsPrice) {
    Build(Upgrade::Engine);
    Installs(3);
    Open();
    page->ShowTier(8);
    EXPECT_EQ(step(), "(+ 0.42)");
    EXPECT_EQ(page->AccelerationUpgradeText->color, green);
    EXPECT_FLOAT_EQ(gain(), 0.84f);
    EXPECT_EQ(shownPrice, 4000);
    EXPECT_TRUE(shown(page->PurchaseBtn));
    EXPECT_FALSE(shown(page->InstalledBtn));
}

// Tier 4 costs 2000. A refused purchase must leave the cash, the installed tier and the bought
// flag as they were.
TEST_F(UpgradeCarScriptTest, ThePriceIsMetWithExactlyTheBalanceAndRefusedOneCoinShort) {
    Build(Upgrade::Exhaust);
    Open();
    page->ShowTier(4);
    PlayerPrefManager::SetRemCash(1999);
    page->Buy();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 1999);
    EXPECT_TRUE(shown(page->NotEnoughCoinsMsg));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::UpgradeInstalled(Upgrade::Exhaust, kCar)), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::UpgradeBought(Upgrade::Exhaust, kCar, 4)), 0);

    // The second try doesn't choose the tier again, so the refusal must have left tier 4 selected.
    // Buying also installs: the tier and its bar of 0.5 are stored with no call to Install.
    PlayerPrefManager::SetRemCash(2000);
    page->Buy();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::UpgradeInstalled(Upgrade::Exhaust, kCar)), 4);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::UpgradeBought(Upgrade::Exhaust, kCar, 4)), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(PrefKeys::UpgradeBar(Upgrade::Exhaust, kCar)), 0.5f);
    // Buttons and markers follow the purchase at once, with no frame run in between.
    EXPECT_TRUE(shown(page->AlReady_InstalledBtn));
    EXPECT_TRUE(shown(page->Installed[4]));
    EXPECT_FALSE(shown(page->Installed[0]));
    // Another car's upgrades are its own.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::UpgradeInstalled(Upgrade::Exhaust, kCar + 1)), 0);
}

// Only tier 1 is marked as bought, yet tier 0 offers Install: the stock tier counts as owned
// without a stored flag.
TEST_F(UpgradeCarScriptTest, GoingBackToTheStockTierInstallsItFree) {
    Build(Upgrade::Engine);
    Installs(1);
    Open();
    page->ShowTier(0);
    EXPECT_TRUE(shown(page->InstalledBtn));
    EXPECT_EQ(step(), "");  // 0.2 installed is not above 0.2
    PlayerPrefManager::SetRemCash(10);
    page->Install();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 10);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::UpgradeInstalled(Upgrade::Engine, kCar)), 0);
    // Installing the stock tier stores 0.1, its own bar value, not twice its step.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(PrefKeys::UpgradeBar(Upgrade::Engine, kCar)), 0.1f);
}

// The tiers end at 11, so a stored 57 opens on 11. Without the clamp it would index past the
// twelve markers.
TEST_F(UpgradeCarScriptTest, AStoredTierOutOfRangeOpensOnTheNearestEnd) {
    Build(Upgrade::Engine);
    Prefs::SetInt(PrefKeys::UpgradeInstalled(Upgrade::Engine, kCar), 57);
    Open();
    EXPECT_EQ(page->counter, 11);
    EXPECT_TRUE(shown(page->Installed[11]));
}

}  // namespace
}  // namespace cabbie
