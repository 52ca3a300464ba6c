/*
 * Matches the control scheme to the device, then lets the player pick another. Awake applies the
 * device's settings first and then selects the stored scheme; SelectControls stores each choice
 * and updates the button pictures.
 */
#include "game/menu/ControlsManagerMenu.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

bool ControlsManagerMenu::ApplyDeviceControls() {
    const bool keyboardDevice = Prefs::GetInt(PrefKeys::CntrlDB) == kDesktopWithKeyboard;
    Prefs::SetInt(PrefKeys::ControlSet, keyboardDevice ? 1 : 0);
    if (keyboardDevice) PlayerPrefManager::SetControls(kKeyboardScheme);
    return keyboardDevice;
}

void ControlsManagerMenu::Awake() {
    const bool keyboardDevice = ApplyDeviceControls();
    if (GameObject* key = Keyboard.get())
        if (auto* button = key->GetComponent<Button>()) button->setInteractable(keyboardDevice);
    // Read only after ApplyDeviceControls, which on a keyboard device has just stored the keyboard
    // scheme, so that scheme is the one selected.
    control = Prefs::GetIndex(PrefKeys::Controls, kSchemes);
    SelectControls(control);
}

void ControlsManagerMenu::SelectControls(int scheme) {
    if (scheme < 0 || scheme >= kSchemes) return;  // only the five scheme buttons call this
    control = scheme;
    PlayerPrefManager::SetControls(scheme);
    // Each button is set, not just the new one, so the previous choice loses its highlight.
    for (int i = 0; i < static_cast<int>(controlButtons.size()); ++i)
        if (Image* button = controlButtons[static_cast<std::size_t>(i)].get())
            button->sprite = i == scheme ? highlighter : normal;
}

}  // namespace cabbie
