// The customisation page on the real showroom: each car's paint, glass and rims are its own,
// previews undo on leaving, prices are met exactly or refused, stored colours come back after
// a restart, and a video-paid paint goes where it was asked for.
#include <gtest/gtest.h>

#include "content/art/CarLooks.h"
#include "content/garage/Showroom.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "game/garage/Customization.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// Drives the garage's customisation page against the real showroom cars and checks the result in
// two places: the colour on the cars' materials and the values in Prefs. Each test picks a car
// through the menu's counter, calls the page's select, buy and apply methods directly, then reads
// both. Selecting changes the look alone, buying marks a colour as owned, and applying stores it
// for the next start. The members are built in order: the world first, then the kit, then the room
// made from that kit.
class CustomizationTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    art::ArtKit kit;
    garage::Showroom room = garage::BuildShowroom(kit);
    MainMenuManager* menu = nullptr;
    Customization* page = nullptr;

    void SetUp() override { Open(); }

    // The garage object with its page, as a fresh start of the game makes it.
    void Open() {
        // Run by SetUp and again by the restart test. The menu is kept between the two, so the
        // chosen car carries over, while the page is new and is filled from whatever room holds at
        // that moment.
        GameObject& owner = GameObject::Create("Garage");
        if (!menu) menu = &GameObject::Create("Menu").AddComponent<MainMenuManager>();
        page = &owner.AddComponent<Customization>();
        page->menuScript = *menu;
        FillCustomization(*page, room);
        page->buyPaintButton = GameObject::Create("BuyPaint");
        page->applyPaintButton = GameObject::Create("ApplyPaint");
        page->notEnoughCash = GameObject::Create("NotEnough");
        page->notEnoughCash->SetActive(false);
        page->rewardGrantedEffect = GameObject::Create("Granted");
        page->rewardGrantedEffect->SetActive(false);
        // Puts the stored looks on the cars, so it has to follow FillCustomization, which hands
        // the page those cars.
        page->SetUpColours();
        world.Frame();
    }
    void Show(int car) { menu->carCounter = car; }
    // Looks the material up afresh on each call, so it follows both a swapped material and a
    // rebuilt room.
    Vector4 BodyColour(int car) {
        return room.rigs[static_cast<std::size_t>(car)].body->GetComponent<MeshRenderer>()->materials[art::kCarPaint]->color;
    }
    Vector4 GlassColour(int car) {
        return room.rigs[static_cast<std::size_t>(car)].body->GetComponent<MeshRenderer>()->materials[art::kCarGlass]->color;
    }
    // Samples the first wheel; the other wheels are not checked.
    Vector4 RimColour(int car) {
        return room.rigs[static_cast<std::size_t>(car)].wheels[0]->GetComponent<MeshRenderer>()->materials[1]->color;
    }
    static Vector4 Hex(unsigned hex) { return ColorFromHex(hex); }
};

TEST_F(CustomizationTest, PaintingCarThreeLeavesCarFourAsItWas) {
    // Copies taken before any painting, so a material shared between cars 3 and 4 would show up as
    // a difference below.
    const Vector4 four = BodyColour(4), fourGlass = GlassColour(4), fourRim = RimColour(4);
    Show(3);
    page->SelectPaint(5);
    page->SelectCarWindowColor(2);
    page->SelectCarRimColor(3);
    EXPECT_EQ(BodyColour(3), Hex(art::CarPaintColours(3)[5]));
    // Narrowing to Vector3 drops alpha: the tint has to match in red, green and blue, whatever the
    // glass's transparency.
    EXPECT_EQ(Vector3(GlassColour(3)), Vector3(Hex(art::WindowTintColours()[2])));
    EXPECT_EQ(RimColour(3), Hex(art::RimColours()[3]));
    EXPECT_EQ(BodyColour(4), four);
    EXPECT_EQ(GlassColour(4), fourGlass);
    EXPECT_EQ(RimColour(4), fourRim);
    // The kit's shared materials, which the city's cars draw with, stay stock as well.
    EXPECT_EQ(kit.rim->color, Hex(art::RimColours()[0]));
    EXPECT_EQ(kit.carGlass->color, Hex(art::WindowTintColours()[0]));
}

TEST_F(CustomizationTest, LeavingThePagePutsTheStoredChoicesBack) {
    Show(2);
    page->SelectPaint(4);
    page->SelectCarRimColor(6);
    // Nothing was bought or applied, so the stored indices are still 0 and paint 4 and rim 6 give
    // way to the first of each list.
    page->CameraAndCarBack();
    EXPECT_EQ(BodyColour(2), Hex(art::CarPaintColours(2)[0]));
    EXPECT_EQ(RimColour(2), Hex(art::RimColours()[0]));
}

TEST_F(CustomizationTest, APriceIsMetWithExactlyTheBalanceAndRefusedOneCoinShort) {
    Show(1);
    page->SelectPaint(3);
    PlayerPrefManager::SetRemCash(Customization::kPrice - 1);
    page->BuyPaint();
    EXPECT_EQ(PlayerPrefManager::GetCash(), Customization::kPrice - 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Paint(1, 3)), 0);
    EXPECT_TRUE(page->notEnoughCash->activeSelf());
    EXPECT_TRUE(page->buyPaintButton->activeSelf());

    // Paint 3 is still selected after the refusal, so the second attempt needs no new selection.
    PlayerPrefManager::SetRemCash(Customization::kPrice);
    page->BuyPaint();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Paint(1, 3)), 1);
    EXPECT_FALSE(page->buyPaintButton->activeSelf());
    EXPECT_TRUE(page->applyPaintButton->activeSelf());
    // Buying does not apply.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::PaintApplied(1)), 0);
}

TEST_F(CustomizationTest, AppliedColoursComeBackAfterARestart) {
    Show(5);
    // Exactly three purchases' worth: ending at 0 shows that each kind costs kPrice and that
    // applying is free.
    PlayerPrefManager::SetRemCash(3 * Customization::kPrice);
    page->SelectPaint(2), page->BuyPaint(), page->ApplyPaint();
    page->SelectCarWindowColor(4), page->BuyWindowColor(), page->ApplyWindowColor();
    page->SelectCarRimColor(2), page->BuyRimColor(), page->ApplyRimColor();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0);

    // A new run: the showroom's cars are built stock, the page puts the stored looks on.
    room = garage::BuildShowroom(kit);
    // Guards the checks below: with the new rims stock here, a match after Open can come from the
    // stored choice alone.
    ASSERT_EQ(RimColour(5), Hex(art::RimColours()[0]));
    Open();
    EXPECT_EQ(BodyColour(5), Hex(art::CarPaintColours(5)[2]));
    EXPECT_EQ(Vector3(GlassColour(5)), Vector3(Hex(art::WindowTintColours()[4])));
    EXPECT_EQ(RimColour(5), Hex(art::RimColours()[2]));
    EXPECT_EQ(RimColour(6), Hex(art::RimColours()[0]));
}

TEST_F(CustomizationTest, StoredIndicesOutsideTheListsAreClamped) {
    // Written straight to Prefs, past the page: 99 should land on the last paint, kPaintsPerCar -
    // 1, and -3 on rim 0.
    Prefs::SetInt(PrefKeys::PaintApplied(7), 99);
    Prefs::SetInt(PrefKeys::RimColorApplied(7), -3);
    page->SetUpColours();
    EXPECT_EQ(BodyColour(7), Hex(art::CarPaintColours(7)[art::kPaintsPerCar - 1]));
    EXPECT_EQ(RimColour(7), Hex(art::RimColours()[0]));
}

TEST_F(CustomizationTest, AVideoPaintGoesToTheCarAndPaintChosenWhenItWasAskedFor) {
    Show(3);
    page->SelectPaint(6);
    page->WatchVideoForPaint();
    // The player browses on before the advert pays out.
    Show(8);
    page->SelectPaint(2);
    // Stands in for the advert's payout. The page notices the flag during a frame, hence the
    // world.Frame() before the checks.
    Prefs::SetInt(PrefKeys::VideoWatchedPaint, 1);
    world.Frame();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Paint(3, 6)), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Paint(8, 2)), 0);
    // The flag is cleared once spent, so one video cannot pay for a second paint on a later frame.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::VideoWatchedPaint), 0);
    EXPECT_TRUE(page->rewardGrantedEffect->activeSelf());
}

}  // namespace
}  // namespace cabbie
