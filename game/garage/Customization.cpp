/*
 * Previews write colours straight into the displayed car's materials, while the store learns of a
 * choice only when it is applied. Selecting an item records its index, previews it and swaps the
 * ownership buttons; buying and applying then act on that recorded index, so a selection has to
 * come before either. Ownership is kept in the store per car and item. A paint earned by video
 * arrives as a flag in the store, which LateUpdate polls and turns into ownership.
 */
#include "game/garage/Customization.h"

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/garage/GarageShop.h"
#include "game/garage/CameraAnimation.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* g = object.get()) g->SetActive(shown);
}

// The buy buttons show for a choice not owned, the apply and back-to-garage ones for an owned one.
void ShowOwnership(std::initializer_list<const Ref<GameObject>*> buy, std::initializer_list<const Ref<GameObject>*> use,
                   bool owned) {
    for (const auto* b : buy) Show(*b, !owned);
    for (const auto* u : use) Show(*u, owned);
}

// Exactly 1 means owned; any other stored number counts as not owned.
bool Owned(const std::string& key) { return Prefs::GetInt(key) == 1; }

}  // namespace

int Customization::car() const {
    const MainMenuManager* menu = menuScript.get();
    const int count = static_cast<int>(materials.size());
    // With no materials filled in, the menu's own car count is the limit, so the result can lie
    // past the end of the per-car lists. The methods that index those lists check the range
    // themselves.
    return ClampIndex(menu ? menu->carCounter : 0, count > 0 ? count : MainMenuManager::kCars, "garage car");
}

garage::CarLookChoice Customization::Stored(int carNumber) const {
    // A car without a colour list gets the default choice, index 0 for all three parts.
    if (carNumber < 0 || carNumber >= static_cast<int>(colours.size())) return {};
    return garage::StoredLook(carNumber, colours[static_cast<std::size_t>(carNumber)]);
}

void Customization::PutLook(int carNumber, garage::CarLookChoice choice) {
    // The two lists are filled separately and may differ in length, so both limits are checked.
    if (carNumber < 0 || carNumber >= static_cast<int>(materials.size()) ||
        carNumber >= static_cast<int>(colours.size()))
        return;
    garage::PutLook(materials[static_cast<std::size_t>(carNumber)], colours[static_cast<std::size_t>(carNumber)], choice);
}

void Customization::SetUpColours() {
    for (int n = 0; n < static_cast<int>(materials.size()); ++n) {
        // Paint 0 is granted again on each showing, which changes nothing once the key holds 1.
        Prefs::SetInt(PrefKeys::Paint(n, 0), 1);
        PutLook(n, Stored(n));
    }
}

void Customization::OnEnable() { SetUpColours(); }

void Customization::SelectPanel(int panelIndex) {
    const int c = car();
    // Walking the whole list also hides the page of a car that was on display before.
    for (int n = 0; n < static_cast<int>(paintPanel.size()); ++n) Show(paintPanel[static_cast<std::size_t>(n)], panelIndex == kPaintPanel && n == c);
    Show(paintActions, panelIndex == kPaintPanel);
    Show(windowPanel, panelIndex == kWindowPanel);
    Show(RimPanel, panelIndex == kRimPanel);
    // The plate page is the fallback: index 3 shows it, and so does an unknown index such as 7,
    // which with four tabs highlights none of them.
    Show(numberPlatePanel, panelIndex != kPaintPanel && panelIndex != kWindowPanel && panelIndex != kRimPanel);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (Image* tab = buttons[static_cast<std::size_t>(i)].get()) tab->color = i == panelIndex ? selectorColor : normalColor;
}

// --- Putting a choice on a car without storing it ---

void Customization::ApplyAndTestPaint(int paintindex, int carNumber) {
    // The preview starts from the stored look, so trying a paint also puts the stored tint and
    // rims back and drops an unapplied preview of either.
    garage::CarLookChoice look = Stored(carNumber);
    look.paint = paintindex;
    PutLook(carNumber, look);
}

void Customization::ApplyAndTestWindowColor(int color, int carNumber) {
    if (carNumber < 0 || carNumber >= static_cast<int>(materials.size()) || carNumber >= static_cast<int>(colours.size())) return;
    // The paint and rim lists are left empty so that garage::PutLook skips those materials. A
    // paint being previewed therefore stays on the car while tints are tried.
    garage::CarColours only{{}, colours[static_cast<std::size_t>(carNumber)].windows, {}};
    garage::PutLook(materials[static_cast<std::size_t>(carNumber)], only, {0, color, 0});
}

void Customization::ApplyAndTestRimColor(int color, int carNumber) {
    if (carNumber < 0 || carNumber >= static_cast<int>(materials.size()) || carNumber >= static_cast<int>(colours.size())) return;
    // Same method for the rims: with color 2 the choice is {0, 0, 2}, and the two zeros are not
    // used because their lists are empty.
    garage::CarColours only{{}, {}, colours[static_cast<std::size_t>(carNumber)].rims};
    garage::PutLook(materials[static_cast<std::size_t>(carNumber)], only, {0, 0, color});
}

// --- Ownership buttons ---

void Customization::CheckPaintStatus(int paint) {
    // The key includes the displayed car, so a paint owned on one car can still show the buy
    // buttons on another.
    ShowOwnership({&buyPaintButton, &buyPaintVideoButton}, {&applyPaintButton, &garagePaintButton},
                  Owned(PrefKeys::Paint(car(), paint)));
}

void Customization::CheckWindowColorStatus(int windowcolor) {
    ShowOwnership({&buyWindowColorButton}, {&applyWindowColorButton, &garageWindowColorButton},
                  Owned(PrefKeys::WindowColor(car(), windowcolor)));
}

void Customization::CheckRimColorStatus(int rimcolor) {
    ShowOwnership({&buyRimColorButton}, {&applyRimColorButton, &garageRimColorButton},
                  Owned(PrefKeys::RimColor(car(), rimcolor)));
}

// --- Choosing, buying, applying ---

void Customization::SelectPaint(int paintindex) {
    // BuyPaint, ApplyPaint and the video request read this index later, so it has to follow each
    // selection.
    getPaintIndex = paintindex;
    ApplyAndTestPaint(paintindex, car());
    CheckPaintStatus(paintindex);
}

void Customization::SelectCarWindowColor(int windowcolor) {
    getWindowColorIndex = windowcolor;
    ApplyAndTestWindowColor(windowcolor, car());
    CheckWindowColorStatus(windowcolor);
}

void Customization::SelectCarRimColor(int rimcolor) {
    getRimColorIndex = rimcolor;
    ApplyAndTestRimColor(rimcolor, car());
    CheckRimColorStatus(rimcolor);
}

void Customization::BuyPaint() {
    // Ownership is written only after the payment went through. Buying does not apply the paint:
    // the car's stored look changes in ApplyPaint.
    if (!garage::PayCoins(kPrice, notEnoughCash, cashText)) return;
    Prefs::SetInt(PrefKeys::Paint(car(), getPaintIndex), 1);
    CheckPaintStatus(getPaintIndex);
}

void Customization::BuyWindowColor() {
    if (!garage::PayCoins(kPrice, notEnoughCashWindowColor, cashText)) return;
    Prefs::SetInt(PrefKeys::WindowColor(car(), getWindowColorIndex), 1);
    CheckWindowColorStatus(getWindowColorIndex);
}

void Customization::BuyRimColor() {
    if (!garage::PayCoins(kPrice, notEnoughCashRimColor, cashText)) return;
    Prefs::SetInt(PrefKeys::RimColor(car(), getRimColorIndex), 1);
    CheckRimColorStatus(getRimColorIndex);
}

void Customization::WatchVideoForPaint() {
    // Both values are noted before the menu is called, because car() and getPaintIndex follow the
    // player's browsing from then on.
    videoCar_ = car();
    videoPaint_ = getPaintIndex;
    if (MainMenuManager* menu = menuScript.get()) menu->WatchVideoToUnlockCarPaint();
}

void Customization::BuyPaintByVideo() {
    // -1 means that no request is waiting; the paint on display at this moment is taken instead.
    if (videoCar_ < 0) {
        videoCar_ = car();
        videoPaint_ = getPaintIndex;
    }
    // This only raises the flag. The paint is granted in LateUpdate, which serves a flag left from
    // an earlier run in the same way.
    Prefs::SetInt(PrefKeys::VideoWatchedPaint, 1);
}

void Customization::LateUpdate() {
    if (Prefs::GetInt(PrefKeys::VideoWatchedPaint) != 1) return;
    // A video that paid out after a restart has no request behind it: the choice on display.
    const int target = videoCar_ >= 0 ? videoCar_ : car();
    const int paint = videoCar_ >= 0 ? videoPaint_ : getPaintIndex;
    Prefs::SetInt(PrefKeys::Paint(target, paint), 1);
    // Lowering the flag keeps the next frame from granting again, and clearing videoCar_ makes
    // room for the next request.
    Prefs::SetInt(PrefKeys::VideoWatchedPaint, 0);
    videoCar_ = -1;
    Show(rewardGrantedEffect, true);
    // The buttons describe the paint selected now, not the one granted: if the video paid out
    // paint 3 while paint 5 is selected, ownership of 5 is what counts here.
    CheckPaintStatus(getPaintIndex);
}

void Customization::ApplyPaint() {
    ApplyAndTestPaint(getPaintIndex, car());
    // The index is stored as selected; StoredLook clamps it when it is read back.
    Prefs::SetInt(PrefKeys::PaintApplied(car()), getPaintIndex);
}

void Customization::ApplyWindowColor() {
    ApplyAndTestWindowColor(getWindowColorIndex, car());
    Prefs::SetInt(PrefKeys::WindowColorApplied(car()), getWindowColorIndex);
}

void Customization::ApplyRimColor() {
    ApplyAndTestRimColor(getRimColorIndex, car());
    Prefs::SetInt(PrefKeys::RimColorApplied(car()), getRimColorIndex);
}

// --- Leaving ---

void Customization::Back() {
    const int c = car();
    // All three parts are put back together, whichever page the preview came from.
    PutLook(c, Stored(c));
    if (c < static_cast<int>(paintPanel.size())) Show(paintPanel[static_cast<std::size_t>(c)], false);
}

void Customization::CameraAndCarBack() {
    Show(buyPaintButton, false);
    Show(buyPaintVideoButton, false);
    // The camera is optional: without one the stored look is still put back below.
    if (CameraAnimation* camera = cameraScript.get()) camera->CustomizationCameraBack();
    Back();
}

}  // namespace cabbie
