// The open world's HUD in a bare canvas: its labels follow the game language, and the crowd's
// status line counts with the spawner.
#include <gtest/gtest.h>

#include "content/openworld/OpenWorldHud.h"
#include "content/texts/GameTexts.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiModule.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/Health.h"
#include "game/openworld/PlayerCamera.h"
#include "game/startup/GameActions.h"
#include "tests/support/TestWorld.h"

namespace cabbie::openworld {
namespace {

using startup::Language;

// The text of the label at `path`, or of its child "Label" (a button's caption).
std::string TextAt(const char* path) {
    // A missing object fails the test here and yields an empty string, so the caller's comparison
    // fails as well instead of the run crashing. A "Label" child wins over the object's own text:
    // PauseButton is read from PauseButton/Label, HealthLabel from itself.
    GameObject* g = GameObject::Find(path);
    EXPECT_NE(g, nullptr) << path;
    if (!g) return "";
    if (Transform* caption = g->transform().Find("Label")) g = &caption->gameObject();
    const Text* t = g->GetComponent<Text>();
    return t ? t->text : "";
}

// Builds the HUD from bare stand-alone parts instead of the whole scene. The world is declared
// first, so the engine exists before the HUD's objects and is destroyed after the hud member.
struct BareHud {
    testkit::TestWorld world;
    OpenWorldHud hud;
    BareHud() {
        // The catalogue is shared beyond this fixture, so the language is set here and put back in
        // the destructor; a test that ends in Russian would otherwise pass it on to the next.
        texts::GameTexts().SetLanguage(Language::English);
        DefineGameActions(Input::module());
        GameObject& player = GameObject::Create("Player");
        OpenWorldHudParts parts;
        parts.player = &player;
        parts.playerHealth = &player.AddComponent<Health>();
        parts.camera = &GameObject::Create("Camera").AddComponent<PlayerCamera>();
        parts.control = &GameObject::Create("Control").AddComponent<GameControl>();
        parts.touchLayout = true;
        hud = BuildOpenWorldHud(parts);
        world.Frames(1);
    }
    ~BareHud() { texts::GameTexts().SetLanguage(Language::English); }
};

// No frame runs between the switch and the reading, so the labels have to change within
// SetLanguage itself.
TEST(OpenWorldHud, ItsLabelsSwitchLanguageAtOnce) {
    BareHud h;
    EXPECT_EQ(TextAt("OpenWorldCanvas/Hud/HealthPanel/HealthLabel"), "Health");
    texts::GameTexts().SetLanguage(Language::German);
    EXPECT_EQ(TextAt("OpenWorldCanvas/Hud/HealthPanel/HealthLabel"), "Gesundheit");
    EXPECT_EQ(TextAt("OpenWorldCanvas/Hud/PauseButton"), "Pause");
    texts::GameTexts().SetLanguage(Language::Japanese);
    EXPECT_EQ(TextAt("OpenWorldCanvas/Hud/PauseButton"), "一時停止");
}

TEST(OpenWorldHud, TheStatusLineCountsWithTheSpawner) {
    BareHud h;
    ASSERT_NE(h.hud.status, nullptr);
    auto& spawner = GameObject::Create("AiSpawner").AddComponent<AiSpawner>();
    // With spawning off, the counts stay as the test sets them.
    spawner.createHumans = false;
    spawner.statusText = *h.hud.status;
    const Text& line = *h.hud.status->GetComponent<Text>();
    const struct {
        int current, most;
        const char* shown;
    } cases[] = {{0, 8, "Max Humans: 0/8"}, {3, 8, "Max Humans: 3/8"}, {8, 12, "Max Humans: 8/12"}};
    // New counts reach the line with the next frame: 3 and 8 give "Max Humans: 3/8".
    for (const auto& c : cases) {
        spawner.currentHumans = c.current;
        spawner.maxHumans = c.most;
        h.world.Frames(1);
        EXPECT_EQ(line.text, c.shown);
    }
    // The language change rewrites the line without a frame and keeps the last counts, 8 of 12.
    texts::GameTexts().SetLanguage(Language::Russian);
    EXPECT_EQ(line.text, "Макс. людей: 8/12");
    // Unlike the language, this flag takes effect in the spawner's next frame, and it switches off
    // the status object itself.
    spawner.showStatus = false;
    h.world.Frames(1);
    EXPECT_FALSE(h.hud.status->gameObject().activeSelf());
}

}  // namespace
}  // namespace cabbie::openworld
