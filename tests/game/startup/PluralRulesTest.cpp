#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/startup/PluralRules.h"

namespace cabbie::startup {
namespace {

using enum PluralCategory;

struct Case {
    Language language;
    std::int64_t n;
    PluralCategory expected;
};

// Forms a speaker of each language would use with the number.
const Case kCases[] = {
    // Russian: 1 монета, 2 монеты, 5 монет, 11 монет, 21 монета, 22 монеты, 111 монет.
    {Language::Russian, 0, Many},    {Language::Russian, 1, One},    {Language::Russian, 2, Few},
    {Language::Russian, 4, Few},     {Language::Russian, 5, Many},   {Language::Russian, 11, Many},
    {Language::Russian, 12, Many},   {Language::Russian, 14, Many},  {Language::Russian, 21, One},
    {Language::Russian, 22, Few},    {Language::Russian, 101, One},  {Language::Russian, 111, Many},
    {Language::Russian, 112, Many},  {Language::Russian, 1001, One}, {Language::Russian, -1, One},
    // Arabic: zero, one, two, 3-10 few, 11-99 many, then other for the hundreds' 0-2.
    {Language::Arabic, 0, Zero},     {Language::Arabic, 1, One},     {Language::Arabic, 2, Two},
    {Language::Arabic, 3, Few},      {Language::Arabic, 10, Few},    {Language::Arabic, 11, Many},
    {Language::Arabic, 99, Many},    {Language::Arabic, 100, Other}, {Language::Arabic, 101, Other},
    {Language::Arabic, 102, Other},  {Language::Arabic, 103, Few},   {Language::Arabic, 111, Many},
    {Language::Arabic, 1000, Other},
    // Japanese, Chinese, Korean and Indonesian do not inflect for number.
    {Language::Japanese, 0, Other},  {Language::Japanese, 1, Other}, {Language::Japanese, 2, Other},
    {Language::Chinese, 1, Other},   {Language::Korean, 1, Other},   {Language::Indonesian, 1, Other},
    // French and Portuguese count zero as singular; whole millions take "de".
    {Language::French, 0, One},      {Language::French, 1, One},     {Language::French, 2, Other},
    {Language::French, 1000, Other}, {Language::French, 1000000, Many}, {Language::French, 1500000, Other},
    {Language::Portuguese, 0, One},  {Language::Portuguese, 1, One}, {Language::Portuguese, 2, Other},
    // Hindi: 0 and 1 are singular.
    {Language::Hindi, 0, One},       {Language::Hindi, 1, One},      {Language::Hindi, 2, Other},
    // English and German: only 1 is singular.
    {Language::English, 0, Other},   {Language::English, 1, One},    {Language::English, 2, Other},
    {Language::German, 1, One},      {Language::German, 0, Other},
    {Language::Spanish, 1, One},     {Language::Spanish, 0, Other},  {Language::Spanish, 2000000, Many},
    {Language::Italian, 1, One},     {Language::Italian, 11, Other},
};

TEST(PluralRulesTest, EachLanguagePicksItsOwnForm) {
    for (const Case& c : kCases)
        EXPECT_EQ(PluralOf(c.language, c.n), c.expected)
            << "language " << static_cast<int>(c.language) << ", n = " << c.n;
}

TEST(PluralRulesTest, EveryNumberFallsInACategoryItsLanguageLists) {
    std::vector<std::int64_t> numbers;
    for (std::int64_t n = 0; n <= 1200; ++n) numbers.push_back(n);
    for (std::int64_t n : {1000000LL, 2000000LL, 1000001LL, 123456789LL}) numbers.push_back(n);
    for (Language l : kAllLanguages) {
        const auto listed = CategoriesOf(l);
        std::vector<bool> seen(listed.size(), false);
        for (std::int64_t n : numbers) {
            const auto it = std::find(listed.begin(), listed.end(), PluralOf(l, n));
            ASSERT_NE(it, listed.end()) << "language " << static_cast<int>(l) << ", n = " << n;
            seen[static_cast<std::size_t>(it - listed.begin())] = true;
        }
        // Every listed form but Russian's "other" (for fractions) is reached by a whole number.
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (!(l == Language::Russian && listed[i] == Other)) {
                EXPECT_TRUE(seen[i]) << "language " << static_cast<int>(l) << " never uses " << NameOf(listed[i]);
            }
    }
}

TEST(PluralRulesTest, CategoryNamesReadBack) {
    for (PluralCategory c : {Zero, One, Two, Few, Many, Other}) EXPECT_EQ(CategoryNamed(NameOf(c)), c);
    EXPECT_FALSE(CategoryNamed("several"));
}

}  // namespace
}  // namespace cabbie::startup
