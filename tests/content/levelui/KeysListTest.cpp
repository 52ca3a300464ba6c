// The keys the player is told: the controls choice, the pause screen and the first level's
// hint list the keys the input is bound to now, while the keyboard scheme is chosen.
#include "engine/input/Input.h"
#include "game/startup/KeyBindings.h"
#include "game/startup/TextCatalogue.h"
#include "packages/vehicle/InputVehicleSource.h"
#include "packages/vehicle/VehiclePackage.h"
#include "tests/content/levelui/LevelUiFixture.h"

namespace cabbie::levelui::test {
namespace {

// Builds a level with the shared fixture, picks a control scheme, opens the screen that holds a
// key list and reads the rows back by object path. Bindings are changed either before the level is
// built or while it runs, so both the first fill of a list and its later refresh are covered.
// FirstLevelHint reuses the helpers and adds the stored mode and level, which have to be in Prefs
// before BuildLevel.
class KeysList : public LevelUiTest {
protected:
    // Writes straight to the shared vehicle settings and runs one frame, so the lists have reacted
    // to the scheme before a test reads them.
    void UseScheme(ControllerType type) {
        VehiclePackage::Current().settings().controllerType = type;
        world.Frame(kFrame);
    }
    // A missing row fails here and gives back an empty string, so the caller's comparison still
    // runs. That differs from an action without a key, whose cap reads "-".
    static std::string Caps(const std::string& list, const std::string& action) {
        GameObject* g = GameObject::Find(list + "/Body/List/Key_keys." + action + "/Cap/Keys");
        EXPECT_NE(g, nullptr) << list << " " << action;
        return g ? g->GetComponent<Text>()->text : std::string();
    }
    // Asks for the Body's state in the hierarchy, so a list under a hidden panel or canvas counts
    // as not shown, and so does a path that finds nothing.
    static bool ListShown(const std::string& list) {
        GameObject* g = GameObject::Find(list + "/Body");
        return g && g->activeInHierarchy();
    }
    static constexpr const char* kPause = "CanvasUI/PausePanel/Card/Keys";
    static constexpr const char* kChoice = "Canvas_controls/ControlsPanel/Card/Keys";
    static constexpr const char* kHint = "Canvas_controls/HUD/KeyHint";
};

TEST_F(KeysList, ThePauseScreenListsTheKeysAsTheyAreBound) {
    KeyBindings keys;
    keys.Bind(InputVehicleSource::kAccelerate, {KeyCode::I, KeyCode::Alpha8});
    keys.Bind(InputVehicleSource::kLeft, {KeyCode::J});
    keys.Bind(InputVehicleSource::kRight, {KeyCode::L, KeyCode::RightArrow});
    // An empty key list takes the action's keys away. It is not the same as leaving the action
    // out, as with brake, which keeps its defaults.
    keys.Bind(InputVehicleSource::kHandbrake, {});
    keys.ApplyTo(Input::module());
    BuildLevel();
    UseScheme(ControllerType::Keyboard);
    Panel(built.pausePanel);
    ASSERT_TRUE(ListShown(kPause));
    EXPECT_EQ(Caps(kPause, "accelerate"), "I / 8");
    // One row covers two actions, paired by position: J with L first, then the right arrow alone
    // because left has no second key.
    EXPECT_EQ(Caps(kPause, "steer"), "J L / →") << "left and right key by key";
    EXPECT_EQ(Caps(kPause, "handbrake"), "-") << "an action without a key";
    EXPECT_EQ(Caps(kPause, "brake"), "↓ / S") << "the default keys of an action left alone";
}

TEST_F(KeysList, AKeyBoundWhileTheLevelRunsShowsTheNextTimeThePauseOpens) {
    BuildLevel();
    UseScheme(ControllerType::Keyboard);
    Panel(built.pausePanel);
    EXPECT_EQ(Caps(kPause, "pause"), "Esc");
    Show(built.pausePanel, false);
    world.Frame(kFrame);
    // Rebinds while the panel is closed, so the new key can only be seen by opening it again.
    Input::module().BindButton("Pause", std::vector<KeyCode>{KeyCode::P});
    Panel(built.pausePanel);
    EXPECT_EQ(Caps(kPause, "pause"), "P");
}

TEST_F(KeysList, TheListsShowOnlyWhileTheKeysAreTheChosenScheme) {
    BuildLevel();
    // Keyboard comes a second time after Mobile, to prove that the lists return once they have
    // been hidden.
    for (const auto& [type, shown] : {std::pair{ControllerType::Keyboard, true}, std::pair{ControllerType::Mobile, false},
                                      std::pair{ControllerType::Keyboard, true}}) {
        UseScheme(type);
        Panel(built.pausePanel);
        EXPECT_EQ(ListShown(kPause), shown) << "pause, keyboard " << (type == ControllerType::Keyboard);
        // The controls choice lives under the controls canvas, which Panel() has just switched
        // off, so the driving state has to return before it can show.
        Driving();
        Show(gm->startChoicePanel);
        world.Frame(kFrame);
        EXPECT_EQ(ListShown(kChoice), shown) << "controls choice";
        Show(gm->startChoicePanel, false);
    }
}

TEST_F(KeysList, TheSpaceBarsCapFollowsTheLanguageWhileShown) {
    BuildLevel();
    UseScheme(ControllerType::Keyboard);
    Panel(built.pausePanel);
    EXPECT_EQ(Caps(kPause, "handbrake"), "Space");
    startup::TextCatalogue::Current().SetLanguage(startup::Language::German);
    // No frame runs after the language change, so the cap must already carry the new word when
    // SetLanguage returns.
    EXPECT_EQ(Caps(kPause, "handbrake"), "Leertaste");
}

// Mode and level are the numbers stored in Prefs. Career levels count from zero, so career1 is
// mode 0, level 0.
struct HintCase {
    const char* name;
    int mode, level;
    bool shown;
};

class FirstLevelHint : public KeysList, public ::testing::WithParamInterface<HintCase> {};

TEST_P(FirstLevelHint, ShowsInTheFirstCareerLevelOnlyAndGoesAfterItsTime) {
    const HintCase c = GetParam();
    Prefs::SetInt(PrefKeys::Mode, c.mode);
    Prefs::SetInt(PrefKeys::Level, c.level);
    BuildLevel();
    UseScheme(ControllerType::Keyboard);
    Driving();
    EXPECT_EQ(ListShown(kHint), c.shown) << c.name;
    UseScheme(ControllerType::Mobile);
    EXPECT_FALSE(ListShown(kHint)) << c.name << ": the touch schemes have their own controls there";
    UseScheme(ControllerType::Keyboard);
    // 45 s is 2250 frames of 0.02 s. The keyboard scheme is set before and the driving state
    // restored after, so neither can be the reason the hint is gone.
    Run(45.0);
    Driving();
    EXPECT_FALSE(ListShown(kHint)) << c.name << ": a short hint";
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, FirstLevelHint,
                         ::testing::Values(HintCase{"career1", 0, 0, true}, HintCase{"career2", 0, 1, false},
                                           HintCase{"job1", 1, 20, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cabbie::levelui::test
