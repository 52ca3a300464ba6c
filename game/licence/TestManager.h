#pragma once
// The theory test of the main menu: road questions shown one at a time, five right answers in
// a row pass it. A pass pays 20 coins and counts towards the two test achievements; a wrong
// answer ends the attempt. Every answer is followed by one second of feedback (the pressed
// button green or red), during which further answers are ignored.
//
// Answer encoding: each answer button carries an index; the right answer of question q
// carries q itself, every wrong answer another number. The buttons call AnswerButtonIndex and
// then AnswerButton.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace cabbie {

class Button;
class MainMenuManager;
class Sprite;
class Text;

class TestManager final : public Component {
public:
    static constexpr int kQuestionsPerTest = 5;
    static constexpr int kPassReward = 20;  // coins

    std::vector<Ref<GameObject>> test;  // the question panels, one per question of the bank
    Ref<GameObject> correctAnswerPanel;  // over the page during the feedback; swallows taps
    Ref<GameObject> wrongAnswerPanel, winPanel;
    Ref<MainMenuManager> menuManagerInstance;  // its click sound and coin display
    std::shared_ptr<const Sprite> normalSprite, greenSprite, redSprite;
    // "n/5": a label bound to a template with the slots {current} and {max}.
    Ref<Text> questionCounterText;

    Ref<Button> ansBtn;   // the answer just pressed
    int counter = 0;      // the index carried by the answer just pressed
    int testNumber = 0;   // the question shown
    int questionCounter = 1;  // 1..5, the question of this attempt
    float delay = 1.0f;   // s of feedback after an answer

    void StartTest();
    void AnswerButtonIndex(int index);
    void AnswerButton(Button& btn);
    void ExitButton();

    // True while an answer's feedback runs and taps are ignored.
    bool answering() const { return answering_; }

protected:
    void Awake() override;

private:
    Routine NextQuestion();
    Routine Win();
    Routine WrongAnswer();
    // The feedback common to the three routines: the cover up and the button in `look`.
    void BeginFeedback(const std::shared_ptr<const Sprite>& look);
    // The end of the feedback: the button back to normal, the cover and the question hidden.
    void EndFeedback();
    // Stops the feedback, hides every question and puts the counter back to 1/5.
    void EndAttempt();
    void ShowQuestion(int index, bool shown);
    void ShowCounter();
    void ShowBalance();
    void PayPass();
    void ClickSound();

    bool answering_ = false;
};

}  // namespace cabbie
