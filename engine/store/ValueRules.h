#pragma once
// What values a saved key may hold. The engine's store knows no keys; the game hands it its
// catalogue as rules, and the store applies them to every value it loads, so a damaged or
// hand-edited save can never feed the game a value outside what its code was written for.
#include <optional>
#include <string_view>

#include "engine/store/StoredValue.h"

namespace cabbie {

class ValueRules {
public:
    virtual ~ValueRules() = default;
    // True when the rules have a type and range for `key`.
    virtual bool Knows(std::string_view key) const = 0;
    // The value `key` must hold instead of `stored`, or nothing when `stored` is of the key's
    // type and inside its range. `stored` may be of another type than the key's.
    virtual std::optional<StoredValue> Repair(std::string_view key, const StoredValue& stored) const = 0;
};

}  // namespace cabbie
