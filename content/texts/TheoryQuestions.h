#pragma once
// The bank of the theory test: each question is a text key with its answers, one of them right.
// The texts are in the theory test's table (TheoryTestTexts); the answers' keys follow the
// question's, "test.q0.a0", "test.q0.a1" ...
#include <span>
#include <string>
#include <string_view>

namespace cabbie::texts {

struct TheoryQuestion {
    std::string_view key;  // the question's text key
    int answers = 3;       // 3 or 4
    int right = 0;         // the right answer, 0..answers-1
};

std::span<const TheoryQuestion> TheoryQuestions();
std::string AnswerKey(const TheoryQuestion& question, int answer);

}  // namespace cabbie::texts
