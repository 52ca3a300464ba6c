/*
 * Sorts devices into three tiers by memory and keeps the result in the preferences for
 * StoredDeviceTier to read back. The render scale has its own limit of 2048 MB and does not follow
 * the tiers: a device with 2100 MB is in the low tier, yet its divisor is 1.25.
 */
#include "game/startup/DeviceTier.h"

#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

DeviceTier TierForMemory(int memoryMb) {
    if (memoryMb == 4500 || memoryMb <= 2200) return DeviceTier::Low;
    return memoryMb >= 4501 ? DeviceTier::High : DeviceTier::Medium;
}

float ResolutionDivisor(int memoryMb) { return memoryMb <= 2048 ? 1.5f : 1.25f; }

int ScaledResolution(int referencePixels, int memoryMb) {
    // The cast drops the fraction: 1000 pixels at 2048 MB give 666.
    return static_cast<int>(static_cast<float>(referencePixels) / ResolutionDivisor(memoryMb));
}

void StoreDeviceTier(DeviceTier tier) {
    Prefs::SetInt(PrefKeys::SystemMemory, static_cast<int>(tier));
    if (tier == DeviceTier::Low) Prefs::SetInt(PrefKeys::LowerDvc, 1);
}

DeviceTier StoredDeviceTier() {
    const int stored = Prefs::GetInt(PrefKeys::SystemMemory, static_cast<int>(DeviceTier::High));
    const int index = ClampIndex(stored, 3, PrefKeys::SystemMemory);
    // A value that ClampIndex had to change is replaced by High, not by the nearest tier.
    return static_cast<DeviceTier>(index == stored ? index : static_cast<int>(DeviceTier::High));
}

}  // namespace cabbie::startup
