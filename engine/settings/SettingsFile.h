#pragma once
// Reads a TOML settings file against its schema. Nothing in it stops the game: a file that
// does not parse is reported once with its line and left exactly as it is, and the defaults
// are used; a key the schema does not know, or a value of the wrong type, is one warning and
// that key keeps its default. A missing file is written with every key commented.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings/SettingValues.h"
#include "engine/settings/SettingsSchema.h"

namespace cabbie {

struct SettingsMessage {
    enum class Kind { Error, Warning, Note };
    Kind kind = Kind::Warning;
    std::string text;  // names the file, and the line where there is one
};

struct LoadedSettings {
    SettingValues values;
    std::vector<SettingsMessage> messages;
    bool wroteDefaults = false;  // the file was missing and has been written
};

// `text` as the contents of a file called `fileName` (used in messages only).
LoadedSettings ReadSettingsText(std::string_view text, const std::string& fileName, const SettingsSchema& schema);

// The file at `file`; when it does not exist, the defaults, written there first.
LoadedSettings LoadSettingsFile(const std::filesystem::path& file, const SettingsSchema& schema);

// The schema as a file: each table and key with its comment, each key at its default (keys
// without one commented out at their example).
std::string DefaultSettingsText(const SettingsSchema& schema);

// A value as the file spells it: true, 1280, 0.5, "text", [ "A", "B" ].
std::string FormatSettingValue(const SettingValue& value);

}  // namespace cabbie
