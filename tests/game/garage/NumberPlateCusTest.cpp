// The plate page: first-visit defaults, a design bought once and never charged again, an
// owned design chosen again and stored, looking without buying undone on leaving, and the
// plate text checked where it is typed.
#include <gtest/gtest.h>

#include <map>

#include "engine/store/Prefs.h"
#include "engine/ui/InputField.h"
#include "game/garage/NumberPlateCus.h"
#include "game/garage/PlateText.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// The defaults match no real plate. A car that showOnCar was never called for reads as design -1
// and fails the check for design 0.
struct Plate {
    int design = -1;
    std::string text;
    unsigned ink = 0;
};

class NumberPlateCusTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared and destroyed in reverse. The world comes
    // first because the initialiser of menu already creates an object.
    testkit::TestWorld world;
    MainMenuManager* menu = &GameObject::Create("Menu").AddComponent<MainMenuManager>();
    NumberPlateCus* page = nullptr;
    InputField* field = nullptr;
    std::map<int, Plate> onCar;  // what each garage car's plate shows

    void SetUp() override {
        GameObject& fieldObject = GameObject::Create("Field");
        field = &fieldObject.AddComponent<InputField>();
        field->textComponent = GameObject::Create("FieldText").AddComponent<Text>();
        field->characterLimit = static_cast<int>(garage::kPlateTextLength);
        GameObject& owner = GameObject::Create("Garage");
        // Kept inactive while the references are filled in. The page sets itself up when shown,
        // and by then showOnCar and the field have to be in place.
        owner.SetActive(false);
        page = &owner.AddComponent<NumberPlateCus>();
        page->MainMenuManagerScript = *menu;
        page->EnterNPText = *field;
        // This stands in for the scene's wiring. Without it, text set in the field would never
        // reach the page, the store or the plates.
        field->onValueChanged.AddListener([this](const std::string& t) { page->NumberP_TextChanged(t); });
        page->PurchaseBtn = GameObject::Create("Buy");
        page->nextButton = GameObject::Create("Use");
        page->NotEnoughCoinsMsg = GameObject::Create("NotEnough");
        page->NotEnoughCoinsMsg->SetActive(false);
        page->showOnCar = [this](int car, int design, const std::string& text, unsigned ink) {
            onCar[car] = {design, text, ink};
        };
        owner.SetActive(true);  // the garage is shown: the page sets itself up
        world.Frame();
    }
    // No frame is run here, so the page has to read the menu's counter at the moment of each call.
    void Show(int car) { menu->carCounter = car; }
};

TEST_F(NumberPlateCusTest, AFreshInstallShowsDesignZeroWithTheDefaultTextOnEveryCar) {
    for (int car = 0; car < MainMenuManager::kCars; ++car) {
        EXPECT_EQ(onCar[car].design, 0);
        EXPECT_EQ(onCar[car].text, "BRONTEL");
        EXPECT_EQ(onCar[car].ink, 0x0D255Bu);
    }
    EXPECT_EQ(Prefs::GetString(PrefKeys::NPTextDB), "BRONTEL");
    // Colours are stored as text of six hex digits, while showOnCar receives the ink as a number.
    EXPECT_EQ(Prefs::GetString(PrefKeys::NpFontC(4)), "00269F");
    EXPECT_EQ(Prefs::GetString(PrefKeys::NpFontC(8)), "520000");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::FirstNmPDB), 1);
    // Design 0 is not owned: showing it offers it for sale.
    page->ShowDesign(0);
    EXPECT_TRUE(page->PurchaseBtn->activeSelf());
    EXPECT_FALSE(page->nextButton->activeSelf());
}

TEST_F(NumberPlateCusTest, ADesignIsBoughtOnceAndChosenAgainForFree) {
    Show(3);
    PlayerPrefManager::SetRemCash(NumberPlateCus::kPrice);
    page->ShowDesign(5);
    // The design is on the car before anything is paid. The purchase only decides whether it is
    // stored.
    EXPECT_EQ(onCar[3].design, 5);
    EXPECT_EQ(onCar[3].ink, 0xFFFFFFu);
    page->NumberPlateBuyBtn_Click();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::NmPCar(3)), 5);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CarNumberP(3, 5)), 1);
    EXPECT_TRUE(page->nextButton->activeSelf());

    // Another design bought, then the first chosen again: stored, and not charged twice.
    PlayerPrefManager::SetRemCash(NumberPlateCus::kPrice);
    page->ShowDesign(8);
    page->NumberPlateBuyBtn_Click();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0);
    page->ShowDesign(5);
    EXPECT_FALSE(page->PurchaseBtn->activeSelf());
    // The buy click also stores an owned design as the chosen one. It runs here with no coins
    // left, so unchanged cash and no message show that no second charge was tried, while the
    // stored design goes from 8 back to 5.
    page->NumberPlateBuyBtn_Click();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0);
    EXPECT_FALSE(page->NotEnoughCoinsMsg->activeSelf());
    EXPECT_EQ(Prefs::GetInt(PrefKeys::NmPCar(3)), 5);
    // Owned for car 3 only.
    Show(4);
    page->ShowDesign(5);
    EXPECT_TRUE(page->PurchaseBtn->activeSelf());
}

TEST_F(NumberPlateCusTest, OneCoinShortBuysNothing) {
    Show(2);
    PlayerPrefManager::SetRemCash(NumberPlateCus::kPrice - 1);
    page->ShowDesign(7);
    page->NumberPlateBuyBtn_Click();
    EXPECT_TRUE(page->NotEnoughCoinsMsg->activeSelf());
    EXPECT_EQ(PlayerPrefManager::GetCash(), NumberPlateCus::kPrice - 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CarNumberP(2, 7)), 0);
    // The stored design stays 0 although design 7 was shown on the car.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::NmPCar(2)), 0);
}

TEST_F(NumberPlateCusTest, LeavingAfterLookingPutsTheStoredDesignBack) {
    Show(6);
    // Ownership and choice are separate keys, and both are set so that design 2 counts as bought
    // and in use.
    Prefs::SetInt(PrefKeys::CarNumberP(6, 2), 1);
    Prefs::SetInt(PrefKeys::NmPCar(6), 2);
    page->ShowDesign(9);
    EXPECT_EQ(onCar[6].design, 9);
    page->NumberPlateBackBtn_Click();
    EXPECT_EQ(onCar[6].design, 2);
    // The ink has to come back together with the design, not stay at the colour of design 9.
    EXPECT_EQ(onCar[6].ink, 0x000000u);
}

TEST_F(NumberPlateCusTest, TypedTextIsCheckedWhereItEntersAndReachesEveryPlate) {
    field->ActivateInputField();
    // The letters become capitals, the hyphen and the space stay, and the quotes, the line break
    // and the two bytes of the Cyrillic letter are dropped. That leaves the seven characters CAB-7
    // X.
    field->setText("cab-7 \"x\"\n\xD0\x96");
    EXPECT_EQ(field->text(), "CAB-7 X");
    EXPECT_EQ(Prefs::GetString(PrefKeys::NPTextDB), "CAB-7 X");
    for (int car = 0; car < MainMenuManager::kCars; ++car) EXPECT_EQ(onCar[car].text, "CAB-7 X");
    // Twelve letters are cut to the first eight.
    field->setText("ABCDEFGHIJKL");
    EXPECT_EQ(Prefs::GetString(PrefKeys::NPTextDB), "ABCDEFGH");
    // Erased while typing: the field may be empty, the store and the plates keep a plate.
    field->setText("");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(Prefs::GetString(PrefKeys::NPTextDB), "BRONTEL");
    EXPECT_EQ(onCar[0].text, "BRONTEL");
    // An empty field is allowed only during typing. Once the field is no longer active,
    // DelaySetText puts the stored text back into it.
    field->DeactivateInputField();
    page->DelaySetText();
    EXPECT_EQ(field->text(), "BRONTEL");
}

TEST_F(NumberPlateCusTest, StoredValuesOutOfRangeReadAsAPlate) {
    // A design number past the end becomes the last design, not design 0. The text consists of
    // control characters only, so nothing is left of it and the default is used, which SetUp also
    // writes back to the store.
    Prefs::SetInt(PrefKeys::NmPCar(1), 40);
    Prefs::SetString(PrefKeys::NpFontC(11), "zz");
    Prefs::SetString(PrefKeys::NPTextDB, "\x01\x02");
    page->SetUp();
    EXPECT_EQ(onCar[1].design, garage::kPlateDesigns - 1);
    EXPECT_EQ(onCar[1].ink, 0xFFFFFFu);
    EXPECT_EQ(onCar[1].text, "BRONTEL");
    EXPECT_EQ(Prefs::GetString(PrefKeys::NPTextDB), "BRONTEL");
}

}  // namespace
}  // namespace cabbie
