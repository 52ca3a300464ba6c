#pragma once
// Draws the simulated adverts over the game: the bottom banner and the medium rectangle where
// the SDK has them on screen, and a full-screen advert with its countdown and close button.
// While a full-screen advert is up the game's time and audio stand still, its backdrop takes
// every touch and it takes the keys, so no key drives, pauses or leaves the game under it;
// Escape or Return close it once its countdown is over. All come back when it closes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Text;
class Button;

namespace ads {
class AdsSdk;
}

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
    void TakeKeys(bool taken);
    // Escape or Return press the close button of an advert whose countdown is over.
    void CloseOnKeys(ads::AdsSdk& sdk);

    Ref<GameObject> banner_, rectangle_, fullScreen_, closeButton_;
    Ref<startup::LocalizedText> title_, countdown_;
    bool pausing_ = false;
    bool takingKeys_ = false;
    float timeScaleBefore_ = 1.0f;
    bool audioPausedBefore_ = false;
    int shownSeconds_ = -1;
};

}  // namespace cabbie
