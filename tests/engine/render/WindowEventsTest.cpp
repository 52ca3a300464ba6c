// The window's event routing, fed synthetic SDL events: no display is needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlatformEvents.h"
#include "engine/platform/WindowEvents.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// Passes hand-made SDL events to a WindowEventRouter and looks at what comes out on three sides:
// component callbacks, engine state and the result Route returns. FocusAndQuitProbe writes its
// callbacks into a log owned by the fixture, so their order and number can be compared as a list.
// EventCounter records the raw events a listener module receives. Tests with probes run one frame
// before routing, so the components are already in play when the events arrive.
class FocusAndQuitProbe : public Component {
public:
    explicit FocusAndQuitProbe(std::vector<std::string>& log) : log_(&log) {}
    void OnApplicationFocus(bool focus) override { log_->push_back(focus ? "focus" : "blur"); }
    void OnApplicationQuit() override { log_->push_back("quit"); }

private:
    std::vector<std::string>* log_;
};

// An engine module that is also an event listener. The test adds it to the engine and never tells
// the router about it, so the router has to find listeners through the engine.
class EventCounter : public EngineModule, public SdlEventListener {
public:
    void OnSdlEvent(const SDL_Event& e) override { types.push_back(e.type); }
    std::vector<Uint32> types;
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    // Zeroed first, so fields a test does not set hold no stray values.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event KeyDown(SDL_Keycode key, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class WindowEventsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    std::vector<std::string> log;
    WindowEventRouter router;
};

TEST_F(WindowEventsTest, FocusChangesReachLiveComponentsOncePerChange) {
    auto& live = GameObject::Create("live");
    live.AddComponent<FocusAndQuitProbe>(log);
    auto& hidden = GameObject::Create("hidden");
    hidden.AddComponent<FocusAndQuitProbe>(log);
    hidden.SetActive(false);
    world.Frame();

    router.Route(world.engine(), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The router remembers the focus state, so a second loss in a row reaches no component.
    router.Route(world.engine(), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // X11 repeats it
    EXPECT_FALSE(router.focused());
    router.Route(world.engine(), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(router.focused());
    // Two entries in all: one callback for each real change, and none from the inactive object,
    // which would have doubled them.
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "focus"}));
}

TEST_F(WindowEventsTest, QuitEventAsksTheEngineToStopAndShutdownTellsComponents) {
    GameObject::Create("a").AddComponent<FocusAndQuitProbe>(log);
    world.Frame();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(world.engine().quitRequested());
    router.Route(world.engine(), quit);
    EXPECT_TRUE(world.engine().quitRequested());
    // The event only raises the request; components hear of quitting when Shutdown runs, so the
    // log is still empty here.
    EXPECT_TRUE(log.empty());
    world.engine().Shutdown();
    EXPECT_EQ(log, (std::vector<std::string>{"quit"}));
}

TEST_F(WindowEventsTest, F11TogglesFullscreenButNotOnKeyRepeatOrOtherKeys) {
    struct Case {
        SDL_Keycode key;
        bool repeat;
        bool toggles;
    };
    // The second case is F11 held down: acting on its repeats would flip the window back and
    // forth. SDLK_f checks that the plain letter is not taken for a function key.
    for (const Case c : {Case{SDLK_F11, false, true}, Case{SDLK_F11, true, false},
                         Case{SDLK_F9, false, false}, Case{SDLK_f, false, false}}) {
        EXPECT_EQ(router.Route(world.engine(), KeyDown(c.key, c.repeat)).toggleFullscreen,
                  c.toggles)
            << "key " << c.key << " repeat " << c.repeat;
    }
}

TEST_F(WindowEventsTest, EveryEventReachesEveryListenerModuleInOrder) {
    auto& first = world.engine().AddModule<EventCounter>();
    auto& second = world.engine().AddModule<EventCounter>();
    router.Route(world.engine(), KeyDown(SDLK_a, false));
    router.Route(world.engine(), WindowEvent(SDL_WINDOWEVENT_RESIZED));
    // The resize shows up as SDL_WINDOWEVENT, because its kind is held in a separate field. Both
    // modules must get the key first, though they are of the same type.
    const std::vector<Uint32> expected{SDL_KEYDOWN, SDL_WINDOWEVENT};
    EXPECT_EQ(first.types, expected);
    EXPECT_EQ(second.types, expected);
}

TEST_F(WindowEventsTest, ResizeIsReported) {
    // Only a change of size sets the flag; a move is a window event too but leaves the size alone.
    EXPECT_TRUE(router.Route(world.engine(), WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)).resized);
    EXPECT_FALSE(router.Route(world.engine(), WindowEvent(SDL_WINDOWEVENT_MOVED)).resized);
}

}  // namespace
}  // namespace cabbie
