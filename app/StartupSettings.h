#pragma once
// settings.toml at start: read before the window opens (its size, full screen and key
// bindings), then the device profile it may override, which sets "CntrlDB" for this launch.
#include <filesystem>
#include <optional>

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
// After the window opened (so SDL can count touch devices) and the store is in.
void StoreDeviceProfile(const GameSettings& settings);

}  // namespace cabbie
