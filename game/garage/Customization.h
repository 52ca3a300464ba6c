#pragma once
// The garage's customisation page for the car on display: paints, window tints and rim
// colours previewed on the car at once, bought for coins (a paint also for a rewarded video)
// and applied, which stores the choice for that car. Leaving the page puts the stored
// choices back. Each car has its own materials, so a preview never reaches another car.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/CarLook.h"

namespace cabbie {

class CameraAnimation;
class MainMenuManager;

class Customization final : public Component {
public:
    static constexpr int kPrice = 500;  // coins for a paint, a window tint or a rim colour
    enum Panel { kPaintPanel = 0, kWindowPanel = 1, kRimPanel = 2, kPlatePanel = 3 };

    Ref<MainMenuManager> menuScript;
    Ref<CameraAnimation> cameraScript;
    std::vector<garage::CarColours> colours;           // per car
    std::vector<garage::CarLookMaterials> materials;  // per car
    Ref<Text> cashText;

    std::vector<Ref<GameObject>> paintPanel;  // per car
    Ref<GameObject> windowPanel, RimPanel, numberPlatePanel;
    Ref<GameObject> paintActions;  // the paint buttons, shown with every car's paint page
    std::vector<Ref<Image>> buttons;  // the four tabs
    Vector4 selectorColor{1.0f}, normalColor{1.0f};

    Ref<GameObject> buyPaintButton, buyPaintVideoButton, applyPaintButton, garagePaintButton;
    Ref<GameObject> notEnoughCash, rewardGrantedEffect;
    Ref<GameObject> buyWindowColorButton, applyWindowColorButton, garageWindowColorButton, notEnoughCashWindowColor;
    Ref<GameObject> buyRimColorButton, applyRimColorButton, garageRimColorButton, notEnoughCashRimColor;

    int getPaintIndex = 0;
    int getWindowColorIndex = 0;
    int getRimColorIndex = 0;

    // Paint 0 owned on every car and every car wearing its stored paint, tint and rims; runs
    // each time the garage is shown, so nothing waits on a hidden object's timers.
    void SetUpColours();

    void SelectPanel(int panelIndex);

    void SelectPaint(int paintindex);
    void BuyPaint();
    // Asks the menu for a rewarded video; the paint it pays out goes to the car and paint
    // chosen now, wherever the player has browsed to by then.
    void WatchVideoForPaint();
    void BuyPaintByVideo();
    void ApplyPaint();
    void SelectCarWindowColor(int windowcolor);
    void BuyWindowColor();
    void ApplyWindowColor();
    void SelectCarRimColor(int rimcolor);
    void BuyRimColor();
    void ApplyRimColor();

    void Back();
    void CameraAndCarBack();

    void ApplyAndTestPaint(int paintindex, int carNumber);
    void ApplyAndTestWindowColor(int color, int carNumber);
    void ApplyAndTestRimColor(int color, int carNumber);
    void CheckPaintStatus(int paint);
    void CheckWindowColorStatus(int windowcolor);
    void CheckRimColorStatus(int rimcolor);

    int car() const;  // the car on display, clamped to the cars there are

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void PutLook(int carNumber, garage::CarLookChoice choice);
    garage::CarLookChoice Stored(int carNumber) const;

    int videoCar_ = -1, videoPaint_ = 0;  // what the pending video pays out
};

}  // namespace cabbie
