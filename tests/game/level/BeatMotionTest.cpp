// Level props moved on a beat of scheduled calls: where they are follows game time, whatever
// the frame rate (a 4 fps frame runs one call where 60 fps runs several).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/ArrowAnim.h"
#include "game/level/RotateChest.h"
#include "game/level/RotateCoins.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

constexpr double kFrameLengths[] = {1.0 / 60.0, 1.0 / 30.0, 0.25};
// They are placed on their beat, so they may stand up to one beat (plus a frame's rounding)
// behind where game time says: 0.05 s for the arrow and the chest, 0.03 s for the coin.
constexpr float kArrowBeat = 0.05f, kCoinBeat = 0.03f, kChestBeat = 0.05f;
constexpr float kLate = 1.0f / 60.0f;

// `value` is where a prop moving at `rate` a second should be by now, or up to one beat behind.
void ExpectAtMostOneBeatBehind(float value, float expected, float rate, float beat, double frame) {
    EXPECT_LE(value, expected + 1e-3f) << "frame " << frame;
    EXPECT_GE(value, expected - rate * (beat + kLate)) << "frame " << frame;
}

// Runs whole frames until `seconds` of game time have passed since `from`.
void RunTo(testkit::TestWorld& w, double from, double seconds, double frame) {
    while (w.engine().GetClock().time < from + seconds - 1e-6) w.Frame(frame);
}

TEST(ArrowAnim, SlidesAtItsSpeedInMetresPerSecondAtAnyFrameRate) {
    for (const double frame : kFrameLengths) {
        testkit::TestWorld w;
        auto& a = GameObject::Create("A");
        auto& b = GameObject::Create("B");
        b.transform().setPosition({10.0f, 0.0f, 0.0f});
        auto& arrow = GameObject::Create("Arrow");
        arrow.transform().setPosition({5.0f, 0.0f, 0.0f});
        auto& anim = arrow.AddComponent<ArrowAnim>();
        anim.Target1 = a.transform();
        anim.Target2 = b.transform();
        anim.speed = 4.0f;
        // It starts as the first frame begins.
        const double start = w.engine().GetClock().time;
        w.Frame(frame);
        RunTo(w, start, 1.0, frame);
        EXPECT_NEAR(arrow.transform().position().x, 5.0f, 1e-3f) << "still for its first second, frame " << frame;
        // 3 s at 4 m/s: 5 m to A, then 7 m back towards B.
        RunTo(w, start, 4.0, frame);
        ExpectAtMostOneBeatBehind(arrow.transform().position().x, 7.0f, anim.speed, kArrowBeat, frame);
        EXPECT_EQ(anim.counter, 2) << "heading for B, frame " << frame;
    }
}

TEST(Spinners, TurnAtTheirSpeedInDegreesPerSecondAtAnyFrameRate) {
    for (const double frame : kFrameLengths) {
        testkit::TestWorld w;
        auto& coin = GameObject::Create("Coin");
        coin.AddComponent<RotateCoins>().speed = 90.0f;
        auto& chest = GameObject::Create("Chest");
        chest.AddComponent<RotateChest>().speed = 60.0f;
        const double start = w.engine().GetClock().time;
        w.Frame(frame);
        // They start turning 2 s in; a second later the coin has turned 90 degrees, the chest 60.
        RunTo(w, start, 3.0, frame);
        ExpectAtMostOneBeatBehind(math::Angle(coin.transform().up(), math::kUp), 90.0f, 90.0f, kCoinBeat, frame);
        ExpectAtMostOneBeatBehind(math::Angle(chest.transform().forward(), math::kForward), 60.0f, 60.0f, kChestBeat, frame);
    }
}

}  // namespace
}  // namespace cabbie
