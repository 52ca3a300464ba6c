/*
 * Runs the launch sequence: language, device settings, consent, then the pictures, the counter and
 * the menu load. Start schedules DelaLoadLevelCall, which launches Counter and SceneChange side by
 * side. If the consent form appears, it stops game time and with it the sequence, until Answer
 * restores the time scale and schedules the call again. A flag lets only the first such call start
 * the coroutines.
 */
#include "game/startup/SplashScript.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "game/startup/ActiveDevice.h"
#include "game/startup/DeviceTier.h"
#include "game/startup/QualityTier.h"
#include "game/startup/SystemLanguage.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

namespace {
void Show(const Ref<GameObject>& g, bool shown) {
    if (GameObject* o = g.get()) o->SetActive(shown);
}
}  // namespace

void SplashScript::ApplyDevice(const DeviceProfile& device) {
    const DeviceTier tier = TierForMemory(device.memoryMb);
    StoreDeviceTier(tier);
    // Has to come before ApplyQualityTier, which reads the flag to decide on the software ceiling.
    // A profile without a value leaves the flag as it was.
    if (device.softwareRenderer) QualitySettings::Current().softwareRasteriser = *device.softwareRenderer;
    // The divisor becomes a fraction per side: 2 gives a scale of 0.5.
    ApplyQualityTier(QualityLevel(tier, StoredGraphicsChoice()), 1.0f / ResolutionDivisor(device.memoryMb),
                     QualitySettings::Current());
    // Set both ways, so a device above the low tier also clears an earlier pause.
    AudioListener::setPause(tier == DeviceTier::Low);
    Debug::Log("Device tier {} from {} MB: quality level {}, render scale {:.2f}", static_cast<int>(tier),
               device.memoryMb, QualitySettings::Current().level, QualitySettings::Current().renderScale);
}

// Invoke finds the method by this string, so it has to match the name used in Start and Answer.
void SplashScript::Awake() { RegisterInvoke("DelaLoadLevelCall", &SplashScript::DelaLoadLevelCall); }

void SplashScript::Start() {
    Time::setTimeScale(1.0f);
    Show(CompnaySplash, true);
    Show(GameSplash, false);

    const DeviceProfile device = ActiveDevice::Current();
    SL = device.language;
    if (FixLanguageOnFirstLaunch(SL))
        Debug::Log("First launch: the game speaks language {} (system \"{}\")", Prefs::GetInt(PrefKeys::LanguageSet), SL);
    ApplyDevice(device);
    // The fields are input and result at once: the scaled size replaces the reference size.
    CurrentResW = ScaledResolution(CurrentResW, device.memoryMb);
    CurrentResH = ScaledResolution(CurrentResH, device.memoryMb);

    Show(splashPanel, true);
    // The callback is in place before the consent flow starts. It holds a Ref and checks it, since
    // this component may be gone when the form is shown.
    if (ConsentFormManager* consent = _ConsentFormManager.get()) {
        // While the form is up the game waits: the sequence runs on game time.
        consent->showForm = [self = Ref<SplashScript>(*this)] {
            SplashScript* me = self.get();
            if (!me) return;
            Time::setTimeScale(0.0f);
            Show(me->consentPopup, true);
        };
        consent->GDPRCaller();
    }
    Invoke("DelaLoadLevelCall", kSequenceDelay);
}

void SplashScript::DelaLoadLevelCall() {
    if (sequenceStarted_) return;  // both pop-up buttons schedule it again
    sequenceStarted_ = true;
    StartCoroutine(Counter());
    StartCoroutine(SceneChange());
}

Routine SplashScript::Counter() {
    float value = 0.0f;
    for (;;) {
        const int shown = value >= 100.0f ? 100 : static_cast<int>(value);
        // The first pass would otherwise be skipped, as the shown value already starts at 0 and
        // the label would never receive its argument.
        if (shown != shownCounter_ || value == 0.0f)
            if (LocalizedText* text = loadingText.get()) text->SetArgs({NumberArg("percent", shown)});
        shownCounter_ = shown;
        if (shownCounter_ == 100) co_return;
        co_await NextFrame{};
        // At 8 units a second the count is near 56 when the pictures end after 7 s, and 100 would
        // take 12.5 s; the load does not wait for it.
        value += kCounterRate * Time::deltaTime();
    }
}

Routine SplashScript::SceneChange() {
    co_await WaitForSeconds{kCompanySeconds};
    Show(CompnaySplash, false);
    Show(GameSplash, true);
    co_await WaitForSeconds{kGameSeconds};
    auto load = SceneManager::LoadSceneAsync(kMenuBuildIndex);
    if (load) co_await load;
}

void SplashScript::Answer(int npa) {
    Prefs::SetInt(PrefKeys::Npa, npa);
    // Game time has to run again, or the delay scheduled below would not elapse.
    Time::setTimeScale(1.0f);
    Show(consentPopup, false);
    Show(splashPanel, true);
    Invoke("DelaLoadLevelCall", kSequenceDelay);
    if (ConsentFormManager* consent = _ConsentFormManager.get()) consent->FormDismissed();
}

void SplashScript::OnUserClickAccept() { Answer(0); }
void SplashScript::OnUserClickCancel() { Answer(1); }

void SplashScript::OnUserClickPrivacyPolicy() {
    if (!privacyPolicyUrl.empty()) Application::OpenURL(privacyPolicyUrl);
}

}  // namespace cabbie::startup
