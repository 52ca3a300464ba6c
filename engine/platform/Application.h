#pragma once
// What game code asks of the device in the words it uses: the platform, memory size, network
// reachability, and opening a web page in the system browser.
#include <string>
#include <string_view>

#include "engine/core/EngineModule.h"
#include "engine/platform/DeviceInfo.h"

namespace cabbie {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Opens addresses. Install one as a module to catch them (tests); without one, a game with a
// window hands them to the system browser and a headless run only logs them.
class UrlOpener : public EngineModule {
public:
    virtual void Open(const std::string& url) = 0;
};

struct Application {
    // Opens a web page in the system browser (SDL_OpenURL, no shell). Anything but an http or
    // https address is refused with a warning: the settings file and scene data name them.
    static void OpenURL(const std::string& url);
    static bool IsWebAddress(std::string_view url);
    // A network interface other than loopback is up with an address. Desktops have no
    // carrier data network, so the answer is local area or nothing.
    static NetworkReachability internetReachability();
    static RuntimePlatform platform() { return DeviceInfo::Current().platform; }
};

struct SystemInfo {
    static int systemMemorySize() { return DeviceInfo::Current().systemMemorySize; }  // MB
    static std::string deviceModel() { return DeviceInfo::Current().deviceModel; }
    static std::string operatingSystem() { return DeviceInfo::Current().operatingSystem; }
};

}  // namespace cabbie
