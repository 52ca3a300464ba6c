#pragma once
// What the game learns about the machine it runs on: memory size, platform kind, model and
// operating-system description, the preferred languages, the kind of screen and whether a
// keyboard or touch screen is there. Read through SDL; only the touch devices need SDL's
// video (the window) to be up.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cabbie {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

// SDL's names of the platforms: "Android", "iOS", "Linux", "Windows", "Mac OS X".
std::string_view PlatformName(RuntimePlatform platform);
std::optional<RuntimePlatform> PlatformFromName(std::string_view name);

struct DeviceInfo {
    int systemMemorySize = 0;  // MB
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string deviceModel;      // "PC" on desktops
    std::string operatingSystem;  // e.g. "Linux 6.1.0 x86_64"
    std::vector<std::string> preferredLanguages;  // "en", "fr"...; may be empty (LANG unset)
    bool touchScreen = false;  // a touch device is attached (known once SDL's video is up)
    // A desktop, Chrome OS, a television or a phone docked to a monitor: a pointer is shown.
    bool largeScreen = false;
    // A physical keyboard. SDL cannot tell on phones, where this reads false; desktops are
    // taken to have one.
    bool keyboard = false;

    // The machine the game runs on now.
    static DeviceInfo Current();
    // Desktop builds stand in for the development editor of the phone game.
    bool isDesktop() const {
        return platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhonePlayer;
    }
};

}  // namespace cabbie
