/*
 * Drives the open-world screen from entry to exit. Start sets up the layout and may show an
 * interstitial, Update turns the Cancel button into PauseGame or Resume, and Restart and GotoMenu
 * both go through Leave. Time scale and audio pause are global, so whatever PauseGame stops,
 * Resume or Leave has to release.
 */
#include "game/openworld/CanvasSelect.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "game/level/GameManager.h"
#include "game/level/LevelAdverts.h"
#include "game/services/CustomAnalytics.h"
#include "game/store/PrefKeys.h"

namespace cabbie::openworld {
namespace {

void Show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

// Sends the event only while both stored flags are 0.
void Report(const char* event) {
    if (Prefs::GetInt(PrefKeys::LowerDvc) != 0 || Prefs::GetInt(PrefKeys::TallyhubDB) != 0) return;
    CustomAnalytics::eventMessage(event);
}

}  // namespace

bool CanvasSelect::checkForPunch = false;

void CanvasSelect::Start() {
    checkForPunch = false;  // a bump of an earlier visit is not this one's
    Show(mobileCanvas, touchLayout);
    Show(pcCanvas, !touchLayout);
    AudioListener::setPause(false);
    if (Prefs::GetInt(PrefKeys::OpenWrldTut) == 0) Show(tutorialPanelJoyStick, true);
    Report("OpenWorld_Start");
    LevelAdverts::HideBanners();
    // The first entry runs the interstitial step unconditionally; later entries do so only if
    // IntestrialShowAdBool was raised, as Leave does.
    if (!GameManager::isLoadAd) {
        InterstitialRoutine();
        GameManager::isLoadAd = true;
    } else if (GameManager::IntestrialShowAdBool) {
        InterstitialRoutine();
    }
}

void CanvasSelect::InterstitialRoutine() {
    // AdScreenShow works as a one-time ticket: it is reset to 0 once used, so another interstitial
    // needs it set to 1 again. The request flag below is cleared even when nothing was shown.
    if (Prefs::GetInt(PrefKeys::AdScreenShow) == 1) {
        Show(adLoadingPanel, true);
        LevelAdverts::Call([](LevelAdverts& a) { a.ShowInterstitial(); });
        Prefs::SetInt(PrefKeys::AdScreenShow, 0);
    }
    GameManager::IntestrialShowAdBool = false;
}

void CanvasSelect::Update() {
    // Escape (or a gamepad's back button) opens and closes the pause menu on a desktop.
    if (Input::GetButtonDown("Cancel")) {
        // The panel's own active flag is the pause state, so no separate variable has to be kept
        // in step with it.
        const GameObject* panel = pausePanel.get();
        if (panel && panel->activeSelf())
            Resume();
        else
            PauseGame();
    }
    if (!checkForPunch) return;
    Show(tutorialHand, true);
    // Lowered at once, so one bump raises the hand a single time.
    checkForPunch = false;
}

void CanvasSelect::PauseGame() {
    AudioListener::setPause(true);
    Show(pausePanel, true);
    LevelAdverts::ShowBanners();
    LevelAdverts::Call([](LevelAdverts& a) { a.PauseAdCall(); });
    Time::setTimeScale(0.0f);
}

void CanvasSelect::Resume() {
    Time::setTimeScale(1.0f);
    LevelAdverts::HideBanners();
    AudioListener::setPause(false);
    Show(pausePanel, false);
    InterstitialRoutine();
}

void CanvasSelect::Leave(const char* event, int scene) {
    // Leaving from the pause menu must not carry its stopped clock or held sound along.
    Time::setTimeScale(1.0f);
    AudioListener::setPause(false);
    LevelAdverts::HideBanners();
    Report(event);
    Show(pausePanel, false);
    Show(loadingPanel, true);
    // Makes the next Start run the interstitial step even though isLoadAd is already set.
    GameManager::IntestrialShowAdBool = true;
    SceneManager::LoadScene(scene);
}

void CanvasSelect::Restart() { Leave("OpenWorld_Restart", kOpenWorldScene); }
void CanvasSelect::GotoMenu() { Leave("OpenWorld_End", kMenuScene); }

}  // namespace cabbie::openworld
