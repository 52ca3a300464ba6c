#pragma once
// Draws the simulated adverts over the game: the bottom banner and the medium rectangle where
// the SDK has them on screen, and a full-screen advert with its countdown and close button.
// While a full-screen advert is up the game's time and audio stand still and its backdrop
// takes every touch; both come back as they were when it closes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Text;
class Button;

namespace startup {
class LocalizedText;
}

class AdOverlay : public Component {
public:
    static constexpr int kSortingOrder = 2000;  // over every screen and the store notice

    // The overlay's canvas, to put the manager and this overlay on.
    static GameObject& MakeCanvas();
    // The video-not-available message on this canvas, hidden; it hides itself after 3 s.
    Ref<GameObject> MakeVideoNotAvailable();

    bool pausingGame() const { return pausing_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void RefreshBanners();
    void RefreshFullScreen();
    void Pause(bool paused);

    Ref<GameObject> banner_, rectangle_, fullScreen_, closeButton_;
    Ref<startup::LocalizedText> title_, countdown_;
    bool pausing_ = false;
    float timeScaleBefore_ = 1.0f;
    bool audioPausedBefore_ = false;
    int shownSeconds_ = -1;
};

}  // namespace cabbie
