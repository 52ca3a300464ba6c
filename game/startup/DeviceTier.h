#pragma once
// The device's tier, from its memory size, chosen again on every launch (the same device
// always lands on the same tier), and the internal render scale that goes with the memory.
#include <string_view>

namespace cabbie::startup {

enum class DeviceTier { Low = 0, Medium = 1, High = 2 };

// 4501 MB and up high, 2201 to 4499 MB medium; 2200 MB and below low, and so is a device
// reporting exactly 4500 MB (a size a family of weak devices reports).
DeviceTier TierForMemory(int memoryMb);

// The 3D picture of a device with at most 2048 MB is drawn at 1/1.5 of the screen's pixels
// per side, of any other at 1/1.25; the window and display mode stay as the player has them.
float ResolutionDivisor(int memoryMb);
// A reference size in pixels divided by the divisor, whole pixels kept.
int ScaledResolution(int referencePixels, int memoryMb);

// "SystemMemory" = the tier; "LowerDvc" = 1 on a low tier (never cleared once set).
void StoreDeviceTier(DeviceTier tier);
// "SystemMemory" as stored; a value outside 0..2 reads as the high tier, the one a store
// that never ran the start-up has.
DeviceTier StoredDeviceTier();

}  // namespace cabbie::startup
