#pragma once
// The settings page's sound, vibration and graphics rows. Each choice is stored at once and
// takes effect at once: sound shows or hides the menu's music (levels read "Sound" when they
// start), and the graphics buttons (high, medium, low; the device's tier caps them) set the
// quality level the renderer draws at.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace cabbie::startup {

class SoundAndVibrationManager : public Component {
public:
    Ref<GameObject> backgroundSound;  // the menu's music; may be empty
    Ref<GameObject> soundOnButton, soundOffButton, vibrationOnButton, vibrationOffButton;
    std::vector<Ref<Image>> graphicsButton;  // three, "Graphics" order
    std::shared_ptr<const Sprite> graphicsNormalSprite, graphicsHilighterSprite;
    int counter = 0;  // the highlighted graphics button

    void Start() override;

    // 1 on, 0 off; other values change nothing.
    void Sound(int index);
    void Vibration(int index);
    // A graphics button calls both, with its index and its face.
    void GraphicsManagerIndex(int index);
    void GraphicsManagerSprite(Image& button);

private:
    void ShowSound(bool on);
    void ShowVibration(bool on);
};

}  // namespace cabbie::startup
