/*
 * Fills a fresh snapshot of the machine from SDL and uname on each call. SDL's platform name is
 * turned into the enum first, and the fields that depend on the kind of machine are then derived
 * from it. The name table and the reverse lookup share one switch, so the two directions cannot
 * disagree.
 */
#include "engine/platform/DeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <array>

namespace cabbie {

namespace {

// PlatformFromName searches only this list, so a new enumerator has to be added here as well as in
// PlatformName.
constexpr std::array kPlatforms = {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::LinuxPlayer,
                                    RuntimePlatform::WindowsPlayer, RuntimePlatform::OSXPlayer};

bool LargeScreen([[maybe_unused]] const DeviceInfo& info) {
#if defined(__ANDROID__)
    return SDL_IsChromebook() || SDL_IsAndroidTV() || SDL_IsDeXMode();
#else
    return info.isDesktop();
#endif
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
    // An entry with a null language ends SDL's list. The country is dropped, so en_US followed by
    // en_GB gives "en" twice, in the user's order of preference.
    for (const SDL_Locale* l = locales; l->language; ++l) out.emplace_back(l->language);
    SDL_free(locales);
    return out;
}

}  // namespace

std::string_view PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::LinuxPlayer: return "Linux";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::OSXPlayer: return "Mac OS X";
    }
    return "Linux";
}

std::optional<RuntimePlatform> PlatformFromName(std::string_view name) {
    for (RuntimePlatform p : kPlatforms)
        if (PlatformName(p) == name) return p;
    return std::nullopt;
}

DeviceInfo DeviceInfo::Current() {
    DeviceInfo info;
    const char* name = SDL_GetPlatform();
    info.systemMemorySize = SDL_GetSystemRAM();
    // Has to come before the isDesktop() calls below, which read it. A name outside the table
    // counts as Linux, and so gets the model "PC" and a keyboard.
    info.platform = PlatformFromName(name).value_or(RuntimePlatform::LinuxPlayer);
    info.deviceModel = info.isDesktop() ? "PC" : name;
    info.operatingSystem = OperatingSystem(name);
    info.preferredLanguages = Languages();
    info.touchScreen = SDL_GetNumTouchDevices() > 0;
    info.largeScreen = LargeScreen(info);
    info.keyboard = info.isDesktop();
    return info;
}

}  // namespace cabbie
