#pragma once
// The driving-controls choice of a level: touch buttons, tilt, steering wheel, joystick or
// keyboard, applied to the taxi's controller and remembered in "Controls". The choice panel
// opens by itself in the first level only.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Button;
class Image;
class Sprite;

class ControlsManager : public Component {
public:
    Ref<GameObject> controlsPanel;
    std::array<Ref<Image>, 5> controlButtons;  // pause screen, in scheme order 0-4
    std::array<Ref<Image>, 5> buttonsInStart;  // the choice panel
    std::shared_ptr<const Sprite> highlighter, normal;
    int i = 0;
    Ref<Button> Keyboard, keyBoardInStart;

    static constexpr int kKeyboard = 4;

    void SelectControls(int control);

    void Awake() override;
    void Start() override;

private:
    void ApplyScheme(int control);
};

}  // namespace cabbie
