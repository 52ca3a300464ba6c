// The theory test's attempt: the start, the run through the bank, the one-second feedback, the
// pass and its pay and achievements, the wrong answer, and leaving mid-way.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/licence/TestManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/startup/LocalizedNumber.h"
#include "game/startup/LocalizedText.h"
#include "game/startup/TextCatalogue.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// The counter checks depend on this exact shape: on the third of five questions the label reads
// "3/5".
constexpr std::array kCounterText = std::to_array<startup::TextEntry>({{"test.counter", "{current}/{max}", {}}});

// A bank of `size` question panels, each with a right answer (index q) and two wrong ones.
class TheoryTest : public ::testing::Test {
protected:
    // The third answer button, index 2, has no name here; it is wrong too, but carries q + 1 where
    // kWrong carries -1.
    static constexpr int kRight = 0, kWrong = 1;

    // Builds the scene with the manager's root switched off and turns it on as the last step, so
    // the bank, panels and sprites are already assigned when TestManager becomes active.
    explicit TheoryTest(int size = 35) {
        startup::TextCatalogue::Current().AddTable(kCounterText);
        GameObject& menuObject = GameObject::Create("Menu");
        menuObject.SetActive(false);  // only its coin label is used
        menu = &menuObject.AddComponent<MainMenuManager>();
        GameObject& canvas = GameObject::Create("Canvas");
        cash = &GameObject::Create("Cash", &canvas.transform()).AddComponent<Text>();
        menu->cashText = *cash;

        GameObject& root = GameObject::Create("TestManager");
        root.SetActive(false);
        tm = &root.AddComponent<TestManager>();
        tm->menuManagerInstance = *menu;
        tm->normalSprite = normal;
        tm->greenSprite = green;
        tm->redSprite = red;
        Text& counter = GameObject::Create("Counter", &canvas.transform()).AddComponent<Text>();
        startup::LocalizedText::Bind(counter, "test.counter");
        tm->questionCounterText = counter;
        feedback = &GameObject::Create("Feedback", &canvas.transform());
        winPanel = &GameObject::Create("Win", &canvas.transform());
        wrongPanel = &GameObject::Create("Wrong", &canvas.transform());
        // Hidden from the start, so a panel found active later was shown by the manager during the
        // test.
        for (GameObject* g : {feedback, winPanel, wrongPanel}) g->SetActive(false);
        tm->correctAnswerPanel = *feedback;
        tm->winPanel = *winPanel;
        tm->wrongAnswerPanel = *wrongPanel;
        for (int q = 0; q < size; ++q) {
            GameObject& panel = GameObject::Create("Question" + std::to_string(q), &canvas.transform());
            std::vector<Button*> answers;
            for (int a = 0; a < 3; ++a) {
                GameObject& b = GameObject::Create("Answer" + std::to_string(a), &panel.transform());
                b.AddComponent<Image>().sprite = normal;
                answers.push_back(&b.AddComponent<Button>());
            }
            panel.SetActive(false);
            panels.push_back(&panel);
            buttons.push_back(answers);
            // Panels enter the bank in creation order, so one number q addresses tm->test, panels
            // and buttons alike.
            tm->test.emplace_back(panel);
        }
        root.SetActive(true);
    }

    // The index an answer button of question q carries: q for the right one, others not.
    int IndexOf(int q, int answer) const { return answer == kRight ? q : (answer == kWrong ? -1 : q + 1); }
    Button& ButtonOf(int q, int answer) { return *buttons[static_cast<std::size_t>(q)][static_cast<std::size_t>(answer)]; }
    // What the scene's answer button does when tapped.
    void Tap(int answer) {
        // The question is read when the tap happens, so the helper works from a randomly drawn
        // start as well as from StartAt. It needs a non-empty bank, since q indexes buttons
        // without a check.
        const int q = tm->testNumber;
        // AnswerButton receives just the button, so the answer's index has to be handed over
        // first.
        tm->AnswerButtonIndex(IndexOf(q, answer));
        tm->AnswerButton(ButtonOf(q, answer));
    }
    // Starts a real attempt and then moves it to question q, because StartTest draws at random.
    // The drawn panel is hidden while testNumber still names it; changing the number first would
    // lose track of it and could leave two panels showing. If the draw was q already, its panel is
    // hidden and shown again.
    void StartAt(int q) {
        tm->StartTest();
        panels[static_cast<std::size_t>(tm->testNumber)]->SetActive(false);
        tm->testNumber = q;
        panels[static_cast<std::size_t>(q)]->SetActive(true);
    }
    // Answers right and lets the feedback end.
    void AnswerRight() {
        Tap(kRight);
        world.Run(1.05);
    }
    void Pass() {
        tm->StartTest();
        for (int i = 0; i < TestManager::kQuestionsPerTest; ++i) AnswerRight();
    }
    // Lists the active question panels in ascending order. Comparing the whole list also catches
    // an old panel left open beside the new one.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int q = 0; q < static_cast<int>(panels.size()); ++q)
            if (panels[static_cast<std::size_t>(q)]->activeSelf()) shown.push_back(q);
        return shown;
    }
    std::string Counter() const { return tm->questionCounterText->text; }
    const Sprite* Face(int q, int answer) {
        return ButtonOf(q, answer).gameObject().GetComponent<Image>()->sprite.get();
    }

    // Members are built before the constructor body runs, so the world and the sprites exist when
    // the first object is created.
    testkit::TestWorld world;
    std::shared_ptr<const Sprite> normal = std::make_shared<Sprite>(Sprite{"normal", nullptr, {}});
    std::shared_ptr<const Sprite> green = std::make_shared<Sprite>(Sprite{"green", nullptr, {}});
    std::shared_ptr<const Sprite> red = std::make_shared<Sprite>(Sprite{"red", nullptr, {}});
    MainMenuManager* menu = nullptr;
    TestManager* tm = nullptr;
    Text* cash = nullptr;
    GameObject *feedback = nullptr, *winPanel = nullptr, *wrongPanel = nullptr;
    std::vector<GameObject*> panels;
    std::vector<std::vector<Button*>> buttons;
};

TEST_F(TheoryTest, StartsAtQuestionOneOfFiveOnAQuestionDrawnFromTheWholeBank) {
    EXPECT_EQ(Counter(), "1/5");
    std::vector<int> drawn(panels.size(), 0);
    for (int i = 0; i < 1500; ++i) {
        tm->StartTest();
        ASSERT_GE(tm->testNumber, 0);
        ASSERT_LT(tm->testNumber, 35);
        ++drawn[static_cast<std::size_t>(tm->testNumber)];
        ASSERT_EQ(Shown(), std::vector<int>{tm->testNumber});
    }
    // An even draw gives 1500 / 35, about 43, per question, so a floor of 10 leaves wide room for
    // chance but still catches a question that is left out.
    for (int q = 0; q < 35; ++q) EXPECT_GT(drawn[static_cast<std::size_t>(q)], 10) << "question " << q;
}

TEST_F(TheoryTest, ANewAttemptStartsAtOneOfFiveAfterAnAttemptLeftHalfWay) {
    StartAt(3);
    AnswerRight();
    AnswerRight();
    EXPECT_EQ(Counter(), "3/5");
    tm->StartTest();
    EXPECT_EQ(tm->questionCounter, 1);
    EXPECT_EQ(Counter(), "1/5");
    EXPECT_EQ(Shown(), std::vector<int>{tm->testNumber});
}

struct Run {
    int bank, start;
    std::vector<int> asked;
};

class TheoryTestRun : public TheoryTest, public ::testing::WithParamInterface<Run> {
protected:
    // GetParam is static and googletest sets the parameter before it constructs the fixture, so it
    // can be read here although TheoryTest is the first base to be built.
    TheoryTestRun() : TheoryTest(GetParam().bank) {}
};

TEST_P(TheoryTestRun, AsksTheBankInOrderFromTheStartWrappingAtItsSize) {
    StartAt(GetParam().start);
    std::vector<int> asked;
    for (int i = 1; i <= TestManager::kQuestionsPerTest; ++i) {
        ASSERT_EQ(Shown().size(), 1u);
        asked.push_back(Shown()[0]);
        EXPECT_EQ(Counter(), std::to_string(i) + "/5");
        AnswerRight();
    }
    EXPECT_EQ(asked, GetParam().asked);
    EXPECT_TRUE(winPanel->activeSelf());
    EXPECT_TRUE(Shown().empty());
}

// From 33 in a bank of 35 the order is 33, 34 and then 0, because 34 + 1 reaches the size. The
// banks of 12 and 40 show that the wrap follows the actual size: a fixed 35 would run past the end
// of the first and break the run from 35 to 39 in the second.
INSTANTIATE_TEST_SUITE_P(Banks, TheoryTestRun,
                         ::testing::Values(Run{35, 33, {33, 34, 0, 1, 2}}, Run{35, 0, {0, 1, 2, 3, 4}},
                                           Run{35, 34, {34, 0, 1, 2, 3}}, Run{12, 10, {10, 11, 0, 1, 2}},
                                           Run{40, 35, {35, 36, 37, 38, 39}}));

TEST_F(TheoryTest, EveryPassPaysTwentyAndTheSecondAndFifthSetTheirAchievements) {
    Prefs::SetInt(PrefKeys::Cash, 100);
    // Cash goes from 120 after the first pass to 220 after the sixth. The thresholds are crossed
    // at passes 2 and 5, and the later rounds check that the flags stay at 1.
    for (int pass = 1; pass <= 6; ++pass) {
        Pass();
        EXPECT_EQ(Prefs::GetInt(PrefKeys::Cash), 100 + 20 * pass) << pass;
        EXPECT_EQ(cash->text, std::to_string(100 + 20 * pass)) << pass;
        // The menu's balance is a number label: what counts on from it reads the new balance.
        EXPECT_EQ(startup::NumberShown(menu->cashText), 100 + 20 * pass) << pass;
        EXPECT_EQ(Prefs::GetInt(PrefKeys::CheckTestForAchievement), pass);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::Test2Cleared), pass >= 2 ? 1 : 0) << pass;
        EXPECT_EQ(Prefs::GetInt(PrefKeys::Test5Cleared), pass >= 5 ? 1 : 0) << pass;
        EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardAvailabe), pass >= 2 ? 1 : 0) << pass;
        EXPECT_TRUE(winPanel->activeSelf());
        EXPECT_EQ(Counter(), "1/5");
        // Closed by hand, so the check in the next round sees a panel opened by that pass.
        winPanel->SetActive(false);
    }
}

TEST_F(TheoryTest, AClaimedAchievementIsNotSetBackToWaiting) {
    // Four passes are on record, so this one is the fifth: it meets both thresholds, yet must
    // leave the claimed 2 in place while it sets the other flag to 1.
    Prefs::SetInt(PrefKeys::CheckTestForAchievement, 4);
    Prefs::SetInt(PrefKeys::Test2Cleared, 2);
    Pass();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Test2Cleared), 2);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Test5Cleared), 1);
}

TEST_F(TheoryTest, AWrongFifthAnswerPaysNothingAndStartsAgainAtOne) {
    Prefs::SetInt(PrefKeys::Cash, 50);
    StartAt(7);
    for (int i = 0; i < 4; ++i) AnswerRight();
    EXPECT_EQ(Counter(), "5/5");
    Tap(kWrong);
    // The count falls back to 1 at the tap itself, before the feedback second has run.
    EXPECT_EQ(tm->questionCounter, 1);
    world.Run(1.05);
    EXPECT_TRUE(wrongPanel->activeSelf());
    EXPECT_FALSE(winPanel->activeSelf());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Counter(), "1/5");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Cash), 50);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CheckTestForAchievement), 0);
}

TEST_F(TheoryTest, TheAnswerShowsGreenOrRedForOneSecondUnderTheFeedbackPanel) {
    StartAt(4);
    Tap(kRight);
    world.Run(0.9);
    EXPECT_EQ(Face(4, kRight), green.get());
    EXPECT_TRUE(feedback->activeSelf());
    EXPECT_EQ(Shown(), std::vector<int>{4});
    // Brings the time since the tap to 1.05 s, just past the end of the feedback, when colour,
    // feedback panel and question have all changed.
    world.Run(0.15);
    EXPECT_EQ(Face(4, kRight), normal.get());
    EXPECT_FALSE(feedback->activeSelf());
    EXPECT_EQ(Shown(), std::vector<int>{5});

    Tap(2);  // a wrong answer carrying another question's index
    world.Run(0.5);
    EXPECT_EQ(Face(5, 2), red.get());
    world.Run(0.55);
    EXPECT_EQ(Face(5, 2), normal.get());
    EXPECT_TRUE(wrongPanel->activeSelf());
}

TEST_F(TheoryTest, AnswersTappedDuringTheFeedbackAreIgnored) {
    StartAt(10);
    Tap(kRight);
    world.Run(0.3);
    Tap(kRight);  // the same answer again
    world.Run(0.3);
    Tap(kWrong);  // and another
    // The extra taps came at 0.3 s and 0.6 s, and the clock now stands at 1.1 s. Question 11 is
    // open by now only if neither tap restarted the one-second wait.
    world.Run(0.5);
    EXPECT_EQ(tm->questionCounter, 2);
    EXPECT_EQ(Shown(), std::vector<int>{11});
    EXPECT_FALSE(wrongPanel->activeSelf());
    EXPECT_EQ(Face(10, kWrong), normal.get());
    world.Run(2.0);
    EXPECT_EQ(Shown(), std::vector<int>{11});  // no second step came later
    EXPECT_EQ(Counter(), "2/5");
}

TEST_F(TheoryTest, AFifthAnswerTappedTwicePaysOnce) {
    StartAt(0);
    for (int i = 0; i < 4; ++i) AnswerRight();
    Tap(kRight);
    // No time passes between the two taps, so the second meets a fifth answer that is still being
    // handled; a second payment would leave 40.
    Tap(kRight);
    world.Run(1.05);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Cash), 20);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CheckTestForAchievement), 1);
}

TEST_F(TheoryTest, ExitDuringTheFeedbackStopsItsRoutine) {
    StartAt(20);
    Tap(kRight);
    world.Run(0.5);
    tm->ExitButton();
    world.Run(2.0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(feedback->activeSelf());
    // The routine was stopped half way, so the exit itself has to clear the answering flag and
    // restore the button's sprite; a flag left set would make the next attempt ignore taps.
    EXPECT_FALSE(tm->answering());
    EXPECT_EQ(Face(20, kRight), normal.get());
    EXPECT_EQ(Counter(), "1/5");
    EXPECT_FALSE(winPanel->activeSelf());
    EXPECT_FALSE(wrongPanel->activeSelf());
    // The next attempt takes answers again.
    tm->StartTest();
    Tap(kRight);
    EXPECT_EQ(tm->questionCounter, 2);
}

TEST_F(TheoryTest, ExitDuringTheWinningFeedbackKeepsThePassPaidAndShown) {
    StartAt(0);
    for (int i = 0; i < 4; ++i) AnswerRight();
    Tap(kRight);
    world.Run(0.5);
    // Half a second into the feedback the pay, its label and the pass count must already be done,
    // since the exit stops the routine; just the win panel is given up.
    tm->ExitButton();
    world.Run(2.0);
    EXPECT_FALSE(winPanel->activeSelf());
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Cash), 20);
    EXPECT_EQ(cash->text, "20");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CheckTestForAchievement), 1);
}

class EmptyBank : public TheoryTest {
protected:
    // With size 0 the building loop adds no panels, so Tap and StartAt, which index by question,
    // cannot be used here.
    EmptyBank() : TheoryTest(0) {}
};

TEST_F(EmptyBank, StartingShowsNothingAndAnswersNothing) {
    tm->StartTest();
    EXPECT_EQ(Counter(), "1/5");
    world.Run(1.5);
    EXPECT_FALSE(feedback->activeSelf());
}

}  // namespace
}  // namespace cabbie
