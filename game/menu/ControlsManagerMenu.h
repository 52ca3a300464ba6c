#pragma once
// The settings page's driving-controls choice: five scheme buttons, the chosen one
// highlighted. The keyboard scheme can be chosen only on a desktop-class device with a
// keyboard, and such a device starts on it each time the page is created.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Image;
class Sprite;

class ControlsManagerMenu : public Component {
public:
    std::vector<Ref<Image>> controlButtons;  // schemes 0..4
    std::shared_ptr<const Sprite> highlighter, normal;
    int control = 0;  // scheme shown
    Ref<GameObject> Keyboard;  // the button of scheme 4

    static constexpr int kSchemes = 5;
    static constexpr int kKeyboardScheme = 4;
    static constexpr int kDesktopWithKeyboard = 1;  // "CntrlDB"

    void SelectControls(int control);
    // The start rule: a desktop-class device with a keyboard ("CntrlDB" 1) gets "ControlSet" 1
    // and the keyboard scheme; any other gets "ControlSet" 0 and keeps its scheme. True on a
    // keyboard device. A level started without the menu applies it too.
    static bool ApplyDeviceControls();

    void Awake() override;
};

}  // namespace cabbie
