/*
 * Shows plates through callbacks while the store holds what each car really wears. The design
 * belongs to a single car and the text to all of them, so a design change redraws one car and a
 * text change redraws every car. NumberPCounter is the design being looked at; it reaches the
 * store only through the buy button, and going back reloads it from there. SetUp has to run first,
 * as it fills in the defaults and loads the counter.
 */
#include "game/garage/NumberPlateCus.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/common/SceneRefs.h"
#include "game/garage/GarageShop.h"
#include "game/garage/PlateText.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

int NumberPlateCus::car() const {
    const MainMenuManager* menu = MainMenuManagerScript.get();
    return ClampIndex(menu ? menu->carCounter : 0, MainMenuManager::kCars, "garage car");
}

bool NumberPlateCus::owned(int design) const { return Prefs::GetInt(PrefKeys::CarNumberP(car(), design)) == 1; }

void NumberPlateCus::SetUp() {
    if (Prefs::GetInt(PrefKeys::FirstNmPDB) != 1) {
        for (int n = 0; n < MainMenuManager::kCars; ++n) Prefs::SetInt(PrefKeys::NmPCar(n), 0);
        for (int d = 0; d < garage::kPlateDesigns; ++d)
            Prefs::SetString(PrefKeys::NpFontC(d), std::string(garage::DefaultPlateInk(d)));
        // The flag is written after the defaults, so a first pass that was cut short is done
        // again.
        Prefs::SetInt(PrefKeys::FirstNmPDB, 1);
    }
    // What the store holds is written back checked, so an empty or damaged text reads as a plate.
    const std::string text = garage::StoredPlateText();
    if (Prefs::GetString(PrefKeys::NPTextDB) != text) Prefs::SetString(PrefKeys::NPTextDB, text);
    // DelaySetText draws the displayed car with this counter, so it is loaded first.
    NumberPCounter = garage::StoredPlateDesign(car());
    DelaySetText();
}

void NumberPlateCus::ShowDesign(int design) {
    NumberPCounter = ClampIndex(design, garage::kPlateDesigns, "plate design");
    NumberPlateSettings(car());
}

void NumberPlateCus::NumberPlateSettings(int counter) {
    // The callback may be unset, and calling an empty std::function throws.
    if (showOnCar) showOnCar(counter, NumberPCounter, garage::StoredPlateText(), garage::PlateInk(NumberPCounter));
    // Ownership is looked up for the car on display, whatever counter says, so the callers here
    // pass car().
    const bool mine = owned(NumberPCounter);
    Show(PurchaseBtn, !mine);
    Show(nextButton, mine);
}

void NumberPlateCus::NumberPlateBuyBtn_Click() {
    const int c = car();
    // An owned design skips the payment and goes straight to being stored as the car's plate; a
    // new one costs kPrice first.
    if (!owned(NumberPCounter)) {
        if (!garage::PayCoins(kPrice, NotEnoughCoinsMsg, ScoreText)) return;
        Prefs::SetInt(PrefKeys::CarNumberP(c, NumberPCounter), 1);
    }
    Prefs::SetInt(PrefKeys::NmPCar(c), NumberPCounter);
    NumberPlateSettings(c);
}

void NumberPlateCus::NumberPlateBackBtn_Click() {
    // A design only looked at, owned or not, leaves the car wearing its stored one.
    if (NumberPCounter != garage::StoredPlateDesign(car())) DefaultSetNumberPlate();
}

void NumberPlateCus::DefaultSetNumberPlate() {
    const int c = car();
    NumberPCounter = garage::StoredPlateDesign(c);
    if (showOnCar) showOnCar(c, NumberPCounter, garage::StoredPlateText(), garage::PlateInk(NumberPCounter));
}

void NumberPlateCus::NumberP_TextChanged(const std::string& typed) {
    const std::string kept = garage::PlateTyping(typed);
    // The corrected text is put back without notifying, so that the correction does not arrive
    // here as another change.
    if (InputField* field = EnterNPText.get(); field && field->text() != kept) field->SetTextWithoutNotify(kept);
    // The field may stay empty while the store gets a full plate: clearing it stores "BRONTEL".
    Prefs::SetString(PrefKeys::NPTextDB, garage::ValidPlateText(kept));
    DelaySetText();
}

void NumberPlateCus::DelaySetText() {
    const std::string text = garage::StoredPlateText();
    // The field may be empty while the player types; it shows the plate again when it is not in use.
    if (InputField* field = EnterNPText.get(); field && !field->isFocused() && field->text() != text)
        field->SetTextWithoutNotify(text);
    const int shown = car();
    for (int n = 0; n < MainMenuManager::kCars; ++n) {
        // The displayed car keeps the design being looked at, so typing does not undo a preview
        // that is not bought yet.
        const int design = n == shown ? NumberPCounter : garage::StoredPlateDesign(n);
        if (showOnCar) showOnCar(n, design, text, garage::PlateInk(design));
    }
    if (showOnButtons) showOnButtons(text);
}

}  // namespace cabbie
