/*
 * Builds the description of a settings file: free functions make typed keys, a SettingsTable
 * collects them, and a SettingsSchema collects the tables. An owner asks for a table and chains
 * Add on it; a reader can then look up the table and, within it, the key. Both lookups compare
 * exact names one after another and give null for a name that is absent.
 */
#include "engine/settings/SettingsSchema.h"

#include <algorithm>

#include <fmt/format.h>

namespace cabbie {

// The cast holds only while SettingType lists its members in the order of SettingValue's
// alternatives: an int64 has index 1, which is Integer. Change one and the other must follow.
SettingType TypeOf(const SettingValue& value) { return static_cast<SettingType>(value.index()); }

std::string_view Describe(SettingType type) {
    switch (type) {
        case SettingType::Boolean: return "true or false";
        case SettingType::Integer: return "a whole number";
        case SettingType::Number: return "a number";
        case SettingType::Text: return "a text in quotes";
        case SettingType::TextList: return "a list of texts in quotes";
    }
    return "a value";
}

SettingKey DefaultedKey(std::string name, SettingValue defaultValue, std::string comment) {
    SettingKey key;
    key.name = std::move(name);
    key.type = TypeOf(defaultValue);
    key.defaultValue = std::move(defaultValue);
    key.comment = std::move(comment);
    return key;
}

SettingKey RangedKey(std::string name, std::int64_t defaultValue, std::int64_t least, std::int64_t most,
                     std::string comment) {
    SettingKey key = DefaultedKey(std::move(name), defaultValue, std::move(comment));
    // std::get throws on any other alternative, so the value's type must be compared with the
    // key's before this runs. Both bounds pass: for 1 to 10, 10 is accepted and 11 gets the text.
    key.check = [least, most](const SettingValue& v) -> std::string {
        const std::int64_t n = std::get<std::int64_t>(v);
        if (n >= least && n <= most) return {};
        return fmt::format("must be from {} to {}", least, most);
    };
    return key;
}

SettingKey OptionalKey(std::string name, SettingValue example, std::string comment) {
    SettingKey key;
    key.name = std::move(name);
    key.type = TypeOf(example);
    key.example = std::move(example);
    key.comment = std::move(comment);
    return key;
}

SettingsTable& SettingsTable::Add(SettingKey key) {
    keys.push_back(std::move(key));
    return *this;
}

const SettingKey* SettingsTable::Find(std::string_view key) const {
    auto it = std::find_if(keys.begin(), keys.end(), [&](const SettingKey& k) { return k.name == key; });
    return it == keys.end() ? nullptr : &*it;
}

SettingsTable& SettingsSchema::Table(std::string_view name, std::string comment) {
    auto it = std::find_if(tables_.begin(), tables_.end(), [&](const SettingsTable& t) { return t.name == name; });
    // A table that exists keeps its first comment; the one passed now is dropped.
    if (it != tables_.end()) return *it;
    tables_.push_back({std::string(name), std::move(comment), {}});
    return tables_.back();
}

const SettingsTable* SettingsSchema::Find(std::string_view table) const {
    auto it = std::find_if(tables_.begin(), tables_.end(), [&](const SettingsTable& t) { return t.name == table; });
    return it == tables_.end() ? nullptr : &*it;
}

}  // namespace cabbie
