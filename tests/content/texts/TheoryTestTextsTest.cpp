// The content check of the theory test: the bank's questions and answers are all in the
// table in every language, each question has one right answer among three or four, and on
// the real page every question and answer draws with no missing glyph inside its box.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "content/texts/GameTexts.h"
#include "content/texts/TheoryQuestions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextScript.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "tests/support/TestWorld.h"

namespace cabbie::texts {
namespace {

using startup::Language;

const TextEntry* InTable(std::string_view key) {
    for (const TextEntry& e : TheoryTestTexts())
        if (e.key == key) return &e;
    return nullptr;
}

TEST(TheoryTestTexts, TheBankHas35QuestionsOfThreeOrFourAnswersWithOneRight) {
    const auto bank = TheoryQuestions();
    EXPECT_EQ(bank.size(), 35u);
    std::set<std::string_view> keys;
    for (const TheoryQuestion& q : bank) {
        EXPECT_TRUE(keys.insert(q.key).second) << "twice in the bank: " << q.key;
        EXPECT_GE(q.answers, 3) << q.key;
        EXPECT_LE(q.answers, 4) << q.key;
        EXPECT_GE(q.right, 0) << q.key;
        EXPECT_LT(q.right, q.answers) << q.key;
    }
}

TEST(TheoryTestTexts, EveryQuestionAndAnswerIsWrittenInAll13Languages) {
    std::set<std::string> used;
    for (const TheoryQuestion& q : TheoryQuestions()) {
        std::vector<std::string> keys{std::string(q.key)};
        for (int a = 0; a < q.answers; ++a) keys.push_back(AnswerKey(q, a));
        for (const std::string& key : keys) {
            used.insert(key);
            const TextEntry* e = InTable(key);
            ASSERT_NE(e, nullptr) << key << " is not in the theory test's table";
            for (Language l : startup::kAllLanguages)
                EXPECT_FALSE(e->Written(l).empty()) << key << " in language " << startup::IndexOf(l);
        }
        // Two answers of one question never read the same.
        for (Language l : startup::kAllLanguages) {
            std::set<std::string_view> answers;
            for (int a = 0; a < q.answers; ++a)
                EXPECT_TRUE(answers.insert(InTable(AnswerKey(q, a))->Written(l)).second)
                    << q.key << " answer " << a << " in language " << startup::IndexOf(l);
        }
    }
    // No question or answer in the table that the bank does not ask.
    for (const TextEntry& e : TheoryTestTexts())
        if (std::string_view(e.key).starts_with("test.q")) {
            EXPECT_TRUE(used.contains(std::string(e.key))) << e.key;
        }
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\n' || c == 0x3000; }

class TheoryTestFit : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        GameTexts().SetLanguage(GetParam());
        world.engine().EnsureModule<UiModule>().SetScreenSize({1920.0f, 1080.0f});
        RegisterGameScenes(world.engine().Scenes());
    }
    testkit::TestWorld world;
};

// Each question card shown alone on the test page: its question and every answer stay inside
// their boxes, in width and height, break only between words and miss no glyph.
TEST_P(TheoryTestFit, EveryQuestionCardInThisLanguage) {
    SceneManager::LoadScene(menu::kMenuScene);
    world.Frames(2);
    GameObject* canvas = GameObject::Find("MenuCanvas");
    ASSERT_NE(canvas, nullptr);
    Transform* pageAt = canvas->transform().Find("TheoryTestPage");
    ASSERT_NE(pageAt, nullptr);
    pageAt->gameObject().SetActive(true);
    for (int q = 0; q < static_cast<int>(TheoryQuestions().size()); ++q) {
        Transform* cardAt = pageAt->Find("Questions/Question" + std::to_string(q));
        ASSERT_NE(cardAt, nullptr) << q;
        GameObject* card = &cardAt->gameObject();
        card->SetActive(true);
        world.engine().EnsureModule<UiModule>().Layout();
        int labels = 0;
        for (Text* t : card->GetComponentsInChildren<Text>()) {
            ++labels;
            const std::string where = "question " + std::to_string(q) + " " + t->gameObject().name() + ": \"" + t->text + "\"";
            ASSERT_FALSE(t->text.empty()) << where;
            const float width = t->GetComponent<RectTransform>()->screenRect().size().x;
            EXPECT_TRUE(t->layout().fits) << where;
            EXPECT_EQ(t->layout().missingGlyphs, 0) << where;
            const std::u32string cps = text::DecodeUtf8(t->text);
            for (const text::TextLine& line : t->layout().lines) {
                EXPECT_LE(line.width, width + 1.0f) << where;
                if (line.end > 0 && line.end < cps.size()) {
                    EXPECT_TRUE(IsSpace(cps[line.end]) || IsSpace(cps[line.end - 1]) || text::IsCjkBreakable(cps[line.end]) ||
                                text::IsCjkBreakable(cps[line.end - 1]))
                        << where << " breaks inside a word";
                }
            }
        }
        EXPECT_EQ(labels, 1 + TheoryQuestions()[static_cast<std::size_t>(q)].answers) << q;
        card->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(GameLanguages, TheoryTestFit, ::testing::ValuesIn(startup::kAllLanguages),
                         [](const auto& info) { return std::string(startup::ServiceCode(info.param)).substr(0, 2); });

}  // namespace
}  // namespace cabbie::texts
