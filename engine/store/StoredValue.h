#pragma once
// One value of the progress store: a 32-bit integer, a 32-bit float or a string.
#include <cstdint>
#include <string>
#include <variant>

namespace cabbie {

using StoredValue = std::variant<std::int32_t, float, std::string>;

// Type tags as written to the progress file; their numbers are part of the file format.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

inline StoredType TypeOf(const StoredValue& v) { return static_cast<StoredType>(v.index()); }

}  // namespace cabbie
