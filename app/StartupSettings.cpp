/*
 * Turns the settings file and the command line into the window's settings and the device profile.
 * The optional path from SettingsFile feeds ReadStartupSettings, whose result goes both to
 * ApplyWindowSettings and to DeviceProfileOf. The finished profile then picks the window's
 * anti-aliasing and is handed to the engine. No state is kept here between the calls.
 */
#include "app/StartupSettings.h"

#include <algorithm>

#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/input/SdlInputDevice.h"
#include "engine/platform/Window.h"
#include "engine/core/Engine.h"
#include "game/startup/ActiveDevice.h"
#include "game/startup/DeviceProfile.h"
#include "game/startup/QualityTier.h"
#include "game/startup/GameActions.h"

namespace cabbie {

std::optional<std::filesystem::path> SettingsFile(const AppOptions& options, const std::filesystem::path& dataDir,
                                                  bool dataDirUsable) {
    // A path from the options wins even when the data folder is unusable; whether the file exists
    // is not checked here.
    if (!options.settings.empty()) return options.settings;
    if (dataDirUsable) return dataDir / GameSettings::kFileName;
    return std::nullopt;
}

GameSettings ReadStartupSettings(const std::optional<std::filesystem::path>& file) {
    if (!file) return GameSettings::From(SettingValues(GameSettings::Schema()));
    return LoadGameSettings(*file).settings;
}

void ApplyWindowSettings(const GameSettings& settings, WindowSettings& window) {
    window.width = settings.window.width;
    window.height = settings.window.height;
    window.fullscreen = settings.window.fullScreen;
    // SDL key codes are converted before the search, as the bindings hold the engine's own keys.
    // With no key bound, no press matches.
    window.fullscreenKey = [keys = settings.keys.KeysOf(actions::kFullScreen)](int sdlKey) {
        return std::ranges::find(keys, KeyFromSdl(sdlKey)) != keys.end();
    };
}

DeviceProfile DeviceProfileOf(const GameSettings& settings, const AppOptions& options) {
    DeviceProfile profile = DeviceProfile::Read();
    profile.Override(settings.values);
    // Runs last so that the command line wins; a rejected entry is logged and the remaining ones
    // still apply.
    for (const auto& [key, value] : options.device)
        if (std::string why = profile.Set(key, value); !why.empty()) Debug::LogError("--device: {}", why);
    return profile;
}

void ApplyQualityToWindow(const DeviceProfile& profile, WindowSettings& window) {
    using namespace startup;
    const int level = QualityLevel(TierForMemory(profile.memoryMb), StoredGraphicsChoice());
    // The level indexes the table without a bounds check, so QualityLevel must return a valid row.
    window.msaaSamples = kQualityTiers[static_cast<std::size_t>(level)].msaaSamples;
}

void StoreDeviceProfile(Engine& engine, const DeviceProfile& profile) {
    engine.AddModule<startup::ActiveDevice>(profile);
    profile.StoreControlClass();
    Debug::Log("Device: {} MB, \"{}\", {}, keyboard {}, large screen {}, touch {}: input class {}", profile.memoryMb,
               profile.model, PlatformName(profile.platform), profile.keyboard, profile.largeScreen, profile.touchScreen,
               static_cast<int>(profile.controlClass()));
}

}  // namespace cabbie
