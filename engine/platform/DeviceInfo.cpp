/*
 * Gathers facts about the machine from SDL and uname into a DeviceInfo. Each call to Current
 * queries everything again and returns a fresh value, with no cache behind it.
 */
#include "engine/platform/DeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstring>

namespace cabbie {

namespace {

RuntimePlatform PlatformOf(const char* name) {
    if (std::strcmp(name, "Android") == 0) return RuntimePlatform::Android;
    if (std::strcmp(name, "iOS") == 0) return RuntimePlatform::IPhonePlayer;
    if (std::strcmp(name, "Windows") == 0) return RuntimePlatform::WindowsPlayer;
    if (std::strcmp(name, "Mac OS X") == 0) return RuntimePlatform::OSXPlayer;
    // Any other name SDL reports counts as Linux.
    return RuntimePlatform::LinuxPlayer;
}

std::string OperatingSystem(const char* platformName) {
    utsname u{};
    if (uname(&u) != 0) return platformName;
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

std::vector<std::string> Languages() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // The list ends with an entry whose language is null. The country is dropped, so en_US and
    // en_GB give "en" twice.
    for (const SDL_Locale* l = locales; l->language; ++l) out.emplace_back(l->language);
    SDL_free(locales);
    return out;
}

}  // namespace

DeviceInfo DeviceInfo::Current() {
    DeviceInfo info;
    const char* name = SDL_GetPlatform();
    info.systemMemorySize = SDL_GetSystemRAM();
    info.platform = PlatformOf(name);
    // isDesktop reads info.platform, so the platform must be set before this line.
    info.deviceModel = info.isDesktop() ? "PC" : name;
    info.operatingSystem = OperatingSystem(name);
    info.preferredLanguages = Languages();
    return info;
}

}  // namespace cabbie
