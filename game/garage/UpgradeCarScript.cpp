/*
 * Previews, sells and installs the tiers of one upgrade kind for the car on display. Open starts
 * on the installed tier, and ShowTier moves the preview by setting counter, which Buy and Install
 * then act on. Both end in Keep, the one place here that writes to the store. Bar fills double as
 * data: the stored fill of the installed tier is what a previewed tier is compared with.
 */
#include "game/garage/UpgradeCarScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/garage/GarageShop.h"
#include "game/garage/UpgradeTiers.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* g = object.get()) g->SetActive(shown);
}
void Fill(const Ref<Image>& bar, float amount) {
    if (Image* i = bar.get()) i->setFillAmount(amount);
}
// A missing bar reads as empty, so the figure drawn from it is that of a zero fill.
float FillOf(const Ref<Image>& bar) {
    const Image* i = bar.get();
    return i ? i->fillAmount() : 0.0f;
}

}  // namespace

int UpgradeCarScript::car() const {
    const MainMenuManager* menu = MainMenuManagerScript.get();
    return ClampIndex(menu ? menu->carCounter : 0, MainMenuManager::kCars, "garage car");
}

int UpgradeCarScript::installedTier() const {
    return ClampIndex(Prefs::GetInt(PrefKeys::UpgradeInstalled(kind, car())), garage::kUpgradeTiers,
                      PrefKeys::UpgradeName(kind));
}

// Tier 0 counts as owned without a store entry, so the stock part can be put back at no cost.
bool UpgradeCarScript::owned(int tier) const {
    return tier == 0 || Prefs::GetInt(PrefKeys::UpgradeBought(kind, car(), tier)) == 1;
}

void UpgradeCarScript::SetDefault() {
    Fill(AccelerationBar, Prefs::GetFloat(PrefKeys::UpgradeLevelBar(kind, car(), counter)));
    Fill(AccelerationDowngradeBar, Prefs::GetFloat(PrefKeys::UpgradeBar(kind, car())));
}

void UpgradeCarScript::Open() {
    SetDefault();
    const int installed = installedTier();
    for (std::size_t i = 0; i < Installed.size(); ++i) Show(Installed[i], static_cast<int>(i) == installed);
    // Comes last because it moves counter to the installed tier, while SetDefault above still read
    // the bar of the tier shown before.
    ShowTier(installed);
}

void UpgradeCarScript::ShowTier(int tier) {
    tier = ClampIndex(tier, garage::kUpgradeTiers, PrefKeys::UpgradeName(kind));
    counter = tier;
    upgradeVal = garage::UpgradeStep(tier);
    // Twice the step except for tier 0: tier 8 has step 0.42 and fill 0.84. The fill is compared,
    // the step is printed.
    const float c = garage::UpgradeBarValue(tier);
    const float installedBar = Prefs::GetFloat(PrefKeys::UpgradeBar(kind, car()));
    const bool isInstalled = installedTier() == tier;
    Text* step = AccelerationUpgradeText.get();
    auto stepText = [&](bool gain) {
        if (!step) return;
        step->text = garage::UpgradeStepText(gain, upgradeVal);
        step->color = gain ? gainColour : lossColour;
    };
    auto clearStep = [&] {
        if (step) step->text.clear();
    };

    if (tier == 0) {
        // The stock tier: always owned, never sold.
        if (installedBar > 0.2f) stepText(false);
        else clearStep();
        Fill(AccelerationUpgradeBar, 0.0f);
        Fill(AccelerationBar, garage::UpgradeBarValue(0));
        Fill(AccelerationDowngradeBar, installedBar);
    } else if (owned(tier)) {
        // With tier 5 installed (0.60), looking at owned tier 2 (0.30) prints "(- 0.15)" and drops
        // the main bar to 0.30. The other way round prints "(+ 0.30)", with the main bar at 0.30
        // and the upgrade bar at 0.60.
        if (installedBar > c) {
            stepText(false);
            Fill(AccelerationUpgradeBar, 0.0f);
            Fill(AccelerationBar, Prefs::GetFloat(PrefKeys::UpgradeLevelBar(kind, car(), tier)));
        } else {
            stepText(true);
            Fill(AccelerationUpgradeBar, c);
            Fill(AccelerationBar, installedBar);
        }
        Fill(AccelerationDowngradeBar, installedBar);
    } else {
        if (installedBar > c) Fill(AccelerationBar, c);
        Fill(AccelerationUpgradeBar, c);
        stepText(installedBar <= c);
    }

    if (owned(tier)) {
        Show(InstalledBtn, !isInstalled);
        Show(AlReady_InstalledBtn, isInstalled);
        // Clears the text set above: the installed tier compared with itself ties and would
        // otherwise read as a gain.
        if (isInstalled) clearStep();
        Show(PurchaseBtn, false);
    } else {
        if (showPrice) showPrice(garage::UpgradePrice(tier));
        Show(InstalledBtn, false);
        Show(AlReady_InstalledBtn, false);
        Show(PurchaseBtn, true);
    }
}

// Callers pass counter as the tier. SetDefault reads the bars back from the store for counter, so
// the writes have to come before it.
void UpgradeCarScript::Keep(int tier) {
    const float c = garage::UpgradeBarValue(tier);
    Fill(AccelerationUpgradeBar, 0.0f);
    Fill(AccelerationBar, c);
    Prefs::SetFloat(PrefKeys::UpgradeLevelBar(kind, car(), tier), c);
    Prefs::SetFloat(PrefKeys::UpgradeBar(kind, car()), c);
    Prefs::SetInt(PrefKeys::UpgradeBought(kind, car(), tier), 1);
    Prefs::SetInt(PrefKeys::UpgradeInstalled(kind, car()), tier);
    for (std::size_t i = 0; i < Installed.size(); ++i) Show(Installed[i], static_cast<int>(i) == tier);
    SetDefault();
    Show(InstalledBtn, false);
    Show(AlReady_InstalledBtn, true);
    Show(PurchaseBtn, false);
    if (Text* step = AccelerationUpgradeText.get()) step->text.clear();
}

void UpgradeCarScript::Buy() {
    if (counter == 0) return;
    // The tier is stored only if PayCoins returns true; otherwise the preview stays as it was.
    if (garage::PayCoins(garage::UpgradePrice(counter), NotEnoughCoinsMsg, ScoreText)) Keep(counter);
}

void UpgradeCarScript::Install() {
    if (owned(counter)) Keep(counter);
}

// Drops the preview without storing anything; Open sets counter back to the installed tier.
void UpgradeCarScript::Back() {
    if (!owned(counter)) SetDefault();
    Open();
}

void UpgradeCarScript::LateUpdate() {
    // Derived from the main bar every frame, so code that fills the bar need not touch the text.
    // An engine fill of 0.20 reads "2.00".
    if (Text* stat = AccelerationText.get()) stat->text = garage::UpgradeStatFigure(kind, FillOf(AccelerationBar));
}

}  // namespace cabbie
