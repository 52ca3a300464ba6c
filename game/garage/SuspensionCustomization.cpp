/*
 * Lets the sliders move the displayed car's stance at once, while the store changes only after
 * payment. SetDefaultSus is the common way back: it loads the sliders from the store, puts the car
 * on the stored values and hides the buy buttons, and opening, cancelling and finishing an edit
 * all pass through it. loadedCar_ remembers whose values the sliders hold, and the two click flags
 * tell which edit is open. LateUpdate follows changes of car and refreshes the figures and tabs.
 */
#include "game/garage/SuspensionCustomization.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/common/SceneRefs.h"
#include "game/garage/GarageShop.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie {
namespace {

// A missing slider reads as the given value, so buying without one stores the default.
float ValueOf(const Ref<Slider>& slider, float absent) {
    const Slider* s = slider.get();
    return s ? s->value() : absent;
}

std::string OneDecimal(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

}  // namespace

int SuspensionCustomization::car() const {
    const MainMenuManager* menu = MainMenuManagerScript.get();
    return ClampIndex(menu ? menu->carCounter : 0, MainMenuManager::kCars, "garage car");
}

garage::CarStance* SuspensionCustomization::Stance(int c) const {
    // There may be fewer vehicles than the menu has cars; callers take null as nothing to move.
    if (c < 0 || c >= static_cast<int>(vehicles.size())) return nullptr;
    return vehicles[static_cast<std::size_t>(c)].get();
}

void SuspensionCustomization::PutStored(int c) {
    garage::CarStance* stance = Stance(c);
    if (!stance) return;
    stance->SetFrontSuspensionDistances(Prefs::GetFloat(PrefKeys::FSCar(c), kDefaultSuspension));
    stance->SetRearSuspensionDistances(Prefs::GetFloat(PrefKeys::RSCar(c), kDefaultSuspension));
    // One camber is stored per car and goes to both axles, unlike the suspension with its separate
    // front and rear values.
    const float camber = Prefs::GetFloat(PrefKeys::SCCar(c), kDefaultCamber);
    stance->SetFrontCambers(camber);
    stance->SetRearCambers(camber);
}

void SuspensionCustomization::SetUp() {
    if (Prefs::GetInt(PrefKeys::FirstSusDB) == 0) {
        for (int n = 0; n < MainMenuManager::kCars; ++n) {
            Prefs::SetFloat(PrefKeys::FSCar(n), kDefaultSuspension);
            Prefs::SetFloat(PrefKeys::RSCar(n), kDefaultSuspension);
            Prefs::SetFloat(PrefKeys::SCCar(n), kDefaultCamber);
        }
        // Set after the values, so that an unfinished first pass is repeated.
        Prefs::SetInt(PrefKeys::FirstSusDB, 1);
    }
    for (int n = 0; n < static_cast<int>(vehicles.size()); ++n) PutStored(n);
    SetDefaultSus();
}

void SuspensionCustomization::SetDefaultSus() {
    const int c = car();
    // From here the sliders count as this car's; buying and LateUpdate compare against it.
    loadedCar_ = c;
    // Setting a slider fires its change: the car takes the stored values again.
    if (Slider* s = Frontslider.get()) s->setValue(Prefs::GetFloat(PrefKeys::FSCar(c), kDefaultSuspension));
    if (Slider* s = Rearslider.get()) s->setValue(Prefs::GetFloat(PrefKeys::RSCar(c), kDefaultSuspension));
    if (Slider* s = Camberslider.get()) s->setValue(Prefs::GetFloat(PrefKeys::SCCar(c), kDefaultCamber));
    // A slider already on the stored value fires nothing, and may be missing: the car is set here too.
    PutStored(c);
    // The car stands on what it has paid for: nothing to pay for yet.
    Show(purchaseButton, false);
    // Hiding comes last because the slider changes fired above show these buttons again.
    Show(camberPurchaseButton, false);
}

void SuspensionCustomization::Sus_Btn_Click() {
    SetDefaultSus();
    ClickBool = true;
}

void SuspensionCustomization::CamberChange_Btn_Click() {
    SetDefaultSus();
    CamberChangeBool = true;
}

void SuspensionCustomization::SetFrontSuspensionDistancesBySlider(float value) {
    if (garage::CarStance* stance = Stance(car())) stance->SetFrontSuspensionDistances(value);
    // Moving the slider is what offers the purchase; the value is a preview until it is paid for.
    Show(purchaseButton, true);
}

void SuspensionCustomization::SetRearSuspensionDistancesBySlider(float value) {
    if (garage::CarStance* stance = Stance(car())) stance->SetRearSuspensionDistances(value);
    Show(purchaseButton, true);
}

void SuspensionCustomization::SetCambersBySlider(float value) {
    if (garage::CarStance* stance = Stance(car())) {
        stance->SetFrontCambers(value);
        stance->SetRearCambers(value);
    }
    Show(camberPurchaseButton, true);
}

void SuspensionCustomization::Buy_SuspensionBtn_Click() {
    const int c = car();
    // The sliders hold the values of the car on display (they are reloaded when it changes).
    if (loadedCar_ != c) {
        // The car can change before LateUpdate has reloaded the sliders. A click in that gap
        // reloads them and charges nothing.
        SetDefaultSus();
        return;
    }
    // Camber is tested first, so it is what gets paid for when both flags are up.
    if (CamberChangeBool) {
        if (!garage::PayCoins(kPrice, Camber_NotEnoughCoinsMsg, ScoreText)) return;
        Prefs::SetFloat(PrefKeys::SCCar(c), ValueOf(Camberslider, kDefaultCamber));
        CamberChangeBool = false;
    } else {
        // One payment covers front and rear together, even if just one of them was moved.
        if (!garage::PayCoins(kPrice, NotEnoughCoinsMsg, ScoreText)) return;
        Prefs::SetFloat(PrefKeys::FSCar(c), ValueOf(Frontslider, kDefaultSuspension));
        Prefs::SetFloat(PrefKeys::RSCar(c), ValueOf(Rearslider, kDefaultSuspension));
        ClickBool = false;
    }
    // Reading back from the store shows what was just paid for and drops a preview of the other
    // kind that was not.
    SetDefaultSus();
    EndEdit();
}

void SuspensionCustomization::NO_Btn_Click() {
    // Reloading the stored values is what undoes the preview.
    SetDefaultSus();
    ClickBool = false;
    EndEdit();
}

void SuspensionCustomization::CAMBER_NO_Btn_Click() {
    SetDefaultSus();
    CamberChangeBool = false;
    EndEdit();
}

void SuspensionCustomization::EndEdit() {
    if (onEditEnded) onEditEnded();
}

void SuspensionCustomization::LateUpdate() {
    // Another car on display: the car left stands on its stored values again, and the sliders
    // take the new car's, so paying never stores another car's values.
    if (car() != loadedCar_) {
        // The old car is put back first, because SetDefaultSus overwrites loadedCar_.
        PutStored(loadedCar_);
        SetDefaultSus();
    }
    auto readout = [this](const Ref<Text>& label, float percent) {
        Text* t = label.get();
        if (!t) return;
        const std::string figure = OneDecimal(percent);
        // A showPercent callback takes over the label; without one the bare figure is written.
        if (showPercent) showPercent(*t, figure);
        else t->text = figure;
    };
    // The figures are scaled for display only: a camber of 2.5 reads "25.0", and a suspension of
    // 0.1 m reads "10.0" through the factor of 100 below.
    if (CamberChangeBool) readout(Cambertext, ValueOf(Camberslider, kDefaultCamber) * 10.0f);
    else if (ClickBool) {
        if (SusCounter == 0) readout(Fronttext, ValueOf(Frontslider, kDefaultSuspension) * 100.0f);
        else readout(Reartext, ValueOf(Rearslider, kDefaultSuspension) * 100.0f);
    }
    // The tabs and panels follow only an open suspension edit with counter 0 (front) or 1 (rear);
    // otherwise they stay as they are.
    if (!ClickBool || (SusCounter != 0 && SusCounter != 1)) return;
    const bool front = SusCounter == 0;
    if (Image* b = FrontSusBtn.get()) b->color = front ? selectedColour : unselectedColour;
    if (Image* b = RearSusBtn.get()) b->color = front ? unselectedColour : selectedColour;
    Show(FrontSusUI, front);
    Show(RearSusUI, !front);
}

}  // namespace cabbie
