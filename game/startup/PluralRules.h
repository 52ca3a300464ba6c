#pragma once
// Which plural form a whole number takes in each game language, by the CLDR cardinal rules
// for integers: Russian has one / few / many, Arabic zero / one / two / few / many / other,
// French and Portuguese count 0 as singular, Hindi too, and Chinese, Indonesian, Japanese and
// Korean have one form for every number.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/startup/Language.h"

namespace cabbie::startup {

enum class PluralCategory : std::uint8_t { Zero, One, Two, Few, Many, Other };

PluralCategory PluralOf(Language l, std::int64_t n);

// Every category a whole number can take in `l` (a template's plural must cover them all,
// or say "other" for the ones that read alike).
std::span<const PluralCategory> CategoriesOf(Language l);

std::string_view NameOf(PluralCategory c);
std::optional<PluralCategory> CategoryNamed(std::string_view name);

}  // namespace cabbie::startup
