#pragma once
// What the game learns about the machine it runs on: memory size, platform kind, model and
// operating-system description, and the preferred languages. Read through SDL; none of it
// needs a window.
#include <string>
#include <vector>

namespace cabbie {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

struct DeviceInfo {
    int systemMemorySize = 0;  // MB
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string deviceModel;      // "PC" on desktops
    std::string operatingSystem;  // e.g. "Linux 6.1.0 x86_64"
    std::vector<std::string> preferredLanguages;  // "en", "fr"...; may be empty (LANG unset)

    // The machine the game runs on now.
    static DeviceInfo Current();
    // Desktop builds stand in for the development editor of the phone game.
    bool isDesktop() const {
        return platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhonePlayer;
    }
};

}  // namespace cabbie
