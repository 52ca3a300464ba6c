#pragma once
// The first scene's script, once per launch: fixes the game language on the very first
// launch, sets the device's tier (quality level, audio, internal render scale), starts the
// consent flow, then shows the company and the game picture over a loading counter and
// loads the main menu 7.5 s after it started.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/startup/ConsentFormManager.h"
#include "game/startup/DeviceProfile.h"
#include "game/startup/LocalizedText.h"

namespace cabbie::startup {

class SplashScript : public Component {
public:
    static constexpr float kSequenceDelay = 0.5f;  // s, before the pictures and the counter
    static constexpr float kCompanySeconds = 3.0f;  // s the company picture shows
    static constexpr float kGameSeconds = 4.0f;     // s the game picture shows before the load
    static constexpr float kCounterRate = 8.0f;     // counter units a second, up to 100
    static constexpr int kMenuBuildIndex = 1;

    Ref<GameObject> CompnaySplash, GameSplash, splashPanel;
    Ref<GameObject> consentPopup;        // the consent pop-up, shown by the consent flow
    Ref<LocalizedText> loadingText;      // shows the counter in its "percent" slot
    int CurrentResW = 1920, CurrentResH = 1080;  // px, the reference resolution; rewritten scaled
    Ref<ConsentFormManager> _ConsentFormManager;  // may be empty
    std::string privacyPolicyUrl;

    // The system language read at start, for the whole run.
    static inline std::string SL;

    void Awake() override;
    void Start() override;

    // The consent pop-up's buttons: the answer is stored ("npa" 0 personalised adverts, 1
    // not), the game runs again and the loading sequence goes on.
    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();

    // The device's share of the start: tier, quality level with its render scale, and the
    // global audio pause of low-tier devices. Also for runs that start past this scene.
    static void ApplyDevice(const DeviceProfile& device);

    int counterShown() const { return shownCounter_; }

private:
    void DelaLoadLevelCall();
    void Answer(int npa);
    Routine Counter();
    Routine SceneChange();

    bool sequenceStarted_ = false;
    int shownCounter_ = 0;
};

}  // namespace cabbie::startup
