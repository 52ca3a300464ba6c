// The theory test in the real menu scene: reached from the main page, every question has
// exactly one right answer among its real buttons, the feedback cover takes the answer taps
// but leaves Exit, and a pass pays into the menu's coin chip.
#include <gtest/gtest.h>

#include <string>

#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "content/texts/TheoryQuestions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/licence/TestManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/DailyRewardTaken.h"
#include "tests/support/TestWorld.h"

namespace cabbie::menu {
namespace {

// Each test gets its own engine with the menu scene already loaded and the daily reward settled.
// Taps go through the UI by path, while the TestManager pointer lets a test read or steer which
// question is asked.
class TheoryTestPage : public ::testing::Test {
protected:
    // The scenes are registered before the menu is loaded by name, and two frames run before
    // TestManager is looked up among the scene's objects.
    void SetUp() override {
        ui().SetScreenSize({1920.0f, 1080.0f});
        RegisterGameScenes(world.engine().Scenes());
        testkit::TodaysDailyRewardOffered();
        SceneManager::LoadScene(kMenuScene);
        world.Frames(2);
        tm = GameObject::Find("TestManager")->GetComponent<TestManager>();
        ASSERT_NE(tm, nullptr);
    }
    UiModule& ui() { return world.engine().EnsureModule<UiModule>(); }
    // The path is relative to MenuCanvas. A false result means that the tap did not reach the
    // named button, which the cover test uses as its proof.
    bool Click(const std::string& path) {
        world.Frame();  // laid out as now shown
        return ui().Click("MenuCanvas/" + path);
    }
    // Gives null for a path that does not exist, which ends the answer loop below. It must also
    // reach hidden objects, since the tests ask whether closed pages are inactive.
    GameObject* Find(const std::string& path) {
        Transform* t = GameObject::Find("MenuCanvas")->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    std::string Question(int q) { return "TheoryTestPage/Questions/Question" + std::to_string(q); }
    // Shows question q as the one asked.
    void Ask(int q) {
        // The old question is found through testNumber, so it has to be hidden before the number
        // changes; otherwise two questions would be shown at once.
        Find(Question(tm->testNumber))->SetActive(false);
        tm->testNumber = q;
        Find(Question(q))->SetActive(true);
    }

    testkit::TestWorld world;
    TestManager* tm = nullptr;
};

TEST_F(TheoryTestPage, TheMainPageButtonOpensTheTestAtQuestionOne) {
    ASSERT_TRUE(Click("MenuPanel/TheoryTestButton"));
    EXPECT_TRUE(Find("TheoryTestPage")->activeInHierarchy());
    EXPECT_TRUE(Find(Question(tm->testNumber))->activeInHierarchy());
    // The counter tells how many questions have been asked, not which one: it reads 1/5 whatever
    // testNumber is.
    EXPECT_EQ(Find("TheoryTestPage/CounterChip/Counter")->GetComponent<Text>()->text, "Question 1/5");
    ASSERT_TRUE(Click("TheoryTestPage/ExitButton"));
    EXPECT_FALSE(Find("TheoryTestPage")->activeInHierarchy());
    EXPECT_TRUE(Find("MenuPanel")->activeInHierarchy());
}

// Finds the right answer by trying each button on a fresh test, then compares its index with the
// one the question bank names.
TEST_F(TheoryTestPage, EveryQuestionHasExactlyOneRightAnswerAmongItsButtons) {
    const auto bank = texts::TheoryQuestions();
    ASSERT_EQ(tm->test.size(), bank.size());
    ASSERT_TRUE(Click("MenuPanel/TheoryTestButton"));
    for (int q = 0; q < static_cast<int>(bank.size()); ++q) {
        int right = 0;
        // There is no upper bound: the first missing index ends the loop, so a question's answers
        // must be numbered from 0 without a gap.
        for (int a = 0;; ++a) {
            const std::string answer = Question(q) + "/Answer" + std::to_string(a);
            if (!Find(answer)) break;
            // Restarting puts questionCounter back to 1, so a 2 after the tap can only come from
            // this answer. Ask comes second because it replaces the question the restart has
            // shown.
            tm->StartTest();
            Ask(q);
            ASSERT_TRUE(Click(answer)) << answer;
            if (tm->questionCounter == 2) {
                ++right;
                EXPECT_EQ(a, bank[static_cast<std::size_t>(q)].right) << answer;
            }
            // Lets the feedback run out and hides the wrong-answer panel, so that neither stands
            // over the next button to be tapped.
            world.Run(1.1);
            Find("TestWrongPanel")->SetActive(false);
        }
        EXPECT_EQ(right, 1) << "question " << q;
    }
}

TEST_F(TheoryTestPage, TheFeedbackCoverTakesAnswerTapsButNotExit) {
    ASSERT_TRUE(Click("MenuPanel/TheoryTestButton"));
    Ask(0);
    ASSERT_TRUE(Click(Question(0) + "/Answer" + std::to_string(texts::TheoryQuestions()[0].right)));
    EXPECT_FALSE(Click(Question(0) + "/Answer1")) << "an answer tapped through the feedback";
    EXPECT_TRUE(Click("TheoryTestPage/ExitButton"));
    // Longer than the 1.1 s the other tests allow between answers, so a next question still
    // pending from the tap would have appeared by now.
    world.Run(1.5);
    EXPECT_FALSE(tm->answering());
    EXPECT_FALSE(Find("TheoryTestPage")->activeInHierarchy());
    // The page is closed, so activeInHierarchy would be false in any case; only the question's own
    // flag shows whether it was switched on.
    EXPECT_FALSE(Find("TheoryTestPage/Questions/Question1")->activeSelf()) << "the next question came after Exit";
}

TEST_F(TheoryTestPage, APassShowsTheWinPanelAndTheNewBalance) {
    Prefs::SetInt(PrefKeys::Cash, 300);
    ASSERT_TRUE(Click("MenuPanel/TheoryTestButton"));
    const auto bank = texts::TheoryQuestions();
    for (int i = 0; i < TestManager::kQuestionsPerTest; ++i) {
        // Read afresh in each round, because a right answer moves the test on to another question.
        const int q = tm->testNumber;
        ASSERT_TRUE(Click(Question(q) + "/Answer" + std::to_string(bank[static_cast<std::size_t>(q)].right)));
        world.Run(1.1);
    }
    EXPECT_TRUE(Find("TestWinPanel")->activeInHierarchy());
    // A pass pays 20: 300 + 20 = 320, both in the store and on the chip, which has to refresh
    // without the menu being reloaded.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Cash), 320);
    EXPECT_EQ(GameObject::Find("MainMenuManager")->GetComponent<MainMenuManager>()->cashText->text, "320");
    ASSERT_TRUE(Click("TestWinPanel/Card/DoneButton"));
    EXPECT_FALSE(Find("TestWinPanel")->activeInHierarchy());
    EXPECT_FALSE(Find("TheoryTestPage")->activeInHierarchy());
}

}  // namespace
}  // namespace cabbie::menu
