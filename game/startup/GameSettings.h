#pragma once
// The game's settings file, settings.toml: its schema (every table and key with its default,
// as docs/settings.md lists them) and what the game takes from it at start. Tables for the
// services, pages and adverts are read here and kept in `values` for the parts that use them.
#include <filesystem>
#include <vector>

#include "engine/settings/SettingValues.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsSchema.h"
#include "game/startup/KeyBindings.h"

namespace cabbie {

struct WindowChoice {
    int width = 1280;  // px
    int height = 720;  // px
    bool fullScreen = false;
};

struct GameSettings {
    SettingValues values;  // every table, checked
    WindowChoice window;
    KeyBindings keys;

    static constexpr const char* kFileName = "settings.toml";
    static const SettingsSchema& Schema();
    static GameSettings From(SettingValues values);
};

struct LoadedGameSettings {
    GameSettings settings;
    std::vector<SettingsMessage> messages;  // the file's, then one per key two actions share
};

// Reads `file` (written with the defaults when missing) and logs each message.
LoadedGameSettings LoadGameSettings(const std::filesystem::path& file);

}  // namespace cabbie
