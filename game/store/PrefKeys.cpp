/*
 * Builds the store's numbered keys by joining literal prefixes with decimal numbers. The plain
 * families need a single Join, while the upgrade keys are put together from UpgradeName and
 * UpgradeBar, so the bar, bought and level keys of one part share a stem. Nothing here reads or
 * writes the store; changing a literal makes values saved under the old key unreachable through
 * the new one.
 */
#include "game/store/PrefKeys.h"

namespace cabbie::PrefKeys {

namespace {
std::string Join(std::string_view prefix, int a) { return std::string(prefix) + std::to_string(a); }
std::string Join(std::string_view prefix, int a, std::string_view middle, int b) {
    return Join(prefix, a) + std::string(middle) + std::to_string(b);
}
// The two numbers run together with nothing between them: Paint(1, 2) gives "Paint12".
std::string Join(std::string_view prefix, int a, int b) { return Join(prefix, a) + std::to_string(b); }
}  // namespace

std::string Unlock(int car) { return Join("Unlock", car); }
std::string Counter(int car) { return Join("Counter", car); }
std::string CarCardsCounter(int car, int card) { return Join("CarCardsCounter", car, card); }
std::string Paint(int car, int paint) { return Join("Paint", car, paint); }
std::string PaintApplied(int car) { return Join("PaintApplied", car); }
std::string RimColor(int car, int colour) { return Join("RimColor", car, colour); }
std::string RimColorApplied(int car) { return Join("RimColorApplied", car); }
std::string WindowColor(int car, int colour) { return Join("WindowColor", car, colour); }
std::string WindowColorApplied(int car) { return Join("WindowColorApplied", car); }
std::string NmPCar(int car) { return Join("NmPCar", car); }
// Car 4 with design 2 gives "Car4NumberP2".
std::string CarNumberP(int car, int design) { return Join("Car", car, "NumberP", design); }
std::string NpFontC(int design) { return Join("NpFontC", design); }
std::string FSCar(int car) { return Join("FSCar", car); }
std::string RSCar(int car) { return Join("RSCar", car); }
std::string SCCar(int car) { return Join("SCCar", car); }
std::string CrossPromo(int button) { return Join("CrossPromo", button); }

std::string_view UpgradeName(Upgrade part) {
    switch (part) {
        case Upgrade::Engine: return "Engine";
        case Upgrade::Brake: return "Brake";
        case Upgrade::Exhaust: return "Exhaust";
        case Upgrade::AirIntake: return "AirIntake";
    }
    // Reached only by a value outside the four enumerators, such as a cast integer, which then
    // shares the Engine keys.
    return "Engine";
}

std::string UpgradeInstalled(Upgrade part, int car) {
    return "Crnt" + std::string(UpgradeName(part)) + Join("Car", car);
}
std::string UpgradeBar(Upgrade part, int car) { return Join(std::string(UpgradeName(part)) + "DbCar", car); }
// Extends the bar key: Engine, car 2, level 3 gives "EngineDbCar2EngineNo3". UpgradeLevelBar
// differs only in using "Nom" for "No".
std::string UpgradeBought(Upgrade part, int car, int level) {
    return UpgradeBar(part, car) + Join(std::string(UpgradeName(part)) + "No", level);
}
std::string UpgradeLevelBar(Upgrade part, int car, int level) {
    return UpgradeBar(part, car) + Join(std::string(UpgradeName(part)) + "Nom", level);
}

}  // namespace cabbie::PrefKeys
