/*
 * Picks the plural category of a whole number by language, lists the categories a language uses,
 * and turns categories into lower-case names and back. PluralOf and CategoriesOf switch over the
 * same languages, so a rule changed in one needs the matching change in the other: a category
 * PluralOf returns has to be in the list. The lists and names are constants, so the spans and
 * views handed out stay valid for the whole run.
 */
#include "game/startup/PluralRules.h"

#include <array>

namespace cabbie::startup {

namespace {
using enum PluralCategory;

constexpr std::array kOneOther = {One, Other};
constexpr std::array kOther = {Other};
constexpr std::array kSlavic = {One, Few, Many, Other};
constexpr std::array kArabic = {Zero, One, Two, Few, Many, Other};
// French, Italian, Portuguese and Spanish have a "many" form for whole millions
// ("1 000 000 de pièces").
constexpr std::array kRomance = {One, Many, Other};

// In the order of PluralCategory's enumerators: NameOf indexes with the enumerator's value and
// CategoryNamed casts the index back.
constexpr std::array<std::string_view, 6> kNames = {"zero", "one", "two", "few", "many", "other"};

// Zero is a multiple of a million too; without the first test, 0 in Italian or Spanish would read
// as Many.
bool IsMillions(std::uint64_t n) { return n != 0 && n % 1000000 == 0; }
}  // namespace

// The magnitude is taken in unsigned arithmetic because that of the smallest int64 does not fit a
// signed one.
PluralCategory PluralOf(Language l, std::int64_t signedN) {
    // The sign does not change the form ("-1 coin").
    const std::uint64_t n = signedN < 0 ? 0 - static_cast<std::uint64_t>(signedN) : static_cast<std::uint64_t>(signedN);
    const std::uint64_t mod10 = n % 10, mod100 = n % 100;
    switch (l) {
        case Language::English:
        case Language::German:
            return n == 1 ? One : Other;
        case Language::Italian:
        case Language::Spanish:
            if (n == 1) return One;
            return IsMillions(n) ? Many : Other;
        case Language::French:
        case Language::Portuguese:
            if (n <= 1) return One;
            return IsMillions(n) ? Many : Other;
        case Language::Hindi:
            return n <= 1 ? One : Other;
        case Language::Russian:
            // The teens are exceptions: 21 is One but 11 is Many, and 22 is Few but 12 is Many.
            if (mod10 == 1 && mod100 != 11) return One;
            if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14)) return Few;
            return Many;
        case Language::Arabic:
            if (n == 0) return Zero;
            if (n == 1) return One;
            if (n == 2) return Two;
            // 103 leaves 3 and is Few, 111 leaves 11 and is Many, while 100, 101 and 102 leave 0,
            // 1 and 2 and end at Other.
            if (mod100 >= 3 && mod100 <= 10) return Few;
            if (mod100 >= 11) return Many;
            return Other;
        case Language::Chinese:
        case Language::Indonesian:
        case Language::Japanese:
        case Language::Korean:
            return Other;
    }
    return Other;
}

std::span<const PluralCategory> CategoriesOf(Language l) {
    switch (l) {
        case Language::English:
        case Language::German:
        case Language::Hindi:
            return kOneOther;
        case Language::French:
        case Language::Italian:
        case Language::Portuguese:
        case Language::Spanish:
            return kRomance;
        case Language::Russian:
            return kSlavic;
        case Language::Arabic:
            return kArabic;
        case Language::Chinese:
        case Language::Indonesian:
        case Language::Japanese:
        case Language::Korean:
            return kOther;
    }
    return kOther;
}

std::string_view NameOf(PluralCategory c) { return kNames[static_cast<std::size_t>(c)]; }

std::optional<PluralCategory> CategoryNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<PluralCategory>(i);
    return std::nullopt;
}

}  // namespace cabbie::startup
