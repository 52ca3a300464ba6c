/*
 * Builds the splash scene's objects in code and leaves running them to the startup components.
 * RegisterSplashScene hands BuildSplash to the scene system; when run, it makes a camera, an
 * inactive root object carrying the startup components, and a canvas with two pictures, a progress
 * label and a consent pop-up. The builders return references to what they made, and BuildSplash
 * stores these in the script's fields. The root is activated last, so the script finds its fields
 * filled when it wakes.
 */
#include "content/splash/SplashScene.h"

#include <array>

#include "content/texts/GameTexts.h"
#include "engine/core/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/startup/AnalyticsInitial.h"
#include "game/startup/ConsentFormManager.h"
#include "game/startup/OutsideServices.h"
#include "game/startup/PlayservicesChecker.h"
#include "game/startup/SplashScript.h"
#include "game/ui/Buttons.h"
#include "game/ui/Dialog.h"
#include "game/ui/Widgets.h"

namespace cabbie::splash {
namespace {

constexpr int kReferenceWidth = 1920, kReferenceHeight = 1080;  // px, the screen the splash is drawn for

// Positions are offsets of the box's centre from the anchor, y upwards. With the default anchor,
// {0, 90} puts the centre 90 above the middle of the parent.
ui::Place At(Vector2 position, Vector2 size, Vector2 anchor = {0.5f, 0.5f}) { return {anchor, position, size, {0.5f, 0.5f}}; }

// The company's mark: a taxi's roof sign over a chequered band, no words.
GameObject& CompanyPicture(GameObject& canvas) {
    GameObject& picture = ui::MakeFullPanel("CompnaySplash", canvas, ui::kDark).gameObject();
    ui::RoundPanel("Sign", picture, At({0.0f, 90.0f}, {420.0f, 170.0f}), ui::kYellow, 60.0f);
    ui::RoundPanel("SignLight", picture, At({0.0f, 90.0f}, {300.0f, 70.0f}), ui::kWhite, 35.0f);
    // Eight squares 90 wide, centred from -315 to -315 + 90 * 7 = 315, make a band from -360 to
    // 360 with no gaps. A different count or width needs a new first centre to stay in the middle.
    for (int i = 0; i < 8; ++i)
        ui::MakePanel("Check" + std::to_string(i), picture, At({-315.0f + 90.0f * static_cast<float>(i), -60.0f}, {90.0f, 45.0f}),
                      i % 2 == 0 ? ui::kYellow : ui::kButton);
    return picture;
}

// The band reaches from -70 to 190 in height, and both labels lie inside it, which is why their
// text is dark. The labels are made empty and get their words from the text keys.
GameObject& GamePicture(GameObject& canvas) {
    GameObject& picture = ui::MakeFullPanel("GameSplash", canvas, ui::kDark).gameObject();
    ui::PillPanel("Band", picture, At({0.0f, 60.0f}, {1200.0f, 260.0f}), ui::kYellow);
    texts::Localize(ui::MakeLabel("Title", picture, At({0.0f, 90.0f}, {1100.0f, 150.0f}), "", 130,
                                  TextAnchor::MiddleCenter, ui::kDark),
                    "main.title");
    texts::Localize(ui::MakeLabel("Subtitle", picture, At({0.0f, -10.0f}, {1100.0f, 70.0f}), "", 54,
                                  TextAnchor::MiddleCenter, ui::kDark),
                    "main.subtitle");
    return picture;
}

// The consent pop-up; its buttons are the script's.
GameObject& ConsentPopup(GameObject& canvas, startup::SplashScript& script) {
    // ModalPanel fills this in through the pointer; the title, body and buttons below are children
    // of the card, so it must run before them.
    GameObject* card = nullptr;
    GameObject& popup = ui::ModalPanel("ConsentPopup", canvas, {1300.0f, 640.0f}, &card, ui::kCard);
    texts::Localize(ui::CardTitle(*card, "", 220.0f), "consent.title");
    texts::Localize(ui::CardBody(*card, "", 80.0f), "consent.body");
    const Ref<startup::SplashScript> s(script);
    // Turns a script method into a click handler. The handler copies the Ref and the method
    // pointer, since both locals are gone by the time of a click, and does nothing if the script
    // no longer exists.
    auto call = [s](void (startup::SplashScript::*f)()) {
        return [s, f] {
            if (startup::SplashScript* me = s.get()) (me->*f)();
        };
    };
    // The kit makes a label only for a text; the key rewrites it in the game language.
    auto words = [](const char* key) { return std::string(texts::TextOf(key)); };
    texts::Localize(ui::MainButton("AcceptButton", *card, At({250.0f, -200.0f}, {440.0f, 120.0f}), words("consent.accept"),
                                   call(&startup::SplashScript::OnUserClickAccept)),
                    "consent.accept");
    texts::Localize(ui::RoundButton("CancelButton", *card, At({-250.0f, -200.0f}, {440.0f, 120.0f}),
                                    words("consent.decline"), call(&startup::SplashScript::OnUserClickCancel)),
                    "consent.decline");
    texts::Localize(ui::PillButton("PrivacyButton", *card, At({0.0f, -80.0f}, {480.0f, 80.0f}), words("consent.privacy"),
                                   call(&startup::SplashScript::OnUserClickPrivacyPolicy), ui::kButton),
                    "consent.privacy");
    popup.SetActive(false);
    return popup;
}

// Phone models whose advert views stalled the game at API level 30 with little memory; the
// check compares them position by position, so they are kept in lower case.
constexpr std::array<const char*, 6> kProblemModels = {"sm-a105f", "sm-j260g", "redmi 9a", "moto e6i",
                                                       "nokia 1.4", "a1601"};

void BuildSplash() {
    GameObject& eye = GameObject::Create("SplashCamera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = ui::kDark;
    eye.AddComponent<AudioListener>();  // the scene's one ear, as in every scene

    GameObject& root = GameObject::Create("SplashScript");
    root.SetActive(false);  // wakes with its fields filled
    auto& script = root.AddComponent<startup::SplashScript>();
    // These share the script's object, so the one activation at the end wakes them together.
    auto& consent = root.AddComponent<startup::ConsentFormManager>();
    root.AddComponent<startup::AnalyticsInitial>();
    auto& adverts = root.AddComponent<startup::PlayservicesChecker>();
    adverts.deviceModel.assign(kProblemModels.begin(), kProblemModels.end());

    GameObject& canvas = ui::MakeCanvas("SplashCanvas", 0);
    GameObject& panel = ui::MakeStretched("splashPanel", canvas);
    // Both pictures and the loading label are children of this panel, so they stay hidden until it
    // is activated.
    panel.SetActive(false);
    script.CompnaySplash = CompanyPicture(panel);
    script.GameSplash = GamePicture(panel);
    // Anchored to the bottom edge, so the label stays 110 above it whatever the canvas height; its
    // count starts at 0.
    Text& counter = ui::MakeLabel("loadingText", panel, At({0.0f, 110.0f}, {900.0f, 80.0f}, {0.5f, 0.0f}), "", 48);
    script.loadingText = texts::Localize(counter, "splash.loading", {startup::NumberArg("percent", 0)});
    // A child of the canvas, not of the panel, so the question can be shown while the panel is
    // hidden.
    script.consentPopup = ConsentPopup(canvas, script);
    script.splashPanel = panel;
    script._ConsentFormManager = consent;
    script.CurrentResW = kReferenceWidth;
    script.CurrentResH = kReferenceHeight;
    script.privacyPolicyUrl = startup::OutsideServices::Current().pages.privacyPolicy;
    // Must stay last: any field set after this line would still be unset when the components wake.
    root.SetActive(true);
}

}  // namespace

void RegisterSplashScene(SceneSystem& scenes) { scenes.Register({kSplashScene, kSplashSceneIndex, {BuildSplash}}); }

}  // namespace cabbie::splash
