#pragma once
// The values of a settings file checked against its schema: every key with a default holds
// one; an optional key holds one only when the file set it.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/SettingsSchema.h"

namespace cabbie {

class SettingValues {
public:
    SettingValues() = default;
    // The schema's defaults.
    explicit SettingValues(const SettingsSchema& schema);

    void Set(std::string_view table, std::string_view key, SettingValue value);
    const SettingValue* Find(std::string_view table, std::string_view key) const;

    // The value of a key of type T; nothing when the key is unset or of another type.
    template <class T>
    std::optional<T> Get(std::string_view table, std::string_view key) const {
        const SettingValue* v = Find(table, key);
        if (!v || !std::holds_alternative<T>(*v)) return std::nullopt;
        return std::get<T>(*v);
    }

    bool operator==(const SettingValues&) const = default;

private:
    static std::string Path(std::string_view table, std::string_view key);
    std::map<std::string, SettingValue, std::less<>> values_;  // by "table.key"
};

}  // namespace cabbie
