#pragma once
// The open world's screen controller: the control layout, the first-time tutorials, the
// start / restart / end analytics, the pause menu with resume, restart and back to menu, and
// the adverts of those moments: banners while paused, a waiting interstitial at the start and
// on resume, a fresh one requested on pause.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cabbie::openworld {

class CanvasSelect : public Component {
public:
    Ref<GameObject> mobileCanvas, pcCanvas;
    Ref<GameObject> tutorialPanelJoyStick, tutorialHand;
    Ref<GameObject> pausePanel, loadingPanel, adLoadingPanel;
    // The touch layout instead of the keyboard one (the scene decides from the controls choice).
    bool touchLayout = false;
    // Raised on the first bump into a pedestrian; shows the punch hand once.
    static bool checkForPunch;

    static constexpr int kOpenWorldScene = 4, kMenuScene = 1;

    void PauseGame();
    void Resume();
    void Restart();
    void GotoMenu();

    void Start() override;
    void Update() override;

private:
    void Leave(const char* event, int scene);
    void InterstitialRoutine();
};

}  // namespace cabbie::openworld
