#pragma once
// The garage's plate page for the car on display: twelve plate designs, each with its own text
// colour, shown on the car at once and bought for coins (once per car and design; an owned
// design is chosen again for free and stored as the car's plate), and the plate text every
// car shares, typed in a field that keeps only what a plate can carry.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace cabbie {

class MainMenuManager;

class NumberPlateCus final : public Component {
public:
    static constexpr int kPrice = 100;  // coins per design and car

    Ref<MainMenuManager> MainMenuManagerScript;
    Ref<Text> ScoreText;
    Ref<InputField> EnterNPText;
    Ref<GameObject> PurchaseBtn, NotEnoughCoinsMsg;
    Ref<GameObject> nextButton;  // "use this plate", shown for an owned design
    // Draws `design` with `text` in colour `ink` (0xRRGGBB) on garage car `car`'s plate.
    std::function<void(int car, int design, const std::string& text, unsigned ink)> showOnCar;
    // The twelve design buttons, redrawn with the text.
    std::function<void(const std::string& text)> showOnButtons;

    int NumberPCounter = 0;  // design on display

    // First-visit defaults, every car wearing its stored design, the stored text everywhere;
    // runs each time the page object is shown.
    void SetUp();
    void ShowDesign(int design);           // design 0..11
    void NumberPlateSettings(int counter);  // the design on display on car `counter`
    // Buys the design on display for the car; an owned one is only chosen, free of charge.
    void NumberPlateBuyBtn_Click();
    void NumberPlateBackBtn_Click();
    void DefaultSetNumberPlate();
    // The text field changed: what it keeps is checked here and stored at once.
    void NumberP_TextChanged(const std::string& typed);
    void DelaySetText();

    int car() const;
    bool owned(int design) const;

protected:
    void OnEnable() override { SetUp(); }
};

}  // namespace cabbie
