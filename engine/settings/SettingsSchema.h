#pragma once
// The keys a settings file may hold: tables of typed keys, each with its default and a line
// that says what it does. The reader checks a file against it and the writer comments the
// defaults from it, so a key is described once, where its owner declares it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cabbie {

using SettingValue = std::variant<bool, std::int64_t, double, std::string, std::vector<std::string>>;

enum class SettingType { Boolean, Integer, Number, Text, TextList };

SettingType TypeOf(const SettingValue& value);
// "true or false", "a whole number"...: how a warning says what a key needs.
std::string_view Describe(SettingType type);

struct SettingKey {
    std::string name;
    SettingType type = SettingType::Text;
    // The value when the file does not set it. None: the key stays unset (an override that
    // only applies when given); the written file shows `example` commented out instead.
    std::optional<SettingValue> defaultValue;
    std::optional<SettingValue> example;
    std::string comment;  // one line
    // A further rule for a value of the right type: why the value is refused, or empty.
    std::function<std::string(const SettingValue&)> check;
};

// A key with a default; its type is the default's.
SettingKey DefaultedKey(std::string name, SettingValue defaultValue, std::string comment);
// A whole number from `least` to `most`.
SettingKey RangedKey(std::string name, std::int64_t defaultValue, std::int64_t least, std::int64_t most,
                     std::string comment);
// A key with no default; its type is the example's.
SettingKey OptionalKey(std::string name, SettingValue example, std::string comment);

struct SettingsTable {
    std::string name;
    std::string comment;
    std::vector<SettingKey> keys;

    SettingsTable& Add(SettingKey key);
    const SettingKey* Find(std::string_view key) const;
};

class SettingsSchema {
public:
    explicit SettingsSchema(std::string title = {}) : title_(std::move(title)) {}

    // The table called `name`, made (with `comment`) if it is new. The reference holds until
    // the next table is made.
    SettingsTable& Table(std::string_view name, std::string comment = {});
    const SettingsTable* Find(std::string_view table) const;
    const std::vector<SettingsTable>& tables() const { return tables_; }
    // Lines heading the written file.
    const std::string& title() const { return title_; }

private:
    std::string title_;
    std::vector<SettingsTable> tables_;
};

}  // namespace cabbie
