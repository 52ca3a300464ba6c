/*
 * Checks tween components by playing them on objects in a simulated world and reading back the
 * transform, widget or alpha they drive. Each test sets a tween's fields, calls Play(), lets the
 * world run for a chosen time and compares the result with the value the timing predicts. Nothing
 * moves between those runs, so every expectation depends on the sum of the times run so far. The
 * easing curves are checked apart, as plain functions without a world.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/tween/TweenAnimation.h"
#include "tests/support/TestWorld.h"

namespace cabbie::tween {
namespace {

// GoogleTest builds a new fixture object for each test, so objects and elapsed time in one test's
// world do not carry into the next.
class TweenTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
};

TEST_F(TweenTest, EachKindReachesItsEndValue) {
    struct Case {
        TweenType type;
        Vector3 to;
    };
    for (const Case& c : {Case{TweenType::Scale, {1.2f, 1.2f, 1.0f}},
                          Case{TweenType::Move, {5.0f, -3.0f, 2.0f}},
                          Case{TweenType::Rotate, {0.0f, 0.0f, 90.0f}}}) {
        GameObject& g = GameObject::Create("Target");
        auto& tween = g.AddComponent<TweenAnimation>();
        tween.type = c.type;
        tween.to = c.to;
        tween.duration = 0.5f;
        tween.Play();
        // Runs 0.1 s past the 0.5 s duration, so the check looks at the final value rather than
        // the last eased one.
        world.Run(0.6);
        EXPECT_TRUE(tween.isComplete());
        const Transform& t = g.transform();
        const Vector3 got = c.type == TweenType::Scale  ? t.localScale()
                            : c.type == TweenType::Move ? t.localPosition()
                                                        : t.localEulerAngles();
        EXPECT_NEAR(got.x, c.to.x, 1e-3f);
        EXPECT_NEAR(got.y, c.to.y, 1e-3f);
        EXPECT_NEAR(got.z, c.to.z, 1e-3f);
    }
}

TEST_F(TweenTest, WidgetsMoveByAnchoredPositionAndFadeTheirGroup) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& button = GameObject::Create("FreeMode", &canvas.transform());
    auto& rt = button.AddComponent<RectTransform>();
    rt.anchoredPosition = {100, 50};
    auto& move = button.AddComponent<TweenAnimation>();
    move.type = TweenType::Move;
    // With relative set, `to` is an offset from the starting place: y ends at 50 + 200 = 250 while
    // x stays at 100.
    move.relative = true;
    move.to = {0, 200, 0};
    move.duration = 0.25f;
    auto& group = button.AddComponent<CanvasGroup>();
    group.alpha = 0.0f;
    auto& fade = button.AddComponent<TweenAnimation>();
    fade.type = TweenType::Fade;
    fade.to = {1, 0, 0};
    fade.duration = 0.25f;
    move.Play();
    fade.Play();
    world.Run(0.3);
    EXPECT_NEAR(rt.anchoredPosition.x, 100.0f, 1e-4f);
    EXPECT_NEAR(rt.anchoredPosition.y, 250.0f, 1e-4f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    // A widget's move must go to anchoredPosition alone; writing the transform as well would
    // displace it twice.
    EXPECT_EQ(button.transform().localPosition(), Vector3(0.0f));
}

TEST_F(TweenTest, FadeWithoutAGroupChangesTheGraphicsAlpha) {
    GameObject& g = GameObject::Create("Banner");
    auto& image = g.AddComponent<Image>();
    auto& fade = g.AddComponent<TweenAnimation>();
    fade.type = TweenType::Fade;
    fade.from = Vector3{1, 0, 0};
    fade.to = {0, 0, 0};
    fade.duration = 0.2f;
    fade.ease = Ease::Linear;
    fade.Play();
    world.Frames(6);  // 0.1 s
    // Linear fade from 1 to 0 over 0.2 s: after 0.1 s alpha is 1 - 0.1 / 0.2 = 0.5. One frame more
    // or less shifts it by about 0.08, so the 0.02 tolerance also catches a tween that starts a
    // frame early or late.
    EXPECT_NEAR(image.color.a, 0.5f, 0.02f);
    world.Run(0.2);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
}

TEST_F(TweenTest, PlaysOnlyWhenAskedAndWaitsItsDelay) {
    GameObject& g = GameObject::Create("StuntMode");
    auto& tween = g.AddComponent<TweenAnimation>();
    // No type is set here; the scale checks below rely on Scale being the default.
    tween.to = {2, 2, 2};
    tween.duration = 0.5f;
    tween.delay = 0.5f;
    world.Run(1.0);
    EXPECT_EQ(g.transform().localScale(), Vector3(1.0f));  // prepared, not played
    tween.Play();
    world.Run(0.45);
    EXPECT_EQ(g.transform().localScale(), Vector3(1.0f));  // still in its delay
    // 0.75 s since Play(), less the 0.5 s delay, is 0.25 s into the 0.5 s tween, so the scale must
    // lie strictly between 1 and 2.
    world.Run(0.3);
    EXPECT_GT(g.transform().localScale().x, 1.0f);
    EXPECT_LT(g.transform().localScale().x, 2.0f);
    world.Run(0.3);
    EXPECT_EQ(g.transform().localScale(), Vector3(2.0f));
}

TEST_F(TweenTest, ScaledTimeStopsAtTimeScaleZeroUnscaledGoesOn) {
    GameObject& a = GameObject::Create("Scaled");
    GameObject& b = GameObject::Create("Unscaled");
    auto& scaled = a.AddComponent<TweenAnimation>();
    auto& unscaled = b.AddComponent<TweenAnimation>();
    for (TweenAnimation* t : {&scaled, &unscaled}) {
        t->to = {3, 3, 3};
        t->duration = 0.5f;
        t->Play();
    }
    // Set after Play() on purpose of the order: the flag has to take effect on a tween that is
    // already playing, before its first frame.
    unscaled.useUnscaledTime = true;
    Time::setTimeScale(0.0f);
    world.Run(1.0);
    EXPECT_EQ(a.transform().localScale(), Vector3(1.0f));
    EXPECT_EQ(b.transform().localScale(), Vector3(3.0f));
    Time::setTimeScale(1.0f);
    // None of the second spent at time scale zero counted for the scaled tween, so it still needs
    // its full 0.5 s.
    world.Run(0.6);
    EXPECT_EQ(a.transform().localScale(), Vector3(3.0f));
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndAccordingly) {
    struct Case {
        LoopType loopType;
        int loops;
        float endScale;
    };
    // `loops` counts single legs, not round trips. Yoyo with 2 legs goes 1 to 2 and back to 1; a
    // third leg ends at 2 again. Restart ends at 2 whatever the count.
    for (Case c : {Case{LoopType::Restart, 3, 2.0f}, Case{LoopType::Yoyo, 2, 1.0f},
                   Case{LoopType::Yoyo, 3, 2.0f}}) {
        GameObject& g = GameObject::Create("Arrow");
        auto& tween = g.AddComponent<TweenAnimation>();
        tween.to = {2, 2, 2};
        tween.duration = 0.2f;
        tween.ease = Ease::Linear;
        tween.loops = c.loops;
        tween.loopType = c.loopType;
        int completions = 0;
        // The listener refers to a local of this iteration, so the tween must finish before the
        // iteration ends. The longest case takes 3 * 0.2 = 0.6 s, well within the 1.25 s run.
        tween.onComplete.AddListener([&] { ++completions; });
        tween.Play();
        world.Run(0.25);  // a quarter into the second leg: up again, or on the way back
        EXPECT_NEAR(g.transform().localScale().x,
                    c.loopType == LoopType::Yoyo ? 1.75f : 1.25f, 0.05f);
        world.Run(1.0);
        EXPECT_FLOAT_EQ(g.transform().localScale().x, c.endScale);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopNeverCompletes) {
    GameObject& g = GameObject::Create("Spinner");
    auto& tween = g.AddComponent<TweenAnimation>();
    tween.type = TweenType::Rotate;
    tween.to = {0, 0, 180};
    tween.duration = 0.3f;
    tween.loops = -1;
    tween.Play();
    // Long enough for more than sixteen legs of 0.3 s.
    world.Run(5.0);
    EXPECT_TRUE(tween.isPlaying());
    // An endless loop has no last leg to jump to, so Complete() leaves it playing.
    tween.Complete();
    EXPECT_TRUE(tween.isPlaying());
}

TEST_F(TweenTest, RewindCompleteAndReplay) {
    GameObject& g = GameObject::Create("OpenWMode");
    g.transform().setLocalScale(Vector3(0.5f));
    // `from` is left unset, so the tween takes the current scale, 0.5, as its start.
    auto& tween = g.AddComponent<TweenAnimation>();
    tween.to = {1, 1, 1};
    tween.duration = 1.0f;
    tween.Play();
    world.Run(0.5);
    tween.Rewind();
    EXPECT_EQ(g.transform().localScale(), Vector3(0.5f));  // the value it started from
    EXPECT_FALSE(tween.isPlaying());
    // Complete() also works on a tween that is not playing and applies the end value at once.
    tween.Complete();
    EXPECT_EQ(g.transform().localScale(), Vector3(1.0f));
    tween.Play();  // a finished animation plays again from its start
    world.Frame();
    // Replay must reuse the recorded start of 0.5. Starting from the current scale of 1 would
    // leave nothing to animate, and this check would fail.
    EXPECT_LT(g.transform().localScale().x, 1.0f);
    EXPECT_GT(g.transform().localScale().x, 0.5f);
}

TEST(EaseTest, CurvesStartAndEndInPlace) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                   Ease::OutCubic, Ease::InOutSine, Ease::OutBack, Ease::OutBounce}) {
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f);
    }
    // The end points are the same for every curve, so only the midpoint tells an In curve from an
    // Out curve.
    EXPECT_GT(Evaluate(Ease::OutQuad, 0.5f), 0.5f);
    EXPECT_LT(Evaluate(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-5f);
    float peak = 0.0f;
    // Samples the curve at 101 points because the overshoot lies somewhere inside the range, not
    // at either end.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.05f);  // overshoots, then settles
}

}  // namespace
}  // namespace cabbie::tween
