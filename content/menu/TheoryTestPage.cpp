// The theory test page: one card per question of the bank with its answers, the question
// counter, Exit, and the two end panels (passed, wrong answer). The main page's test button
// opens it and starts an attempt.
#include <string>

#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "content/texts/GameTexts.h"
#include "content/texts/TheoryQuestions.h"
#include "engine/core/Transform.h"
#include "game/licence/TestManager.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie::menu {
namespace {

using startup::NumberArg;

constexpr Vector2 kCard{1560.0f, 760.0f};
constexpr Vector2 kAnswer{1400.0f, 116.0f};
constexpr float kAnswerPitch = 128.0f;  // canvas units, centre to centre
constexpr float kAnswersCentre = -100.0f;  // of the block of answers, from the card's centre

// An answer's label may take two lines; it shrinks to fit the button rather than run out.
void WrapLabel(Text& label, int largest, int smallest) {
    label.wrap = true;
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = largest;
    label.resizeTextMinSize = smallest;
    label.fontSize = largest;
}

void QuestionCard(GameObject& questions, int q, const texts::TheoryQuestion& question, TestManager& tm) {
    Image& card = ui::RoundPanel("Question" + std::to_string(q), questions, At({0.0f, 0.0f}, kCard), ui::kCard);
    GameObject& g = card.gameObject();
    Text& text = ui::MakeLabel("Text", g, At({0.0f, 255.0f}, {kCard.x - 120.0f, 190.0f}), "", 50);
    WrapLabel(text, 50, 32);
    texts::Localize(text, std::string(question.key));
    const float first = kAnswersCentre + 0.5f * kAnswerPitch * static_cast<float>(question.answers - 1);
    for (int a = 0; a < question.answers; ++a) {
        // The right answer carries the question's own index, the others one no question has.
        const int index = a == question.right ? q : -1;
        Button& b = ui::RoundButton("Answer" + std::to_string(a), g,
                                    At({0.0f, first - kAnswerPitch * static_cast<float>(a)}, kAnswer), "-", {},
                                    ui::kWhite);
        b.gameObject().GetComponent<Image>()->sprite = tm.normalSprite;
        if (Text* label = ui::LabelOf(b)) WrapLabel(*label, 44, 26);
        texts::Localize(b, texts::AnswerKey(question, a));
        b.onClick.AddListener([manager = Ref<TestManager>(tm), button = Ref<Button>(b), index] {
            TestManager* m = manager.get();
            Button* self = button.get();
            if (!m || !self) return;
            m->AnswerButtonIndex(index);
            m->AnswerButton(*self);
        });
    }
    g.SetActive(false);
    tm.test.emplace_back(g);
}

}  // namespace

void BuildTheoryTestPage(GameObject& canvas, MenuParts& parts) {
    GameObject& root = GameObject::Create("TestManager");
    root.SetActive(false);  // wakes once its fields are filled
    auto& tm = root.AddComponent<TestManager>();
    tm.menuManagerInstance = parts.menu;
    tm.normalSprite = MakeSprite("answer", ui::FlatPicture(ui::kButton));
    tm.greenSprite = MakeSprite("answerRight", ui::FlatPicture(ui::kGreenButton));
    tm.redSprite = MakeSprite("answerWrong", ui::FlatPicture(ui::kWrongButton));

    GameObject& page = Page("TheoryTestPage", canvas, parts.art.skyline, false);
    PageTitle(page, "main.theoryTest");
    Image& chip = ui::PillPanel("CounterChip", page, At({0.0f, -190.0f}, {460.0f, 76.0f}, {0.5f, 1.0f}));
    Text& counter = ui::MakeLabel("Counter", chip.gameObject(), At({0.0f, 0.0f}, {420.0f, 70.0f}), "", 42,
                                  TextAnchor::MiddleCenter, ui::kYellow);
    texts::Localize(counter, "test.counter",
                    {NumberArg("current", 1), NumberArg("max", TestManager::kQuestionsPerTest)});
    tm.questionCounterText = counter;

    GameObject& questions = ui::MakeWidget("Questions", page, At({0.0f, -75.0f}, kCard));
    const auto bank = texts::TheoryQuestions();
    for (int q = 0; q < static_cast<int>(bank.size()); ++q)
        QuestionCard(questions, q, bank[static_cast<std::size_t>(q)], tm);
    Image& hintBand = ui::PillPanel("HintBand", page, At({0.0f, 48.0f}, {1500.0f, 66.0f}, {0.5f, 0.0f}));
    hintBand.raycastTarget = false;
    Text& hint = ui::MakeLabel("Hint", hintBand.gameObject(), At({0.0f, 0.0f}, {1440.0f, 60.0f}), "", ui::text::kSmall,
                               TextAnchor::MiddleCenter, ui::kWhite);
    texts::Localize(hint, "test.hint");

    // During an answer's feedback the questions take no taps; Exit, drawn over it, still does.
    Image& cover = ui::MakeFullPanel("AnswerFeedback", page, ui::kClear);
    cover.gameObject().SetActive(false);
    tm.correctAnswerPanel = cover.gameObject();

    const Ref<GameObject> pageRef(page);
    Button& exit = ui::RoundButton("ExitButton", page, At({-170.0f, -90.0f}, {260.0f, 120.0f}, {1.0f, 1.0f}),
                                   MenuWords("test.exit"), On(tm, [](TestManager& m) { m.ExitButton(); }));
    exit.onClick.AddListener(Switch({pageRef}, {}));
    texts::Localize(exit, "test.exit");

    const ui::Dialog win =
        MenuDialog("TestWinPanel", canvas, {1100.0f, 520.0f}, "test.winTitle", "",
                   {Answer("DoneButton", "test.done", {0.0f, -160.0f}, {340.0f, 110.0f}, Switch({pageRef}, {}), true,
                           true)});
    texts::Localize(ui::CardBody(win.card, "", 260.0f - 190.0f), "test.winBody",
                    {NumberArg("coins", TestManager::kPassReward)});
    tm.winPanel = win.panel;

    const ui::Dialog wrong = MenuDialog(
        "TestWrongPanel", canvas, {1100.0f, 520.0f}, "test.wrongTitle", "test.wrongBody",
        {Answer("AgainButton", "test.again", {190.0f, -160.0f}, {340.0f, 110.0f},
                On(tm, [](TestManager& m) { m.StartTest(); }), true, true),
         Answer("ExitButton", "test.exit", {-190.0f, -160.0f}, {340.0f, 110.0f},
                [manager = Ref<TestManager>(tm), pageRef] {
                    if (TestManager* m = manager.get()) m->ExitButton();
                    if (GameObject* p = pageRef.get()) p->SetActive(false);
                },
                false, true)});
    tm.wrongAnswerPanel = wrong.panel;

    // The main page's button opens the page and starts an attempt.
    if (Transform* open = canvas.transform().Find("MenuPanel/TheoryTestButton"))
        if (Button* b = open->gameObject().GetComponent<Button>()) {
            b->onClick.AddListener(Switch({}, {pageRef}));
            b->onClick.AddListener(On(tm, [](TestManager& m) { m.StartTest(); }));
        }
    root.SetActive(true);
}

}  // namespace cabbie::menu
