#pragma once
// What the game knows of the device it runs on, read once at start: the readings SDL gives
// (memory, languages, platform, touch, whether it is a large-screen device with a keyboard),
// each of which the settings file's [device_profile] table may override to play as another
// device would. The device's input class, "CntrlDB", follows from it on every launch.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DeviceInfo.h"

namespace cabbie {

class SettingValues;
class SettingsSchema;

struct DeviceProfile {
    static constexpr std::string_view kTable = "device_profile";

    // "CntrlDB": how the player can steer on this device.
    enum class ControlClass { Touch = 0, LargeScreenWithKeyboard = 1, LargeScreenWithoutKeyboard = 2 };

    int memoryMb = 0;          // system memory, MB
    std::string language;      // the preferred language ("en"); empty when the system names none
    std::string model;         // the device model ("PC" on desktops)
    std::string operatingSystem;  // the system's own description ("Android OS 11 / API-30 (...)")
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool keyboard = false;     // a physical keyboard is attached
    bool largeScreen = false;  // a desktop, Chrome OS, a television: the pointer is shown
    bool touchScreen = false;
    bool storeServices = false;  // the platform's store (adverts, review) answers; none on desktops
    bool network = false;        // a network other than loopback is up
    // Whether the picture is drawn on the CPU; unset: as the GL renderer found it. Set, it
    // plays a GPU's tiers on a software rasteriser (or the reverse) to see or test them.
    std::optional<bool> softwareRenderer;

    // The readings of the machine the game runs on.
    static DeviceProfile Read();
    static DeviceProfile From(const DeviceInfo& info, bool network);
    // Adds the [device_profile] table: one optional override per field.
    static void AddTo(SettingsSchema& schema);
    // Takes each override the settings file sets.
    void Override(const SettingValues& values);
    // One override from the command line (`--device memory_mb=2000`), named as in the
    // settings file ("memory" also names memory_mb). Returns why it cannot be taken (an
    // unknown key, a value of the wrong kind or out of range), else empty.
    std::string Set(std::string_view key, std::string_view value);

    // A large-screen device is driven with its keyboard when it has one, else with the
    // pointer; everything else is a touch device.
    ControlClass controlClass() const;
    // Writes "CntrlDB"; the game does so on every launch, before the menu reads it.
    void StoreControlClass() const;
};

}  // namespace cabbie
