// levelui_shot OUT.png [--panel NAME] [--scheme 0-3] [--size WxH]
// Opens a 1280x720 window, builds the taxi showcase with a level's screens over it (the
// driving HUD with the touch controls, an incoming call and the minimap over the taxi, or
// with --panel one of the panel layer's panels), renders a few frames and saves the last one
// through the screen capture.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "content/art/ArtScenes.h"
#include "content/levelui/LevelUi.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/store/PrefKeys.h"
#include "engine/ui/UiModule.h"
#include "game/level/ControlsManager.h"
#include "game/level/GameManager.h"
#include "packages/vehicle/VehiclePackage.h"

using namespace cabbie;

namespace {

void Show(const Ref<GameObject>& g, bool shown = true) {
    if (GameObject* o = g.get()) o->SetActive(shown);
}

void SetText(const Ref<Text>& t, const char* value) {
    if (Text* text = t.get()) text->text = value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: levelui_shot OUT.png [--panel NAME] [--scheme 0-3] [--size WxH]\n");
        return 2;
    }
    std::string panel;
    int scheme = 0;  // touch buttons, tilt, steering wheel, joystick
    int width = 1280, height = 720;  // px, the window
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--panel") && i + 1 < argc) panel = argv[++i];
        else if (!std::strcmp(argv[i], "--scheme") && i + 1 < argc) scheme = std::atoi(argv[++i]) & 3;
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &width, &height);
    }
    try {
        Engine engine;
        WindowSettings ws;
        ws.vsync = false;
        ws.width = width;
        ws.height = height;
        Window& window = engine.AddModule<Window>(ws);
        engine.AddModule<GlRenderer>(window);
        engine.EnsureModule<UiModule>();
        const art::ArtKit kit;
        const art::ShowcaseScene scene = art::BuildTaxiShowcase(kit);

        // The level controller stays asleep: only its screens are shown, as they stand on a
        // timed Career level a minute into the drive.
        GameObject& root = GameObject::Create("GameManager");
        root.SetActive(false);
        GameManager& gm = root.AddComponent<GameManager>();
        gm.PlayerCar = *scene.taxi.root;
        VehicleSettings& controls = VehiclePackage::Current().settings();
        controls.controllerType = ControllerType::Mobile;
        controls.mobileController = static_cast<MobileController>(scheme);
        Prefs::SetInt(PrefKeys::ControlsTutorial, 1);  // past the first level's controls choice
        Prefs::SetInt(PrefKeys::Controls, scheme);      // what the controls choice applies at start
        const levelui::LevelUi ui = levelui::BuildLevelUi(gm);
        Show(gm.loadingPanel, false);
        if (ui.controls) Show(ui.controls->controlsPanel, false);
        SetText(gm.payout().coinsText, "120");
        SetText(gm.levelTimer().timerText, "47");
        Show(gm.levelTimer().timerObject);
        Show(gm.seatBeltBtn);
        if (panel.empty()) {
            gm.OnOffUiAndControlsCanvas(false, true);
            Show(gm.startMessageAndCallPanel);
            Show(gm.levelStartMessage[0]);
            Show(gm.handAnimator);
            for (std::size_t i = 7; i < gm.lives.size(); ++i) Show(gm.lives[i], false);  // three hits taken
        } else {
            gm.OnOffUiAndControlsCanvas(true, false);
            // A panel of either layer; the driving layer's (the tutorials) show over the HUD.
            Transform* found = gm.CanvasUI->transform().Find(panel);
            if (!found && (found = gm.Canvas_controls->transform().Find(panel))) gm.OnOffUiAndControlsCanvas(false, true);
            GameObject* shown = found ? &found->gameObject() : nullptr;
            if (!shown) {
                std::fprintf(stderr, "levelui_shot: no panel %s\n", panel.c_str());
                return 2;
            }
            shown->SetActive(true);
            SetText(gm.payout().rewardCashText, "350");
            SetText(gm.payout().timebonusText, "120");
            SetText(gm.payout().moodBonusText, "60");
            SetText(gm.payout().penalityText, "-30");
            SetText(gm.payout().totalCashText, "500");
        }
        constexpr int kFrames = 4;
        for (int f = 0; f < kFrames; ++f) {
            if (f == kFrames - 1) ScreenCapture::CaptureScreenshot(argv[1]);
            engine.Step(1.0 / 60.0);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "levelui_shot: %s\n", e.what());
        return 1;
    }
    return 0;
}
