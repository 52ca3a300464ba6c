// The count-up label: it climbs in game time, ends on the exact target, says so once.
#include "engine/core/Time.h"
#include "game/startup/LocalizedNumber.h"
#include "game/startup/TextCatalogue.h"
#include "game/ui/CoinCountUp.h"
#include "tests/game/ui/KitFixture.h"

namespace cabbie::ui::test {
namespace {

class CoinCountUpTest : public KitFixture {
protected:
    CoinCountUpTest() {
        Text& label = MakeLabel("Amount", canvas, {}, "");
        count = &label.gameObject().AddComponent<CoinCountUp>();
        count->label = label;
        // Counts the calls, so the tests can tell one finish from a repeated one.
        count->onFinished.AddListener([this] { ++finished; });
        text = &label;
    }
    CoinCountUp* count = nullptr;
    Text* text = nullptr;
    int finished = 0;
};

TEST_F(CoinCountUpTest, ShowsTheStartAtOnceThenClimbsToTheTarget) {
    count->Play(100, 600, 450.0f);
    // No frame has run yet, so Play itself must have written the start value.
    EXPECT_EQ(text->text, "100");
    int previous = 100;
    int frames = 0;
    // The frame cap ends the loop even if the count never finishes.
    while (count->running() && frames < 1000) {
        world.Frame();
        ++frames;
        // Plain parsing works only because the values stay below 1000; stoi would read a grouped
        // "1,000" as 1.
        const int shown = std::stoi(text->text);
        EXPECT_GE(shown, previous);
        EXPECT_LE(shown, 600);
        previous = shown;
    }
    EXPECT_EQ(text->text, "600");
    EXPECT_EQ(finished, 1);
    // 500 coins at 450 a second: 1.11 s, 67 frames at 60 fps.
    EXPECT_EQ(frames, 67);
    world.Frames(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(CoinCountUpTest, APausedGameHoldsItUnlessItCountsInRealTime) {
    count->Play(0, 300, 300.0f);
    world.Frames(6);
    const std::string held = text->text;
    Time::setTimeScale(0.0f);
    // Half a second at 60 fps, in which a running count would have added 150 coins.
    world.Frames(30);
    EXPECT_EQ(text->text, held);
    count->unscaledTime = true;
    // About 270 coins are left after the first 6 frames. At 300 a second they need 0.9 s, or 54
    // frames, so 70 leave a margin.
    world.Frames(70);
    EXPECT_EQ(text->text, "300");
    EXPECT_EQ(finished, 1);
    // The time scale is set through a static call, so it is put back for whatever runs next.
    Time::setTimeScale(1.0f);
}

TEST_F(CoinCountUpTest, FinishShowsTheTargetAndAnEmptyCountFinishesAtOnce) {
    count->Play(0, 5000, 100.0f);
    world.Frames(3);
    count->Finish();
    EXPECT_EQ(text->text, "5,000");  // grouped the game language's way (English here)
    EXPECT_FALSE(count->running());
    count->Finish();
    EXPECT_EQ(finished, 1);
    // Start and target are equal, so Play finishes the count by itself, without a frame, and the
    // listener hears a second finish.
    count->Play(42, 42, 100.0f);
    EXPECT_EQ(text->text, "42");
    EXPECT_FALSE(count->running());
    EXPECT_EQ(finished, 2);
}

TEST_F(CoinCountUpTest, AGroupedCountEndsOnTheBalanceAndTheNextCountStartsFromIt) {
    startup::TextCatalogue::Current().SetLanguage(startup::Language::French);
    count->Play(12000, 12450, 900.0f);
    for (int frames = 0; count->running() && frames < 1000; ++frames) world.Frame();
    EXPECT_EQ(text->text, "12\u202F450");
    // A second payout counts on from the number shown, not from its grouped text.
    const Ref<Text> label(*text);
    // Asserted because the next count starts from this number; stoi on the grouped text would stop
    // at the separator and give 12.
    ASSERT_EQ(startup::NumberShown(label), 12450);
    count->Play(static_cast<int>(startup::NumberShown(label)), 12500, 900.0f);
    for (int frames = 0; count->running() && frames < 1000; ++frames) world.Frame();
    EXPECT_EQ(text->text, "12\u202F500");
    EXPECT_EQ(startup::NumberShown(label), 12500);
    // Also puts the language back for later tests. No frame or Play follows before the check, so
    // the switch alone must regroup the number already shown.
    startup::TextCatalogue::Current().SetLanguage(startup::Language::English);
    EXPECT_EQ(text->text, "12,500");
}

}  // namespace
}  // namespace cabbie::ui::test
