#include "game/licence/TestManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SceneRefs.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/AchievementManager.h"
#include "game/startup/LocalizedNumber.h"
#include "game/startup/LocalizedText.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

void TestManager::Awake() { ShowCounter(); }

void TestManager::StartTest() {
    ClickSound();
    EndAttempt();  // a new attempt always begins at question 1 with nothing of the last one running
    if (test.empty()) return;
    testNumber = Random::Range(0, static_cast<int>(test.size()) - 1);
    ShowQuestion(testNumber, true);
}

void TestManager::AnswerButtonIndex(int index) {
    if (answering_) return;
    counter = index;
    ClickSound();
}

void TestManager::AnswerButton(Button& btn) {
    if (answering_) return;  // a second tap during the feedback, on this button or another
    ansBtn = btn;
    if (counter == testNumber && questionCounter == kQuestionsPerTest) {
        questionCounter = 1;
        PayPass();
        StartCoroutine(Win());
    } else if (counter == testNumber) {
        ++questionCounter;
        StartCoroutine(NextQuestion());
    } else {
        questionCounter = 1;
        StartCoroutine(WrongAnswer());
    }
}

void TestManager::ExitButton() {
    ClickSound();
    EndAttempt();
    ShowBalance();  // a pass paid just before leaving shows at once
}

void TestManager::EndAttempt() {
    StopAllCoroutines();
    if (answering_) EndFeedback();
    for (int i = 0; i < static_cast<int>(test.size()); ++i) ShowQuestion(i, false);
    questionCounter = 1;
    ShowCounter();
}

Routine TestManager::NextQuestion() {
    BeginFeedback(greenSprite);
    co_await WaitForSeconds{delay};
    EndFeedback();
    // The bank is read in order from the random start, wrapping at its end.
    const int size = static_cast<int>(test.size());
    if (testNumber + 1 < size) ++testNumber;
    else if (testNumber + 1 == size) testNumber = 0;
    ShowQuestion(testNumber, true);
    ShowCounter();
}

Routine TestManager::Win() {
    BeginFeedback(greenSprite);
    co_await WaitForSeconds{delay};
    EndFeedback();
    Show(winPanel, true);
    ShowCounter();
    ShowBalance();
}

Routine TestManager::WrongAnswer() {
    BeginFeedback(redSprite);
    co_await WaitForSeconds{delay};
    EndFeedback();
    Show(wrongAnswerPanel, true);
    ShowCounter();
}

void TestManager::BeginFeedback(const std::shared_ptr<const Sprite>& look) {
    answering_ = true;
    Show(correctAnswerPanel, true);
    if (Button* b = ansBtn.get())
        if (Image* face = b->gameObject().GetComponent<Image>()) face->sprite = look;
}

void TestManager::EndFeedback() {
    answering_ = false;
    if (Button* b = ansBtn.get())
        if (Image* face = b->gameObject().GetComponent<Image>()) face->sprite = normalSprite;
    ShowQuestion(testNumber, false);
    Show(correctAnswerPanel, false);
}

void TestManager::ShowQuestion(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(test.size())) Show(test[static_cast<std::size_t>(index)], shown);
}

void TestManager::ShowCounter() {
    Text* label = questionCounterText.get();
    if (!label) return;
    if (auto* text = label->GetComponent<startup::LocalizedText>())
        text->SetArgs({startup::NumberArg("current", questionCounter), startup::NumberArg("max", kQuestionsPerTest)});
}

void TestManager::ShowBalance() {
    if (MainMenuManager* menu = menuManagerInstance.get())
        startup::ShowNumber(menu->cashText, PlayerPrefManager::GetCash());
}

// The pass is paid when it is decided, in one write with its count, so leaving during the
// feedback or closing the game neither loses the coins nor counts a pass that paid nothing.
void TestManager::PayPass() {
    const int passes = Prefs::GetInt(PrefKeys::CheckTestForAchievement) + 1;
    PlayerPrefManager::EarnWith(kPassReward, {{std::string(PrefKeys::CheckTestForAchievement), passes}});
    // Each goal is set only while still open; a pass that stopped before this line sets it at
    // the next pass, which finds the count above the goal and the goal still open.
    if (passes > 1 && AchievementManager::GetAchievement(PrefKeys::Test2Cleared) == 0)
        AchievementManager::SetAchievement(PrefKeys::Test2Cleared, 1);
    if (passes > 4 && AchievementManager::GetAchievement(PrefKeys::Test5Cleared) == 0)
        AchievementManager::SetAchievement(PrefKeys::Test5Cleared, 1);
}

void TestManager::ClickSound() {
    if (MainMenuManager* menu = menuManagerInstance.get()) menu->ButtonClickSound();
}

}  // namespace cabbie
