#pragma once
// The range of every key in the catalogue (PrefKeys.h): its type, the values the game's code
// is written for, and what an out-of-range value becomes. The store applies these rules to
// every value it loads (engine/store/ValueRules.h): a value outside its range becomes the
// nearest valid one where "nearest" means something (a level, a counter, a flag), else the
// key's default (a mode, a car, a language); a number of the wrong type is converted when it
// is whole, otherwise treated as out of range.
#include <optional>
#include <string_view>

#include "engine/store/ValueRules.h"

namespace cabbie {

class PrefRanges final : public ValueRules {
public:
    // The rules of the whole catalogue; immutable, shared by every store of the run.
    static const PrefRanges& Catalogue();

    bool Knows(std::string_view key) const override;
    std::optional<StoredValue> Repair(std::string_view key, const StoredValue& stored) const override;

    // Sizes of the garage's lists that customisation keys index.
    static constexpr int kCars = 10;
    static constexpr int kPaints = 12;          // paints per car
    static constexpr int kWindowColours = 12;   // shared by every car
    static constexpr int kRimColours = 12;      // shared by every car
    static constexpr int kPlateDesigns = 12;
    static constexpr int kUpgradeTiers = 12;    // 0 stock to 11
    static constexpr int kCardsPerCar = 5;
    static constexpr int kLanguages = 13;
    static constexpr int kCountries = 12;
    static constexpr int kCrossPromos = 3;
};

}  // namespace cabbie
