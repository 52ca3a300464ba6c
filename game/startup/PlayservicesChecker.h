#pragma once
// Decides once per installation whether this device may show adverts at all ("PServicesDB")
// and whether it is one of the models known to struggle ("ExceptionalDevice"): the store
// services' presence and the API level in the system's description, half a second after it
// starts, on Android devices (others keep what is stored). "CheckOnceDB1" keeps it from
// running again once it has decided.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace cabbie::startup {

class PlayservicesChecker : public Component {
public:
    bool serviceavlbl = false;  // the platform's store services answer
    int ApiLvl = 0;             // the API level read from the system's description
    std::vector<std::string> deviceModel;  // problem models, lower case (scene data)

    void Awake() override;
    void Start() override;

    // The whole number the three characters after the first "-" of `description` begin
    // with ("... API-29 ..." gives 29); nothing when there is none.
    static std::optional<int> ApiLevelOf(std::string_view description);
    // Whether `model` (any case) shares at least 4 same-position characters with an entry.
    bool MatchesProblemModel(std::string_view model) const;

private:
    void DelaySet();
    int memoryMb_ = 0;
    std::string model_;
};

}  // namespace cabbie::startup
