/*
 * Patterns are parsed and filled with named values, and the resulting strings are compared
 * exactly. A slot takes a word, number or time; a plural slot picks a branch by exact value or by
 * the language's category, and "#" in that branch becomes the number grouped for the language.
 * Format also accepts a raw pattern and returns it unchanged when it does not parse. Number and
 * time formatting are tested on their own at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/startup/TextTemplate.h"

namespace cabbie::startup {
namespace {

struct FormatCase {
    Language language;
    const char* pattern;
    std::int64_t n;
    const char* expected;
};

// Each language lists its own categories. The Arabic branches for zero, one and two have no "#",
// so the number is not written there.
constexpr const char* kRussianCoins = "{coins, plural, one {# монета} few {# монеты} many {# монет} other {# монеты}}";
constexpr const char* kArabicCoins =
    "{coins, plural, zero {لا عملات} one {عملة واحدة} two {عملتان} few {# عملات} many {# عملة} other {# عملة}}";
constexpr const char* kFrenchCoins = "{coins, plural, one {# pièce} many {# de pièces} other {# pièces}}";

// Each row goes through category and grouping together. Russian 3000 ends in 0, so it takes "many"
// and becomes "3 000 монет" with a no-break space; 21 takes "one". French 1000000 takes "many",
// which brings in "de".
const FormatCase kFormatCases[] = {
    {Language::Russian, kRussianCoins, 1, "1 монета"},
    {Language::Russian, kRussianCoins, 2, "2 монеты"},
    {Language::Russian, kRussianCoins, 5, "5 монет"},
    {Language::Russian, kRussianCoins, 11, "11 монет"},
    {Language::Russian, kRussianCoins, 21, "21 монета"},
    {Language::Russian, kRussianCoins, 3000, "3\u00A0000 монет"},
    {Language::Arabic, kArabicCoins, 0, "لا عملات"},
    {Language::Arabic, kArabicCoins, 1, "عملة واحدة"},
    {Language::Arabic, kArabicCoins, 2, "عملتان"},
    {Language::Arabic, kArabicCoins, 3, "3 عملات"},
    {Language::Arabic, kArabicCoins, 11, "11 عملة"},
    {Language::Arabic, kArabicCoins, 100, "100 عملة"},
    {Language::Japanese, "{coins, plural, other {#コイン}}", 1, "1コイン"},
    {Language::Japanese, "{coins, plural, other {#コイン}}", 5, "5コイン"},
    {Language::French, kFrenchCoins, 0, "0 pièce"},
    {Language::French, kFrenchCoins, 1, "1 pièce"},
    {Language::French, kFrenchCoins, 2, "2 pièces"},
    {Language::French, kFrenchCoins, 1000000, "1\u202F000\u202F000 de pièces"},
    // Word order is the language's: the number where each language puts it.
    {Language::English, "Buy for {coins}", 3000, "Buy for 3,000"},
    {Language::Japanese, "{coins}で購入", 3000, "3,000で購入"},
    {Language::Russian, "Купить за {coins, plural, one {# монету} few {# монеты} many {# монет} other {# монеты}}", 21,
     "Купить за 21 монету"},
    // An exact branch wins over the category.
    {Language::English, "{coins, plural, =0 {No coins yet} one {# coin} other {# coins}}", 0, "No coins yet"},
    {Language::English, "{coins, plural, =0 {No coins yet} one {# coin} other {# coins}}", 1, "1 coin"},
    // A form the text leaves out reads as "other".
    {Language::Russian, "{coins, plural, one {# монета} other {# монет}}", 5, "5 монет"},
};

TEST(TextTemplateTest, FillsSlotsAndPicksPluralForms) {
    for (const FormatCase& c : kFormatCases)
        EXPECT_EQ(TextTemplate::Format(c.pattern, c.language, {NumberArg("coins", c.n)}), c.expected)
            << c.pattern << " with " << c.n;
}

TEST(TextTemplateTest, FillsWordsTimesAndSeveralSlots) {
    // Values are found by name, so their order here need not follow the pattern; the second
    // pattern also leaves the coins out.
    const TextArgs args = {WordArg("car", "Sprinter"), NumberArg("coins", 3000), TimeArg("time", 65)};
    EXPECT_EQ(TextTemplate::Format("{car} für {coins} Münzen, noch {time}", Language::German, args),
              "Sprinter für 3.000 Münzen, noch 1:05");
    EXPECT_EQ(TextTemplate::Format("{time}{car}", Language::Japanese, args), "1:05Sprinter");
    // A slot inside a plural branch is filled too.
    EXPECT_EQ(TextTemplate::Format("{coins, plural, other {# coins for the {car}}}", Language::English, args),
              "3,000 coins for the Sprinter");
}

// A plain slot with no value stays as written. A plural given a word has no number to choose by,
// so the whole block shrinks to its name in braces.
TEST(TextTemplateTest, AMissingValueShowsItsSlot) {
    EXPECT_EQ(TextTemplate::Format("Buy for {price}", Language::English, {}), "Buy for {price}");
    EXPECT_EQ(TextTemplate::Format("{n, plural, other {# coins}}", Language::English, {WordArg("n", "x")}), "{n}");
}

// Covers unclosed braces, an unknown category, a stray closing brace, an empty name, a kind other
// than plural, a plural with no branches, an exact branch without a number, and a space in a name.
// The values passed to Format would fit some of these slots, yet nothing may be filled in part.
TEST(TextTemplateTest, MalformedPatternsAreRefusedAndShownAsWritten) {
    for (const char* bad : {"Buy for {price", "{coins, plural, one {# coin}", "{n, plural, lots {x}}", "stray }",
                            "{}", "{n, select, a {x}}", "{n, plural, }", "{n, plural, one {x} other {y}",
                            "{n, plural, =x {y}}", "{a b}"}) {
        std::string error;
        EXPECT_FALSE(TextTemplate::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(TextTemplate::Format(bad, Language::English, {NumberArg("n", 1), NumberArg("price", 1)}), bad);
    }
}

TEST(TextTemplateTest, ListsItsSlotsAndPluralForms) {
    // Slots are listed in order of appearance, including "unit" inside a branch. Categories keep
    // the order in which the branches are written.
    const auto t = TextTemplate::Parse("{car} for {coins, plural, one {# coin of {unit}} few {#} other {# coins}}");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->SlotNames(), (std::vector<std::string>{"car", "coins", "unit"}));
    const auto plurals = t->Plurals();
    ASSERT_EQ(plurals.size(), 1u);
    EXPECT_EQ(plurals[0].slot, "coins");
    EXPECT_EQ(plurals[0].categories,
              (std::vector<PluralCategory>{PluralCategory::One, PluralCategory::Few, PluralCategory::Other}));
    EXPECT_TRUE(t->HasSlots());
    // Outside a plural "#" is an ordinary character, so this pattern has no slots.
    const auto plain = TextTemplate::Parse("Just words, # and all");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->HasSlots());
    EXPECT_EQ(plain->Format(Language::English, {}), "Just words, # and all");
}

struct NumberCase {
    Language language;
    std::int64_t n;
    const char* expected;
};

// Hindi groups the last three digits and then pairs: 1234567 becomes 12,34,567. Spanish leaves
// four digits whole and starts grouping at 10000. The smallest 64-bit value has no positive
// counterpart in the same type, so its digits cannot be had by simply negating it.
const NumberCase kNumberCases[] = {
    {Language::English, 0, "0"},
    {Language::English, 999, "999"},
    {Language::English, 1000, "1,000"},
    {Language::English, 1234567, "1,234,567"},
    {Language::English, -1234, "-1,234"},
    {Language::German, 1234567, "1.234.567"},
    {Language::French, 1234567, "1\u202F234\u202F567"},
    {Language::Russian, 1000, "1\u00A0000"},
    {Language::Hindi, 1234567, "12,34,567"},
    {Language::Hindi, 100000, "1,00,000"},
    {Language::Hindi, 1000, "1,000"},
    {Language::Spanish, 1000, "1000"},
    {Language::Spanish, 10000, "10.000"},
    {Language::Arabic, 3000, "3,000"},
    {Language::Japanese, 3000, "3,000"},
    {Language::English, std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
};

TEST(TextTemplateTest, GroupsDigitsTheLanguagesWay) {
    for (const NumberCase& c : kNumberCases)
        EXPECT_EQ(FormatNumber(c.language, c.n), c.expected) << static_cast<int>(c.language) << " " << c.n;
}

// Seconds always have two digits. Minutes are padded only once there is an hour before them: 3725
// = 3600 + 2 * 60 + 5 gives 1:02:05, while 65 gives 1:05. Negative times read as zero.
TEST(TextTemplateTest, WritesTimesAsMinutesAndSeconds) {
    EXPECT_EQ(FormatTime(0), "0:00");
    EXPECT_EQ(FormatTime(5), "0:05");
    EXPECT_EQ(FormatTime(65), "1:05");
    EXPECT_EQ(FormatTime(600), "10:00");
    EXPECT_EQ(FormatTime(3600), "1:00:00");
    EXPECT_EQ(FormatTime(3725), "1:02:05");
    EXPECT_EQ(FormatTime(-3), "0:00");
}

}  // namespace
}  // namespace cabbie::startup
