// menuscene_shot OUT.png [--page main|garage|garage-locked|levels|boxes|mode|weather|achievements|licence|test[:N[:A]]|panel:NAME]
//                        [--press PATH]... (buttons pressed after reaching the page, in order)
//                        [--language N] [--then-language N]
// Opens a 1280x720 window, loads the real "MainMenu" scene, goes to a page by pressing the
// menu's own buttons (as a player would), renders and saves the frame through the screen
// capture. The store holds a player a few levels in, with a licence and some coins.
// --then-language N switches to language N once the page is at rest and saves the very next
// frame (the renderer keeps a page at rest as one picture: the switch must show at once).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/MainScene.h"
#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiModule.h"
#include "game/licence/TestManager.h"
#include "game/startup/Language.h"
#include "game/startup/TextCatalogue.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/DailyRewardTaken.h"

using namespace cabbie;

namespace {

void Run(Engine& engine, double seconds) {
    for (double t = 0.0; t < seconds; t += 1.0 / 30.0) engine.Step(1.0 / 30.0);
}

bool Press(Engine& engine, std::string_view path) {
    engine.Step(1.0 / 30.0);  // laid out for the page now shown
    if (engine.EnsureModule<UiModule>().Click(path)) return true;
    std::fprintf(stderr, "menuscene_shot: cannot press %.*s\n", static_cast<int>(path.size()), path.data());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: menuscene_shot OUT.png [--page main|garage|garage-locked|levels|boxes|mode|weather|achievements|licence|test[:N[:A]]|panel:NAME] [--language N]\n");
        return 2;
    }
    std::string page = "main";
    int language = 0;  // "LanguageSet"
    int thenLanguage = -1;
    std::vector<std::string> presses;
    for (int i = 2; i < argc; ++i)
        if (!std::strcmp(argv[i], "--page") && i + 1 < argc) page = argv[++i];
        else if (!std::strcmp(argv[i], "--press") && i + 1 < argc) presses.emplace_back(argv[++i]);
        else if (!std::strcmp(argv[i], "--language") && i + 1 < argc) language = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--then-language") && i + 1 < argc) thenLanguage = std::atoi(argv[++i]);
    try {
        Engine engine;
        WindowSettings ws;
        ws.vsync = false;
        Window& window = engine.AddModule<Window>(ws);
        engine.AddModule<GlRenderer>(window);
        engine.EnsureModule<UiModule>();
        Prefs::SetInt(PrefKeys::LanguageSet, language);
        Prefs::SetInt(PrefKeys::Cash, 12450);
        Prefs::SetInt(PrefKeys::LevelDoneCareer, 2);
        Prefs::SetInt(PrefKeys::RankCounter, 1);
        Prefs::SetInt(PrefKeys::Rank, 1);
        Prefs::SetInt(PrefKeys::DrivingTest, page == "licence" ? 1 : 2);  // the licence page fills the first card
        Prefs::SetInt(PrefKeys::Avatar, 1);
        if (page != "licence") Prefs::SetString(PrefKeys::NameOfPlayer, "Sam Rivera");
        Prefs::SetInt(PrefKeys::CountrySet, 1);
        Prefs::SetInt(PrefKeys::SelectedCountry, 1);
        Prefs::SetInt("CarCardsCounter" + std::to_string(3) + "0", 1);  // a first card of car 3
        Prefs::SetInt("CarCardsCounter" + std::to_string(3) + "1", 1);
        RegisterGameScenes(engine.Scenes());
        levels::RegisterLevelScenes(engine.Scenes());
        testkit::TodaysDailyRewardOffered();
        SceneManager::LoadScene(menu::kMenuScene);
        Run(engine, 5.5);  // past the level pages' first refresh and the progress bars' fill
        bool ok = true;
        if (page == "garage" || page == "garage-locked") {
            ok = Press(engine, "MenuCanvas/MenuPanel/GarageButton");
            Run(engine, 3.5);
            // Locked: three cars on, the Harbour Hauler under its cover with two cards found.
            for (int i = 0; ok && page == "garage-locked" && i < 3; ++i)
                ok = Press(engine, "MenuCanvas/GaragePage/NextMainButton");
            Run(engine, 0.5);
        } else if (page == "levels") {
            ok = Press(engine, "MenuCanvas/MenuPanel/PlayButton") && Press(engine, "MenuCanvas/GaragePage/SelectButton");
            Run(engine, 0.7);
            ok = ok && Press(engine, "MenuCanvas/ModePanel/Modes/Mode0");
            Run(engine, 0.7);
        } else if (page == "mode") {
            ok = Press(engine, "MenuCanvas/MenuPanel/PlayButton") && Press(engine, "MenuCanvas/GaragePage/SelectButton");
            Run(engine, 0.7);
        } else if (page == "weather") {
            ok = Press(engine, "MenuCanvas/MenuPanel/PlayButton") && Press(engine, "MenuCanvas/GaragePage/SelectButton");
            Run(engine, 0.7);
            ok = ok && Press(engine, "MenuCanvas/ModePanel/Modes/Mode0");
            Run(engine, 0.7);
            ok = ok && Press(engine, "MenuCanvas/CareerLevelsPanel/Levels/Level0");
            Run(engine, 0.3);
        } else if (page == "boxes") {
            Prefs::SetInt(PrefKeys::RewardBoxes, 4);
            if (MysteryBoxManager* boxes = GameObject::Find("MysteryBoxManager")->GetComponent<MysteryBoxManager>())
                boxes->CheckMysteryBox();
            Run(engine, 0.5);
            ok = Press(engine, "MenuCanvas/RewardBoxPanel/TapToOpen");
            Run(engine, 1.2);
        } else if (page == "test" || page.starts_with("test:")) {
            // The theory test from the main page's button; "test:N" then asks question N, and
            // "test:N:A" taps its answer A and shows the feedback.
            ok = Press(engine, "MenuCanvas/MenuPanel/TheoryTestButton");
            auto* tm = GameObject::Find("TestManager")->GetComponent<TestManager>();
            if (ok && page.size() > 5) {
                const int q = std::atoi(page.c_str() + 5);
                const std::size_t answer = page.find(':', 5);
                if (q < 0 || q >= static_cast<int>(tm->test.size())) {
                    std::fprintf(stderr, "menuscene_shot: no question %d\n", q);
                    return 2;
                }
                tm->test[static_cast<std::size_t>(tm->testNumber)]->SetActive(false);
                tm->testNumber = q;
                tm->test[static_cast<std::size_t>(q)]->SetActive(true);
                if (answer != std::string::npos)
                    ok = Press(engine, "MenuCanvas/TheoryTestPage/Questions/Question" + std::to_string(q) + "/Answer" +
                                           page.substr(answer + 1));
            }
            Run(engine, 0.5);
        } else if (page == "achievements") {
            // One goal claimed, one waiting, the rest open.
            Prefs::SetInt(PrefKeys::Career2Cleared, 2);
            Prefs::SetInt(PrefKeys::Job3Cleared, 1);
            ok = Press(engine, "MenuCanvas/MenuPanel/AchievementsButton");
            Run(engine, 0.5);
        } else if (page == "licence") {
            // The first card, avatar 4 chosen and a name typed.
            ok = Press(engine, "MenuCanvas/DrivingTestPanel/Card/FillButton") &&
                 Press(engine, "MenuCanvas/LicencePanel/Card/Avatars/Avatar4") &&
                 Press(engine, "MenuCanvas/LicencePanel/Card/NameField");
            engine.EnsureModule<UiModule>().TypeText("Sam Rivera");
            Run(engine, 0.5);
        } else if (page.starts_with("panel:")) {
            // Any page or dialog of the menu canvas, shown over the main page.
            Transform* panel = GameObject::Find("MenuCanvas")->transform().Find(page.substr(6));
            if (!panel) {
                std::fprintf(stderr, "menuscene_shot: no panel %s\n", page.c_str() + 6);
                return 2;
            }
            panel->gameObject().SetActive(true);
            Run(engine, 1.5);
        } else if (page != "main") {
            std::fprintf(stderr, "menuscene_shot: no page %s\n", page.c_str());
            return 2;
        }
        for (const std::string& path : presses) {
            ok = ok && Press(engine, path);
            Run(engine, 1.5);  // past the camera's close-up glides
        }
        if (!ok) return 1;
        if (thenLanguage >= 0) startup::TextCatalogue::Current().SetLanguage(startup::LanguageFromIndex(thenLanguage));
        ScreenCapture::CaptureScreenshot(argv[1]);
        engine.Step(1.0 / 30.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "menuscene_shot: %s\n", e.what());
        return 1;
    }
    return 0;
}
