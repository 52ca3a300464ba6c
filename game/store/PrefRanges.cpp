/*
 * Decides whether a stored setting fits its key and, if not, works out the value that replaces it.
 * Build fills one table on first use: exact keys go in a hash map, numbered keys in a list of
 * patterns, and both carry a Rule. Find tries the map, then parses the key against the patterns in
 * order. Repair takes the Rule, rounds or rejects a fraction, applies the range and casts back to
 * the rule's type. An empty answer from Repair means either that nothing has to change or that the
 * key is unknown; Knows tells the two apart.
 */
#include "game/store/PrefRanges.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

namespace {

// INT_MAX is exact in a double, so an amount clamped to it still casts to int32 without overflow:
// a stored 3e9 becomes 2147483647.
constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr double kHuge = std::numeric_limits<float>::max();

enum class Out {
    Nearest,  // clamp into the range: levels, counters, flags, amounts
    Default,  // the key's default: choices among unordered things (modes, cars, languages)
};

// The defaults describe a 0-or-1 integer. The helpers below fill the fields by position, so
// reordering the fields means editing those initialisers too. Apart from the type, a String rule
// uses only validText.
struct Rule {
    StoredType type = StoredType::Int;
    double lowest = 0, highest = 1;  // numbers only, both ends included
    Out out = Out::Nearest;
    double absent = 0;               // the default of a number key
    bool (*validText)(std::string_view) = nullptr;  // strings: nullptr = any text
};

constexpr Rule Flag() { return {}; }
constexpr Rule Ints(double lowest, double highest) { return {StoredType::Int, lowest, highest, Out::Nearest, 0}; }
// `count` is the number of choices, so the last valid one is count - 1: Choice(5) accepts 0 to 4,
// and a stored 5 becomes 0, not 4.
constexpr Rule Choice(int count) { return {StoredType::Int, 0, double(count - 1), Out::Default, 0}; }
constexpr Rule Amount() { return Ints(0, kIntMax); }
constexpr Rule Floats(double lowest, double highest, double absent = 0) {
    return {StoredType::Float, lowest, highest, Out::Nearest, absent};
}
constexpr Rule Text() { return {StoredType::String}; }

// Accepts the empty string too, because that is what Repair answers in place of bad text;
// otherwise a repaired value would fail again on the next pass. Six digits in either case:
// "1a2B3c" passes, "#1a2B3c" does not.
bool IsColourHex(std::string_view s) {
    return s.empty() || (s.size() == 6 && std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
}

// A key family: a literal head, a number, an optional literal middle and an optional second
// number ("Paint" + car + paint, "Car" + car + "NumberP" + design).
struct Family {
    std::string head;
    int firstCount;
    std::string middle;
    int secondCount;  // 0: no second number
    Rule rule;
};

// Reads a decimal number with no leading zeros from the front of `rest`. A number followed
// straight by another one (car then paint) is one digit: cars are 0-9.
std::optional<int> TakeNumber(std::string_view& rest, bool oneDigit) {
    std::size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    if (digits == 0) return std::nullopt;
    // Cuts to one digit before the leading-zero test, so that car 0 can be followed by a paint:
    // "05" gives 0 here and leaves "5" for the next call.
    if (oneDigit) digits = 1;
    // A padded number is refused so that a key has a single spelling: "7" is read, "07" is not.
    if (digits > 1 && rest[0] == '0') return std::nullopt;
    int n = 0;
    const auto [p, ec] = std::from_chars(rest.data(), rest.data() + digits, n);
    // A run of digits too long for an int ends here instead of matching with a wrong number.
    if (ec != std::errc()) return std::nullopt;
    rest.remove_prefix(digits);
    return n;
}

// Consumes the key from left to right and needs every part to fit. With the head "Paint",
// "Paint311" is car 3, paint 11; "Paint312" fails because paints stop at 11, and "PaintApplied3"
// fails because no digit follows the head.
bool Matches(const Family& f, std::string_view key) {
    if (!key.starts_with(f.head)) return false;
    key.remove_prefix(f.head.size());
    const auto a = TakeNumber(key, f.middle.empty() && f.secondCount > 0);
    if (!a || *a >= f.firstCount) return false;
    if (!f.middle.empty()) {
        if (!key.starts_with(f.middle)) return false;
        key.remove_prefix(f.middle.size());
    }
    if (f.secondCount > 0) {
        const auto b = TakeNumber(key, false);
        if (!b || *b >= f.secondCount) return false;
    }
    return key.empty();
}

struct Catalogue {
    // The map holds views, not copies, so the key text must outlive the table.
    std::unordered_map<std::string_view, Rule> fixed;
    std::vector<Family> families;
};

Catalogue Build() {
    namespace K = PrefKeys;
    using R = PrefRanges;
    Catalogue c;
    const int lastLevel = PlayerPrefManager::kLastLevel;
    // The achievement keys are added afterwards with emplace, which leaves an entry alone if its
    // key is already in this list.
    c.fixed = {
        {K::Cash, Amount()},
        {K::Mode, Choice(5)},
        {K::Level, Ints(0, 40)},  // 40 once the last Job level was left with Next
        {K::LevelStunt, Ints(0, 20)},
        {K::LevelDoneCareer, Ints(0, lastLevel)},
        {K::LevelDoneJob, Ints(0, lastLevel)},
        {K::LevelDoneStunt, Ints(0, lastLevel)},
        {K::CarSpawnCounter, Ints(0, 14)},
        {K::LevelCounterFreeMode, Ints(0, 14)},
        {K::RankCounter, Amount()},
        {K::RankThreshold, Amount()},
        {K::Rank, Amount()},
        {K::HitAchievement, Ints(0, 3)},
        {K::TotalDistance, Floats(0, kHuge)},
        {K::Unlock2ndCarRun, Flag()},
        {K::SetCamera, Choice(4)},  // chase, top, first-person, wheel
        {K::HandTutorial, Ints(0, 3)},
        {K::MapTutorial, Flag()},
        {K::TimerTutorial, Flag()},
        {K::ControlsTutorial, Flag()},
        {K::HandOnNext, Flag()},
        {K::MysteryBoxHand, Amount()},
        {K::OpenWrldTut, Flag()},
        {K::ModesPanelOn, Flag()},
        {K::JobModeUnLock, Flag()},
        {K::FreeModeUnLock, Flag()},
        {K::OpenModeUnLock, Flag()},
        {K::StuntModeUnLock, Flag()},
        {K::DrivingTest, Choice(3)},
        {K::NextLevelLic, Ints(0, 40)},
        {K::Avatar, Choice(5)},
        {K::NameOfPlayer, Text()},
        {K::CheckTestForAchievement, Amount()},
        {K::UnlockCar, Ints(0, R::kCars - 1)},
        {K::UnlockAllCars, Flag()},
        {K::Car, Choice(R::kCars)},
        {K::CheckTemporary, Flag()},
        {K::ShowUnlockCarMsg, Choice(3)},
        {K::VideoWatchedPaint, Flag()},
        {K::NPTextDB, Text()},
        {K::FirstNmPDB, Flag()},
        {K::FirstSusDB, Flag()},
        {K::EnvironmentLighting, Flag()},  // 0 clear, 1 rain
        {K::WeatherLock, Flag()},
        {K::RewardBoxes, Amount()},
        {K::DailyReward, Ints(0, PlayerPrefManager::kLastDailyReward)},
        {K::PlayerDate, Text()},
        {K::FTime, Flag()},
        {K::FreeW1, Flag()},
        {K::Watchdb, Ints(0, 2)},
        {K::RewardWacthedFreeCoins, Choice(4)},
        {K::VideoSavedDate, Text()},
        {K::SavedDate, Text()},
        {K::RewardAvailabe, Flag()},
        {K::Controls, Choice(5)},
        {K::ControlSet, Flag()},
        {K::CntrlDB, Choice(3)},
        {K::Sound, Flag()},
        {K::Vibration, Flag()},
        {K::Graphics, Choice(3)},
        {K::SystemMemory, Ints(0, 2)},
        {K::LowerDvc, Flag()},
        {K::TallyhubDB, Flag()},
        {K::ExceptionalDevice, Flag()},
        {K::CheckOnceDB1, Flag()},
        {K::PServicesDB, Flag()},
        {K::Npa, Flag()},
        {K::LanguageSet, Choice(R::kLanguages)},
        {K::LanguageSetOnce, Flag()},
        {K::LanguageCounter, Amount()},
        {K::SetCounter, Amount()},
        {K::CountrySet, Flag()},
        {K::SelectedCountry, Choice(R::kCountries)},
        {K::PlyrCountryDB, Text()},
        {K::GameRated, Flag()},
        {K::AdScreenShow, Flag()},
    };
    // Achievements: 0 not earned, 1 earned and waiting, 2 claimed.
    for (K::Key k : {K::Career2Cleared, K::Career5Cleared, K::ClearCareerMode, K::Job3Cleared, K::Job8Cleared,
                  K::ClearJobMode, K::Stunt5Cleared, K::ClearStuntMode, K::ThreeLevelsWithOutHit,
                  K::ThreeRidesInFreeMode, K::DrivenFor50Miles, K::DrivenFor100Miles, K::Test2Cleared,
                  K::Test5Cleared, K::UnlockAllCarsAchievement, K::UnlockAtlesCab, K::UnlockRoadStarCab})
        c.fixed.emplace(k, Ints(0, 2));

    auto family = [&](std::string head, int first, std::string middle, int second, Rule rule) {
        c.families.push_back({std::move(head), first, std::move(middle), second, rule});
    };
    const int cars = R::kCars;
    family("Unlock", cars, "", 0, Flag());
    // Both ends count: 5 is a valid total of cards, while the card numbers in the next family stop
    // at 4.
    family("Counter", cars, "", 0, Ints(0, R::kCardsPerCar));
    family("CarCardsCounter", cars, "", R::kCardsPerCar, Flag());
    family("Paint", cars, "", R::kPaints, Flag());
    family("PaintApplied", cars, "", 0, Choice(R::kPaints));
    family("RimColor", cars, "", R::kRimColours, Flag());
    family("RimColorApplied", cars, "", 0, Choice(R::kRimColours));
    family("WindowColor", cars, "", R::kWindowColours, Flag());
    family("WindowColorApplied", cars, "", 0, Choice(R::kWindowColours));
    family("NmPCar", cars, "", 0, Choice(R::kPlateDesigns));
    family("Car", cars, "NumberP", R::kPlateDesigns, Flag());
    family("NpFontC", R::kPlateDesigns, "", 0, {StoredType::String, 0, 0, Out::Default, 0, IsColourHex});
    // Suspension distances (m) and camber (degrees), with the garage's first-visit values.
    family("FSCar", cars, "", 0, Floats(0, kHuge, 0.1));
    family("RSCar", cars, "", 0, Floats(0, kHuge, 0.1));
    family("SCCar", cars, "", 0, Floats(-kHuge, kHuge, 3.0));
    family("CrossPromo", R::kCrossPromos, "", 0, Flag());
    for (auto part : {K::Upgrade::Engine, K::Upgrade::Brake, K::Upgrade::Exhaust, K::Upgrade::AirIntake}) {
        const std::string name(K::UpgradeName(part));
        family("Crnt" + name + "Car", cars, "", 0, Ints(0, R::kUpgradeTiers - 1));
        family(name + "DbCar", cars, "", 0, Floats(0, 1));  // bar value of the installed tier
        // This pattern and its two neighbours share a head and differ in what follows the car
        // number. A "Nom" key also begins with the "No" middle, but the m is not a digit, so this
        // pattern fails and the search goes on to the next.
        family(name + "DbCar", cars, name + "No", R::kUpgradeTiers, Flag());
        family(name + "DbCar", cars, name + "Nom", R::kUpgradeTiers, Floats(0, 1));
    }
    return c;
}

// Built on the first call and not changed after, so the pointers that Find hands out stay valid.
const Catalogue& Rules() {
    static const Catalogue catalogue = Build();
    return catalogue;
}

// The first matching family wins, so a new family whose keys overlap an earlier one would be
// hidden by it. Null means the key is in neither table.
const Rule* Find(std::string_view key) {
    const Catalogue& c = Rules();
    if (const auto it = c.fixed.find(key); it != c.fixed.end()) return &it->second;
    for (const auto& f : c.families)
        if (Matches(f, key)) return &f.rule;
    return nullptr;
}

std::optional<double> AsNumber(const StoredValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (const auto* f = std::get_if<float>(&v)) return *f;
    return std::nullopt;
}

// For Int, `n` must already be whole and in range: the cast drops a fraction and is undefined
// beyond int32.
StoredValue OfType(StoredType type, double n) {
    if (type == StoredType::Int) return static_cast<std::int32_t>(n);
    return static_cast<float>(n);
}

}  // namespace

const PrefRanges& PrefRanges::Catalogue() {
    static const PrefRanges rules;
    return rules;
}

bool PrefRanges::Knows(std::string_view key) const { return Find(key) != nullptr; }

// Level (0 to 40) shows the paths: 41 becomes 40, 2.5 becomes 3 and NaN becomes 0. For Mode (0 to
// 4), 2.5 and 7 both become 0.
std::optional<StoredValue> PrefRanges::Repair(std::string_view key, const StoredValue& stored) const {
    const Rule* rule = Find(key);
    if (!rule) return std::nullopt;
    if (rule->type == StoredType::String) {
        const auto* s = std::get_if<std::string>(&stored);
        if (s && (!rule->validText || rule->validText(*s))) return std::nullopt;
        return StoredValue(std::string());
    }
    const auto absent = OfType(rule->type, rule->absent);
    const auto n = AsNumber(stored);
    // Text, or a real that is no number: nothing near it makes sense.
    if (!n || !std::isfinite(*n)) return absent;
    double value = *n;
    // Rounding comes before the range test, so 40.4 for a level ends as 40 and -0.3 as 0. A choice
    // has nothing in between, so a fraction there falls back to the default even inside the range.
    if (rule->type == StoredType::Int && value != std::floor(value)) {
        if (rule->out == Out::Default) return absent;
        value = std::round(value);
    }
    if (value < rule->lowest || value > rule->highest)
        value = rule->out == Out::Nearest ? std::clamp(value, rule->lowest, rule->highest) : rule->absent;
    const auto repaired = OfType(rule->type, value);
    // Variants are equal only if they hold the same type, so an int 1 under a float key still
    // differs from 1.0 and is rewritten.
    if (repaired == stored) return std::nullopt;
    return repaired;
}

}  // namespace cabbie
