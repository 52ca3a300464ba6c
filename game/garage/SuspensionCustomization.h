#pragma once
// The garage's suspension and camber sliders for the car on display. The parked car shows each
// change at once; a change is kept only when the player pays for it, otherwise the car goes
// back to its stored values. Suspension (front and rear together) and camber are edited and
// paid for apart.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/garage/CarStance.h"

namespace cabbie {

class MainMenuManager;

class SuspensionCustomization final : public Component {
public:
    static constexpr int kPrice = 500;  // coins to keep a suspension or a camber change
    static constexpr float kDefaultSuspension = 0.1f;  // m, front and rear, first visit
    static constexpr float kDefaultCamber = 3.0f;      // degrees, first visit

    Ref<MainMenuManager> MainMenuManagerScript;
    std::vector<Ref<garage::CarStance>> vehicles;  // per garage car; a missing one is skipped
    Ref<Slider> Frontslider, Rearslider, Camberslider;
    Ref<Text> Fronttext, Reartext, Cambertext;
    // Writes a read-out's figure ("10.0") as a percentage (the page words it).
    std::function<void(Text&, const std::string& figure)> showPercent;
    Ref<GameObject> FrontSusUI, RearSusUI;
    Ref<Image> FrontSusBtn, RearSusBtn;
    Vector4 selectedColour{1.0f}, unselectedColour{1.0f};
    Ref<GameObject> purchaseButton, camberPurchaseButton, NotEnoughCoinsMsg, Camber_NotEnoughCoinsMsg;
    Ref<Text> ScoreText;
    // Called when an edit ends by paying or dropping it: the page closes.
    std::function<void()> onEditEnded;

    int SusCounter = 0;  // 0 front, 1 rear: which suspension slider shows
    bool ClickBool = false;         // suspension editing open
    bool CamberChangeBool = false;  // camber editing open

    // First-visit defaults, every garage car standing on its stored values and the sliders on
    // the car on display; runs each time the page object is shown.
    void SetUp();
    void Sus_Btn_Click();
    void FrontSusBtn_Click() { SusCounter = 0; }
    void RearSusBtn_Click() { SusCounter = 1; }
    void CamberChange_Btn_Click();
    void SetFrontSuspensionDistancesBySlider(float value);
    void SetRearSuspensionDistancesBySlider(float value);
    void SetCambersBySlider(float value);
    void Buy_SuspensionBtn_Click();
    void NO_Btn_Click();
    void CAMBER_NO_Btn_Click();
    // The stored values of the car on display into the sliders, and onto the car.
    void SetDefaultSus();

    int car() const;

protected:
    void OnEnable() override { SetUp(); }
    void LateUpdate() override;

private:
    garage::CarStance* Stance(int car) const;
    void PutStored(int car);
    void EndEdit();

    int loadedCar_ = -1;  // the car whose values the sliders hold
};

}  // namespace cabbie
