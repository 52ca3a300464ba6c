/*
 * Turns the stored control choice into vehicle settings and keeps both rows of scheme buttons in
 * step with it. Awake first sets just the controller type, from a separate stored flag, and Start
 * then applies the full stored scheme over it. Later choices enter through SelectControls, which
 * stores the number, applies it and repaints the highlights, so the three change together.
 */
#include "game/level/ControlsManager.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/vehicle/VehiclePackage.h"

namespace cabbie {

void ControlsManager::Awake() {
    VehicleSettings& settings = VehiclePackage::Current().settings();
    const bool keyboard = Prefs::GetInt(PrefKeys::ControlSet) != 0;
    settings.controllerType = keyboard ? ControllerType::Keyboard : ControllerType::Mobile;
    for (const auto* b : {&Keyboard, &keyBoardInStart})
        if (Button* button = b->get()) button->setInteractable(keyboard);
}

void ControlsManager::Start() {
    const int c = PlayerPrefManager::GetControls();
    ApplyScheme(c);
    i = c;
    SelectControls(c);
    if (Prefs::GetInt(PrefKeys::ControlsTutorial) == 0) {
        Prefs::SetInt(PrefKeys::ControlsTutorial, 1);
        if (GameObject* panel = controlsPanel.get()) panel->SetActive(true);
    }
}

void ControlsManager::ApplyScheme(int control) {
    VehiclePackage& vehicles = VehiclePackage::Current();
    VehicleSettings& settings = vehicles.settings();
    // Values 0 to 3 are cast straight to MobileController, so that enum must keep the order of the
    // buttons. Keyboard leaves mobileController as it was, and a number outside 0 to 4 changes
    // nothing.
    if (control >= 0 && control <= 3) {
        settings.controllerType = ControllerType::Mobile;
        settings.mobileController = static_cast<MobileController>(control);
        vehicles.setMobileButtonsEnabled(true);
    } else if (control == kKeyboard) {
        settings.controllerType = ControllerType::Keyboard;
    }
}

void ControlsManager::SelectControls(int control) {
    PlayerPrefManager::SetControls(control);
    ApplyScheme(control);
    // The pause screen's row and the start's row show the one chosen scheme.
    for (auto* row : {&controlButtons, &buttonsInStart})
        for (int b = 0; b < static_cast<int>(row->size()); ++b)
            if (Image* image = (*row)[static_cast<std::size_t>(b)].get()) image->sprite = b == control ? highlighter : normal;
}

}  // namespace cabbie
