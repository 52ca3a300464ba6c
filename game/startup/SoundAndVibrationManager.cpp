/*
 * Drives the sound, vibration and graphics rows of the settings page from stored preferences.
 * Start shows the stored state; each handler then updates the page and the store together, and a
 * graphics choice also goes to the renderer. A graphics button has to call GraphicsManagerIndex
 * before GraphicsManagerSprite, because the second highlights whichever slot the first left in the
 * counter.
 */
#include "game/startup/SoundAndVibrationManager.h"

#include "game/startup/Vibration.h"

#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "game/startup/QualityTier.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

namespace {
void Show(const Ref<GameObject>& g, bool shown) {
    if (GameObject* o = g.get()) o->SetActive(shown);
}
}  // namespace

void SoundAndVibrationManager::Start() {
    counter = StoredGraphicsChoice();
    for (std::size_t i = 0; i < graphicsButton.size(); ++i)
        if (Image* face = graphicsButton[i].get())
            face->sprite = static_cast<int>(i) == counter ? graphicsHilighterSprite : graphicsNormalSprite;
    // Stored 0 means on and anything else off, the reverse of the index the buttons pass.
    ShowSound(Prefs::GetInt(PrefKeys::Sound) == 0);
    ShowVibration(Prefs::GetInt(PrefKeys::Vibration) == 0);
}

void SoundAndVibrationManager::ShowSound(bool on) {
    Show(backgroundSound, on);
    Show(soundOnButton, on);
    Show(soundOffButton, !on);
}

void SoundAndVibrationManager::ShowVibration(bool on) {
    Show(vibrationOnButton, on);
    Show(vibrationOffButton, !on);
}

void SoundAndVibrationManager::Sound(int index) {
    if (index != 0 && index != 1) return;
    ShowSound(index == 1);
    // The button's 1 for on is stored as 0, to match the test in Start.
    Prefs::SetInt(PrefKeys::Sound, index == 1 ? 0 : 1);
}

void SoundAndVibrationManager::Vibration(int index) {
    if (index != 0 && index != 1) return;
    ShowVibration(index == 1);
    Prefs::SetInt(PrefKeys::Vibration, index == 1 ? 0 : 1);
    // Switched on: a short buzz says it works, at once.
    if (index == 1) Vibrate(0.5f, 0.15f);
}

void SoundAndVibrationManager::GraphicsManagerIndex(int index) {
    if (index < 0 || index >= kQualityLevels) return;
    counter = index;
    Prefs::SetInt(PrefKeys::Graphics, index);
    // Only the other buttons are reset here; the chosen one gets its highlight from
    // GraphicsManagerSprite.
    for (std::size_t i = 0; i < graphicsButton.size(); ++i)
        if (Image* face = graphicsButton[i].get(); face && static_cast<int>(i) != index) face->sprite = graphicsNormalSprite;
    QualitySettings& quality = QualitySettings::Current();
    // Passing the current render scale back in keeps the resolution set at startup while the rest
    // of the row changes.
    ApplyQualityTier(QualityLevel(StoredDeviceTier(), index), quality.renderScale, quality);
}

void SoundAndVibrationManager::GraphicsManagerSprite(Image& button) {
    if (counter < 0 || counter >= static_cast<int>(graphicsButton.size())) return;
    // The slot now refers to the face just pressed, so the next choice resets that same image.
    graphicsButton[static_cast<std::size_t>(counter)] = button;
    button.sprite = graphicsHilighterSprite;
}

}  // namespace cabbie::startup
