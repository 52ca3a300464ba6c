#pragma once
// Tables are indexed with values that come from the store or are derived from it; a bad
// value is clamped into the table and logged rather than read past its end.
#include <string_view>

namespace cabbie {

int ClampIndex(int value, int tableSize, std::string_view table);

}  // namespace cabbie
