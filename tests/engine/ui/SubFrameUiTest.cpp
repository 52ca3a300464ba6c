// A slow frame played as sub-frames: the UI lays out in each, but hands the renderer one
// painted picture, from the sub-frame that draws, and a tap on a button clicks it once.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

class CountingTarget final : public EngineModule, public UiDrawTarget {
public:
    int submits = 0;
    std::size_t commands = 0;  // of the last picture handed over
    void SubmitUi(const UiDrawList& list) override {
        ++submits;
        commands = list.commands.size();
    }
    Vector2 ScreenSize() const override { return {1280.0f, 720.0f}; }
};

TEST(SubFrameUi, ASlowFramePaintsOnePictureAndATapClicksOnce) {
    testkit::TestWorld world(1, 1.0 / 60.0);
    auto& target = world.engine().AddModule<CountingTarget>();
    InputModule& input = world.engine().EnsureModule<InputModule>();
    input.devices().SetScreenSize({1280.0f, 720.0f});
    world.engine().EnsureModule<UiModule>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& play = GameObject::Create("Play", &canvas.transform());
    auto& rect = play.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {400.0f, 120.0f};
    play.AddComponent<Image>();
    int clicks = 0;
    play.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    world.Frame();
    ASSERT_EQ(target.submits, 1);

    const Vector2 centre = rect.screenRect().center();
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = centre.x / 1280.0f;
    e.tfinger.y = 1.0f - centre.y / 720.0f;
    input.OnSdlEvent(e);
    world.Frame(0.25);  // 15 sub-frames
    e.type = SDL_FINGERUP;
    input.OnSdlEvent(e);
    world.Frame(0.25);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(target.submits, 3);  // one picture a real frame
    EXPECT_GT(target.commands, 0u) << "the picture handed over was painted";
}

}  // namespace
}  // namespace cabbie
