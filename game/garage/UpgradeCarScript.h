#pragma once
// One performance upgrade of the tuning page (engine, brakes, exhaust or air intake) for the
// car on display: a tier to look at with a bar comparing it with the installed tier, bought
// for coins (which installs it) or installed again once owned. Four of these, one per kind,
// make the page; they differ only in `kind`.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

class MainMenuManager;

class UpgradeCarScript final : public Component {
public:
    PrefKeys::Upgrade kind = PrefKeys::Upgrade::Engine;
    Ref<MainMenuManager> MainMenuManagerScript;
    Ref<Text> ScoreText;
    Ref<Image> AccelerationBar, AccelerationUpgradeBar, AccelerationDowngradeBar;
    Ref<Text> AccelerationUpgradeText;  // "(+ 0.42)" in gainColour, "(- 0.15)" in lossColour
    Ref<Text> AccelerationText;         // the stat figure of the main bar
    Vector4 gainColour{1.0f}, lossColour{1.0f};
    // Shows the price of the tier on display (the page words it).
    std::function<void(int price)> showPrice;
    std::vector<Ref<GameObject>> Installed;  // twelve markers
    Ref<GameObject> NotEnoughCoinsMsg, PurchaseBtn, InstalledBtn, AlReady_InstalledBtn;

    int counter = 0;           // tier on display
    float upgradeVal = 0.1f;   // its step value

    void Open();              // the kind's page on the installed tier
    void ShowTier(int tier);  // tier 0..11
    void Buy();
    void Install();
    void Back();
    void SetDefault();

    int car() const;
    int installedTier() const;  // stored, clamped into the table
    bool owned(int tier) const;

protected:
    void OnEnable() override { Open(); }
    void LateUpdate() override;

private:
    void Keep(int tier);  // store the tier as owned and installed, and show it so
};

}  // namespace cabbie
