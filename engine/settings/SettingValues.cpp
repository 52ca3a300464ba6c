/*
 * Keeps setting values in one map under joined names such as "audio.volume", filled from the
 * schema's defaults and then overwritten through Set.
 */
#include "engine/settings/SettingValues.h"

namespace cabbie {

SettingValues::SettingValues(const SettingsSchema& schema) {
    for (const SettingsTable& table : schema.tables())
        for (const SettingKey& key : table.keys)
            if (key.defaultValue) Set(table.name, key.name, *key.defaultValue);
}

std::string SettingValues::Path(std::string_view table, std::string_view key) {
    std::string path(table);
    path += '.';
    path += key;
    return path;
}

void SettingValues::Set(std::string_view table, std::string_view key, SettingValue value) {
    values_.insert_or_assign(Path(table, key), std::move(value));
}

// Null means unset. A later Set of the same key changes the value behind the returned pointer in
// place.
const SettingValue* SettingValues::Find(std::string_view table, std::string_view key) const {
    auto it = values_.find(Path(table, key));
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace cabbie
