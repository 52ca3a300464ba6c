// Prize rows centre what they show; buttons keep their label on one line.
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Buttons.h"
#include "game/ui/PrizeRow.h"
#include "tests/game/ui/KitFixture.h"

namespace cabbie::ui::test {
namespace {

class Rows : public KitFixture {};

TEST_F(Rows, SlotsAreNumberedFromOneAndHidden) {
    const std::vector<Ref<Image>> prizes = MakePrizeRow(canvas, {{0.5f, 1.0f}, {0.0f, -240.0f}, {1500.0f, 130.0f}}, 10);
    // Ten slots make eleven entries: index 0 stays null so that slot k sits at index k.
    ASSERT_EQ(prizes.size(), 11u);
    EXPECT_EQ(prizes[0].get(), nullptr);
    for (int k = 1; k <= 10; ++k) {
        ASSERT_NE(prizes[static_cast<std::size_t>(k)].get(), nullptr);
        EXPECT_EQ(prizes[static_cast<std::size_t>(k)]->gameObject().name(), "Prize" + std::to_string(k));
        EXPECT_FALSE(prizes[static_cast<std::size_t>(k)]->gameObject().activeSelf());
    }
}

TEST_F(Rows, TheShownSlotsAreCentredAsAGroup) {
    const std::vector<Ref<Image>> prizes = MakePrizeRow(canvas, {}, 10);
    // Takes a slot number from 1 to 10, not an offset among the shown slots.
    auto x = [&](int k) {
        return prizes[static_cast<std::size_t>(k)]->GetComponent<RectTransform>()->anchoredPosition.x;
    };
    struct Case {
        std::vector<int> shown;
        std::vector<float> xs;  // canvas units, at a pitch of 150
    };
    // Of n shown slots, the one at place i, from 0, belongs at (i - (n - 1) / 2) * 150. Two slots
    // give -75 and 75, three give -150, 0 and 150. The slot numbers play no part: 2 and 9 stand
    // side by side.
    for (const Case& c : {Case{{7}, {0.0f}}, Case{{2, 9}, {-75.0f, 75.0f}}, Case{{1, 4, 5}, {-150.0f, 0.0f, 150.0f}}}) {
        // The cases share one row, so slots left on by the case before would widen the group and
        // shift its centre.
        for (int k = 1; k <= 10; ++k) prizes[static_cast<std::size_t>(k)]->gameObject().SetActive(false);
        for (int k : c.shown) prizes[static_cast<std::size_t>(k)]->gameObject().SetActive(true);
        // Positions are read only after a frame, which gives the row the chance to place the slots
        // just switched on.
        world.Frame();
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_FLOAT_EQ(x(c.shown[i]), c.xs[i]) << "slot " << c.shown[i];
    }
}

class Buttons : public KitFixture {};

TEST_F(Buttons, ALongLabelShrinksOnOneLineDownToTheSmallestSize) {
    Button& b = RoundButton("Play", canvas, {{0.5f, 0.5f}, {}, {300.0f, 120.0f}}, "Weiterspielen und gewinnen", {});
    Text* label = LabelOf(b);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->wrap);
    EXPECT_TRUE(label->resizeTextForBestFit);
    // Best fit works between two limits: the normal font size at the top and kFitMin at the
    // bottom. The test checks these settings, not the size finally drawn.
    EXPECT_EQ(label->resizeTextMaxSize, label->fontSize);
    EXPECT_EQ(label->resizeTextMinSize, text::kFitMin);
    EXPECT_EQ(label->fontSize, 54) << "0.45 of 120 units, capped at the largest label size";
}

TEST_F(Buttons, AButtonWithoutALabelHasNone) {
    Button& card = RoundButton("Card", canvas, {{0.5f, 0.5f}, {}, {320.0f, 440.0f}}, "", {});
    EXPECT_EQ(LabelOf(card), nullptr);
    // No child object is made for a missing label, so there is no unused Text under the button.
    EXPECT_EQ(card.transform().childCount(), 0);
}

TEST_F(Buttons, TheMainButtonIsYellowWithDarkInk) {
    Button& b = MainButton("Next", canvas, {{0.5f, 0.5f}, {}, {360.0f, 120.0f}}, "Next", {});
    EXPECT_EQ(b.GetComponent<Image>()->color, kYellowButton);
    EXPECT_EQ(LabelOf(b)->color, kDark);
}

TEST_F(Buttons, ARowOfChoicesIsCentredAndEachCallsWithItsOwnIndex) {
    GameObject& row = MakeWidget("Schemes", canvas, {{0.5f, 0.5f}, {}, {1100.0f, 130.0f}});
    std::vector<int> chosen;
    // Buttons 200 wide at a pitch of 220 leave gaps of 20. The last argument is a factory: it is
    // called with an index and returns the click handler, which holds its own copy of i. The
    // handlers refer to the local vector, so clicks may only come while it is alive.
    const std::vector<Button*> buttons = MakeButtonRow(
        row, "Scheme", 5, {200.0f, 120.0f}, 220.0f, [](int i) { return "Scheme " + std::to_string(i); },
        [&chosen](int i) -> std::function<void()> { return [&chosen, i] { chosen.push_back(i); }; });
    ASSERT_EQ(buttons.size(), 5u);
    // Button i belongs at (i - 2) * 220, so the middle one of the five sits at 0.
    const float xs[] = {-440.0f, -220.0f, 0.0f, 220.0f, 440.0f};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Names count from 0 here, unlike the prize slots, which count from 1.
        EXPECT_EQ(buttons[i]->gameObject().name(), "Scheme" + std::to_string(i));
        EXPECT_FLOAT_EQ(buttons[i]->GetComponent<RectTransform>()->anchoredPosition.x, xs[i]);
        EXPECT_EQ(LabelOf(*buttons[i])->text, "Scheme " + std::to_string(i));
    }
    // Clicked out of order, so handlers that shared one index, or were shifted by one, would give
    // another result than 3, 0.
    ASSERT_TRUE(ui.Click("Canvas/Schemes/Scheme3"));
    ASSERT_TRUE(ui.Click("Canvas/Schemes/Scheme0"));
    EXPECT_EQ(chosen, (std::vector<int>{3, 0}));
}

}  // namespace
}  // namespace cabbie::ui::test
