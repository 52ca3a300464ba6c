#pragma once
// settings.toml at start: read before the window opens (its size, full screen and key
// bindings), then the device profile it may override, which sets "CntrlDB" for this launch.
#include <filesystem>
#include <optional>

#include "game/startup/DeviceProfile.h"
#include "game/startup/GameSettings.h"

namespace cabbie {

class Engine;
struct AppOptions;
struct WindowSettings;

// --settings F, else settings.toml in the data folder; nothing when neither is usable.
std::optional<std::filesystem::path> SettingsFile(const AppOptions& options, const std::filesystem::path& dataDir,
                                                  bool dataDirUsable);

// The settings of this run: the file's, or the defaults when there is no file to read.
GameSettings ReadStartupSettings(const std::optional<std::filesystem::path>& file);

void ApplyWindowSettings(const GameSettings& settings, WindowSettings& window);
// The device this run plays as: this machine's readings, then the settings file's
// overrides, then the command line's. Read again once the window is open, as SDL counts touch
// devices only then.
DeviceProfile DeviceProfileOf(const GameSettings& settings, const AppOptions& options);
// After the window opened and the store is in: keeps the profile for the scenes and writes
// "CntrlDB".
void StoreDeviceProfile(Engine& engine, const DeviceProfile& profile);
// The window's anti-aliasing for the quality level the device and the stored graphics
// choice give.
void ApplyQualityToWindow(const DeviceProfile& profile, WindowSettings& window);

}  // namespace cabbie
