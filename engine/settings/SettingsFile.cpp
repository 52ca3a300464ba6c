/*
 * Reads a TOML settings file checked against a schema, and writes one with the defaults when there
 * is none. LoadSettingsFile fetches the text and passes it to ReadSettingsText, which starts from
 * the defaults and lets Reader overwrite the keys whose values pass. A failed read, parse or check
 * therefore still leaves usable values, with a message saying what happened. DefaultSettingsText
 * goes the other way, from schema to commented TOML, and shares FormatSettingValue with the
 * warnings.
 */
#include "engine/settings/SettingsFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <toml++/toml.h>

namespace cabbie {

namespace {

// Serves a single ReadTop, which moves the gathered warnings out. It holds references, so the
// name, schema and result must outlive it.
class Reader {
public:
    Reader(const std::string& fileName, const SettingsSchema& schema, LoadedSettings& out)
        : file_(fileName), schema_(schema), out_(out) {}

    // Warnings come in the order of the file's lines (a table's keys are kept sorted).
    void ReadTop(const toml::table& top) {
        ReadTables(top);
        std::stable_sort(warnings_.begin(), warnings_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [line, text] : warnings_) out_.messages.push_back({SettingsMessage::Kind::Warning, std::move(text)});
    }

private:
    void ReadTables(const toml::table& top) {
        for (const auto& [name, node] : top) {
            const SettingsTable* table = schema_.Find(name.str());
            if (!table) {
                Warn(node, fmt::format("unknown setting '{}'; ignored", name.str()));
            } else if (const toml::table* keys = node.as_table()) {
                ReadTable(*table, *keys);
            } else {
                Warn(node, fmt::format("'{0}' must be a table ([{0}]); its defaults are used", name.str()));
            }
        }
    }

    // A refused key writes nothing to the result, so the default put there beforehand stands, or
    // the key stays unset if it has none.
    void ReadTable(const SettingsTable& table, const toml::table& keys) {
        for (const auto& [name, node] : keys) {
            const SettingKey* key = table.Find(name.str());
            const std::string path = table.name + "." + std::string(name.str());
            if (!key) {
                Warn(node, fmt::format("unknown setting '{}'; ignored", path));
                continue;
            }
            std::optional<SettingValue> value = Convert(node, key->type);
            // Empty means accepted. The type is settled first, so a key's own check is given only
            // values already converted to its type.
            std::string why;
            if (!value)
                why = fmt::format("must be {}", Describe(key->type));
            else if (key->check)
                why = key->check(*value);
            if (why.empty()) {
                out_.values.Set(table.name, key->name, std::move(*value));
                continue;
            }
            const std::string fallback = key->defaultValue
                                             ? fmt::format("the default {} is used", FormatSettingValue(*key->defaultValue))
                                             : std::string("it is left unset");
            Warn(node, fmt::format("'{}' {}; {}", path, why, fallback));
        }
    }

    // Gives nothing when the node's type does not fit; the caller turns that into a warning.
    static std::optional<SettingValue> Convert(const toml::node& node, SettingType type) {
        switch (type) {
            case SettingType::Boolean:
                if (auto v = node.as_boolean()) return SettingValue(v->get());
                break;
            case SettingType::Integer:
                if (auto v = node.as_integer()) return SettingValue(v->get());
                break;
            case SettingType::Number:
                if (auto v = node.as_floating_point()) return SettingValue(v->get());
                // A whole number is accepted where a fraction is allowed, so 3 becomes 3.0. The
                // reverse is refused: 3.0 is no Integer.
                if (auto v = node.as_integer()) return SettingValue(static_cast<double>(v->get()));
                break;
            case SettingType::Text:
                if (auto v = node.as_string()) return SettingValue(v->get());
                break;
            case SettingType::TextList:
                if (const toml::array* a = node.as_array()) {
                    std::vector<std::string> items;
                    // One item that is not text rejects the whole list. An empty array is a valid,
                    // empty list.
                    for (const toml::node& item : *a) {
                        const auto* text = item.as_string();
                        if (!text) return std::nullopt;
                        items.push_back(text->get());
                    }
                    return SettingValue(std::move(items));
                }
                break;
        }
        return std::nullopt;
    }

    void Warn(const toml::node& node, std::string_view what) {
        const auto line = node.source().begin.line;
        warnings_.emplace_back(line, fmt::format("{}:{}: {}", file_, line, what));
    }

    const std::string& file_;
    const SettingsSchema& schema_;
    LoadedSettings& out_;
    std::vector<std::pair<toml::source_index, std::string>> warnings_;  // by line
};

// Turns text into TOML comment lines: "a", a blank line and "b" become "# a", "#" and "# b".
std::string Commented(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    // The equals sign lets the empty piece after a final line break through, so text ending in one
    // gets a closing "#", and empty text gives a single "#".
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        out += line.empty() ? "#\n" : fmt::format("# {}\n", line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

bool WriteWhole(const std::filesystem::path& file, const std::string& text, std::string& why) {
    // Written beside and then renamed, so a file is either whole or not there.
    std::filesystem::path part = file;
    part += ".part";
    {
        // The inner block closes the stream before the rename, which Windows can refuse while the
        // file is open.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes the buffered bytes out now, so that a full disk shows in the test below and not
        // unnoticed at closing.
        out.flush();
        if (!out) {
            why = "the file cannot be made";
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec) {
        // The message is taken first, because the remove below overwrites ec.
        why = ec.message();
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

}  // namespace

std::string FormatSettingValue(const SettingValue& value) {
    // Texts in double quotes, on one line, as the documentation shows them.
    constexpr auto kFlags = toml::format_flags::allow_unicode_strings;
    std::ostringstream os;
    std::visit(
        [&os](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // A toml::value holds a single plain value, so a list has to be built as an array.
            if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                toml::array list;
                for (const std::string& item : v) list.push_back(item);
                os << toml::toml_formatter(list, kFlags);
            } else {
                os << toml::toml_formatter(toml::value<T>(v), kFlags);
            }
        },
        value);
    return os.str();
}

LoadedSettings ReadSettingsText(std::string_view text, const std::string& fileName, const SettingsSchema& schema) {
    LoadedSettings out{SettingValues(schema), {}, false};
    try {
        // A syntax error throws before Reader has run, so no half of the file is applied. TOML
        // counts a key defined twice as such an error.
        const toml::table top = toml::parse(text, fileName);
        Reader(fileName, schema, out).ReadTop(top);
    } catch (const toml::parse_error& e) {
        const toml::source_position at = e.source().begin;
        out.messages.push_back({SettingsMessage::Kind::Error,
                                fmt::format("{}:{}:{}: {}; the file is left as it is and the default settings are used",
                                            fileName, at.line, at.column, e.description())});
    }
    return out;
}

LoadedSettings LoadSettingsFile(const std::filesystem::path& file, const SettingsSchema& schema) {
    const std::string name = file.string();
    std::error_code ec;
    // Defaults are written only when the file is known to be absent. If the question itself fails,
    // ec stays set and the file is reported below as unreadable, not replaced.
    if (!std::filesystem::exists(file, ec) && !ec) {
        LoadedSettings out{SettingValues(schema), {}, false};
        std::string why;
        // A folder that cannot be written to costs a warning, not the run: the defaults in memory
        // are returned either way.
        out.wroteDefaults = WriteWhole(file, DefaultSettingsText(schema), why);
        if (out.wroteDefaults)
            out.messages.push_back({SettingsMessage::Kind::Note, fmt::format("{}: written with the default settings", name)});
        else
            out.messages.push_back({SettingsMessage::Kind::Warning,
                                    fmt::format("{}: the default settings cannot be written ({})", name, why)});
        return out;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that did not open fails here. An empty one does not: copying nothing sets the fail
    // flag on `text`, which is not tested, so it loads as a file that sets nothing.
    if (!in || in.bad() || ec) {
        LoadedSettings out{SettingValues(schema), {}, false};
        out.messages.push_back(
            {SettingsMessage::Kind::Error, fmt::format("{}: cannot be read; the default settings are used", name)});
        return out;
    }
    return ReadSettingsText(text.str(), name, schema);
}

std::string DefaultSettingsText(const SettingsSchema& schema) {
    std::string out = Commented(schema.title());
    for (const SettingsTable& table : schema.tables()) {
        out += '\n';
        if (!table.comment.empty()) out += Commented(table.comment);
        out += fmt::format("[{}]\n", table.name);
        for (const SettingKey& key : table.keys) {
            if (!key.comment.empty()) out += Commented(key.comment);
            // A key with a default is written as a live line. One with just an example is
            // commented out, so reading the file back leaves it unset; one with neither shows no
            // more than its comment.
            if (key.defaultValue)
                out += fmt::format("{} = {}\n", key.name, FormatSettingValue(*key.defaultValue));
            else if (key.example)
                out += fmt::format("# {} = {}\n", key.name, FormatSettingValue(*key.example));
        }
    }
    return out;
}

}  // namespace cabbie
