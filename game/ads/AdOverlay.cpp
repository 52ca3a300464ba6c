/*
 * Mirrors the state of the ads SDK on a canvas of its own. Awake builds a bottom banner, a
 * rectangle and a full-screen advert once, all hidden; after that each Update asks the SDK what is
 * up and shows, hides or relabels them to match. The SDK holds the advert's state, and the close
 * button and keys only ask it to close. While a full-screen advert is up the game's time, sound
 * and keys are held back, and they must be given back when it ends or this component goes.
 */
#include "game/ads/AdOverlay.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "game/ads/DisableVideoDialogue.h"
#include "game/common/SceneRefs.h"
#include "game/startup/LocalizedText.h"
#include "game/startup/TextArgs.h"
#include "game/ui/UiKit.h"
#include "packages/ads/AdsSdk.h"
#include "packages/ads/BannerView.h"

namespace cabbie {

namespace {

using ui::Place;

ads::AdsSdk* Sdk() {
    // Null without an engine or an ads module; the refreshes then treat it as no advert showing.
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Module<ads::AdsSdk>() : nullptr;
}

InputModule* Keyboard() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Module<InputModule>() : nullptr;
}

// Returns the binding so that a caller can keep it and switch the key later, as the title and
// countdown do.
startup::LocalizedText& Words(Text& label, const char* key) { return startup::LocalizedText::Bind(label, key); }

// The yellow "Ad" tag every advert carries in a corner.
void Tag(GameObject& parent, const Place& place, int fontSize) {
    // The pill and its label are siblings in the same place, so the label has to be made second to
    // be painted on top.
    ui::PillPanel("Tag", parent, place, ui::kYellow);
    Words(ui::MakeLabel("TagLabel", parent, place, "", fontSize, TextAnchor::MiddleCenter, ui::kDark), "ads.tag");
}

const char* TitleKey(ads::AdFormat format) {
    switch (format) {
        case ads::AdFormat::RewardedInterstitial: return "ads.title.rewarded";
        case ads::AdFormat::AppOpen: return "ads.title.appOpen";
        default: return "ads.title.interstitial";
    }
}

}  // namespace

GameObject& AdOverlay::MakeCanvas() { return ui::MakeCanvas("AdvertCanvas", kSortingOrder); }

void AdOverlay::Awake() { Build(); }

void AdOverlay::Build() {
    GameObject& canvas = gameObject();

    // The bottom banner: the full width, anchored at the bottom.
    Image& banner = ui::MakePanel("BottomBanner", canvas, {{0.5f, 0.0f}, {0.0f, 0.0f}, {1920.0f, 130.0f}, {0.5f, 0.0f}},
                                  ui::kCard);
    Tag(banner.gameObject(), {{0.0f, 0.5f}, {30.0f, 0.0f}, {150.0f, 56.0f}, {0.0f, 0.5f}}, 30);
    Words(ui::MakeLabel("Body", banner.gameObject(), {{0.5f, 0.5f}, {60.0f, 0.0f}, {1500.0f, 100.0f}}, "", 44), "ads.banner");
    banner_ = banner.gameObject();

    // The medium rectangle, anchored top left (300 x 250 px of a phone, in canvas units).
    Image& rect = ui::RoundPanel("RectangleBanner", canvas, {{0.0f, 1.0f}, {20.0f, -20.0f}, {450.0f, 375.0f}, {0.0f, 1.0f}},
                                 ui::kCard, 16.0f);
    Tag(rect.gameObject(), {{0.0f, 1.0f}, {20.0f, -20.0f}, {150.0f, 56.0f}, {0.0f, 1.0f}}, 30);
    Words(ui::MakeLabel("Body", rect.gameObject(), {{0.5f, 0.5f}, {0.0f, -30.0f}, {400.0f, 240.0f}}, "", 40), "ads.rectangle");
    rectangle_ = rect.gameObject();

    // The full-screen advert: an opaque backdrop that takes every touch.
    Image& full = ui::MakeFullPanel("FullScreenAdvert", canvas, ui::kLoadingScreen);
    GameObject& f = full.gameObject();
    Tag(f, {{0.0f, 1.0f}, {40.0f, -40.0f}, {170.0f, 64.0f}, {0.0f, 1.0f}}, 34);
    Image& card = ui::RoundPanel("Card", f, {{0.5f, 0.5f}, {0.0f, 40.0f}, {1300.0f, 640.0f}}, ui::kCard);
    ui::RoundPanel("Stripe", card.gameObject(), {{0.5f, 1.0f}, {0.0f, 0.0f}, {1300.0f, 30.0f}, {0.5f, 1.0f}}, ui::kMagenta, 14.0f);
    // The key is only a start value; RefreshFullScreen swaps it to suit the format of the advert
    // on show.
    title_ = Words(ui::MakeLabel("Title", card.gameObject(), {{0.5f, 0.5f}, {0.0f, 170.0f}, {1200.0f, 120.0f}}, "",
                                 ui::text::kPanelTitle, TextAnchor::MiddleCenter, ui::kYellow),
                   "ads.title.interstitial");
    Words(ui::MakeLabel("Body", card.gameObject(), {{0.5f, 0.5f}, {0.0f, 10.0f}, {1200.0f, 160.0f}}, "", 52), "ads.body");
    countdown_ = Words(ui::MakeLabel("Countdown", card.gameObject(), {{0.5f, 0.5f}, {0.0f, -190.0f}, {1200.0f, 80.0f}}, "",
                                     44, TextAnchor::MiddleCenter, ui::kGrey),
                       "ads.closeIn");
    // The kit makes a label only for a text; the bound key replaces this one at once.
    Button& close = ui::RoundButton("CloseButton", f, {{1.0f, 1.0f}, {-40.0f, -40.0f}, {260.0f, 100.0f}, {1.0f, 1.0f}}, "ads.close",
                                    [] {
                                        // The SDK is looked up at the click, not captured, so the
                                        // handler holds no pointer that could go stale.
                                        if (ads::AdsSdk* sdk = Sdk()) sdk->Close();
                                    });
    if (Text* label = ui::LabelOf(close)) Words(*label, "ads.close");
    closeButton_ = close.gameObject();
    fullScreen_ = f;

    banner.gameObject().SetActive(false);
    rect.gameObject().SetActive(false);
    f.SetActive(false);
}

// Each call builds another note under this object and returns it inactive; turning it on is left
// to the caller.
Ref<GameObject> AdOverlay::MakeVideoNotAvailable() {
    Image& note = ui::RoundPanel("VideoNotAvailableMessage", gameObject(), {{0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 160.0f}},
                                 ui::kWarning);
    Words(ui::MakeLabel("Label", note.gameObject(), {{0.5f, 0.5f}, {0.0f, 0.0f}, {940.0f, 140.0f}}, "", 44), "ads.videoNone");
    note.gameObject().AddComponent<DisableVideoDialogue>();
    note.gameObject().SetActive(false);
    return note.gameObject();
}

// The pause is normally lifted from here, so this has to keep running while the time scale is 0.
void AdOverlay::Update() {
    RefreshBanners();
    RefreshFullScreen();
}

void AdOverlay::RefreshBanners() {
    bool bottom = false, rectangle = false;
    // Each kind has one panel however many banners are visible; without an SDK both flags stay
    // false and both panels hide.
    if (ads::AdsSdk* sdk = Sdk())
        for (const auto& b : sdk->VisibleBanners()) (b->size == ads::AdFormat::MediumRectangle ? rectangle : bottom) = true;
    // Under a full-screen advert banners are covered anyway.
    Show(banner_, bottom);
    Show(rectangle_, rectangle);
}

void AdOverlay::RefreshFullScreen() {
    ads::AdsSdk* sdk = Sdk();
    // The keys stay taken for the rest of a frame in which they close the advert, so the
    // Escape that closed it does not also open the game's pause menu.
    const bool upAtStart = sdk && sdk->showing();
    TakeKeys(upAtStart);
    if (upAtStart) CloseOnKeys(*sdk);
    // Read again, since CloseOnKeys may just have ended the advert; the pause and the panel then
    // go in this same frame.
    const auto* shown = sdk && sdk->showing() ? &*sdk->showing() : nullptr;
    Pause(shown != nullptr);
    Show(fullScreen_, shown != nullptr);
    if (!shown) {
        // Forgets the last count, so the next advert sets its countdown line even if its key and
        // seconds are the same.
        shownSeconds_ = -1;
        return;
    }
    if (startup::LocalizedText* title = title_.get(); title && title->key != TitleKey(shown->format))
        title->Show(TitleKey(shown->format));
    Show(closeButton_, sdk->canClose());
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only once the time has run out.
    const int seconds = static_cast<int>(std::ceil(shown->secondsLeft));
    startup::LocalizedText* countdown = countdown_.get();
    if (!countdown) return;
    const char* key = shown->rewarded ? (shown->earned ? "ads.rewardEarned" : "ads.rewardIn") : "ads.closeIn";
    // Rewrites the label only when the second or the key changes. The key counts too, because a
    // reward can be earned within the same second.
    if (countdown->key == key && seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    countdown->Show(key, {startup::NumberArg("seconds", seconds)});
    // A plain advert drops the line at 0, while a rewarded one keeps it to tell of the reward.
    countdown->gameObject().SetActive(shown->rewarded || seconds > 0);
}

// Acts only on a change. Saving again on each frame of an advert would overwrite the saved values
// with the paused ones. The earlier values come back, not fixed ones: a game already at time scale
// 0 stays at 0 after the advert.
void AdOverlay::Pause(bool paused) {
    if (paused == pausing_) return;
    pausing_ = paused;
    if (paused) {
        timeScaleBefore_ = Time::timeScale();
        audioPausedBefore_ = AudioListener::pause();
        Time::setTimeScale(0.0f);
        AudioListener::setPause(true);
    } else {
        Time::setTimeScale(timeScaleBefore_);
        AudioListener::setPause(audioPausedBefore_);
    }
}

// Passes on changes only, so it can be called every frame.
void AdOverlay::TakeKeys(bool taken) {
    if (taken == takingKeys_) return;
    takingKeys_ = taken;
    if (InputModule* input = Keyboard()) input->TakeKeys(taken);
}

void AdOverlay::CloseOnKeys(ads::AdsSdk& sdk) {
    const InputModule* input = Keyboard();
    // An advert must be showing, which the caller checks before the call. The keys do nothing
    // until the countdown has run out.
    if (!input || sdk.showing()->secondsLeft > 0.0) return;
    const KeySet& pressed = input->state().pressed;  // the keys the game does not see now
    if (pressed.test(static_cast<std::size_t>(KeyCode::Escape)) || pressed.test(static_cast<std::size_t>(KeyCode::Return)))
        sdk.Close();
}

void AdOverlay::OnDestroy() {
    // Destroyed during an advert, the overlay would otherwise leave the game frozen, silent and
    // without keys; with none up, both calls do nothing.
    Pause(false);
    TakeKeys(false);
}

}  // namespace cabbie
