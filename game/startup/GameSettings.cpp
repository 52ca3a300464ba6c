/*
 * Declares the settings the game accepts and turns a loaded file into a GameSettings.
 * LoadGameSettings reads the file against the schema, From picks out the window and the key
 * bindings, and the full set of values is kept beside them for other readers. Messages from the
 * load and from the key conflicts are gathered in one list, which is both logged and returned.
 */
#include "game/startup/GameSettings.h"

#include "engine/core/Log.h"
#include "game/startup/DeviceProfile.h"

namespace cabbie {

namespace {

// Shared by the schema and by From, so the table is declared and read under one name.
constexpr std::string_view kWindow = "window";

// A number from 0 to `most`.
SettingKey UpTo(std::string name, double defaultValue, double most, std::string comment) {
    // The key is built with its default first and the check is added after, so the default itself
    // does not pass through the check here.
    SettingKey key = DefaultedKey(std::move(name), defaultValue, std::move(comment));
    // `most` is captured by value because the check outlives this call inside the schema.
    key.check = [most](const SettingValue& v) -> std::string {
        const double* d = std::get_if<double>(&v);
        // get_if gives null when the value is not a double, which is then refused like a number
        // out of range. NaN is refused too, since it fails both comparisons.
        if (d && *d >= 0.0 && *d <= most) return {};
        // The limit is printed as a whole number, so `most` should be one: 60.0 reads "60", but
        // 0.5 would read "0".
        return "needs a number from 0 to " + std::to_string(static_cast<int>(most));
    };
    return key;
}

// Tables are added one after another to a single schema; the key bindings and the device profile
// add their own, which keeps their key names next to the code that reads them.
SettingsSchema MakeSchema() {
    // A default-constructed choice supplies the defaults below, so the schema and the struct
    // cannot drift apart.
    const WindowChoice window;
    SettingsSchema schema(
        "Cabbie's settings: what is not progress. Each key is shown at its default; a key left out keeps it.\n"
        "Changes take effect at the next start. docs/settings.md describes every key.");
    schema.Table(kWindow, "The game's window.")
        .Add(RangedKey("width", window.width, 320, 16384, "Width in pixels."))
        .Add(RangedKey("height", window.height, 240, 16384, "Height in pixels."))
        .Add(DefaultedKey("full_screen", window.fullScreen, "Start in full screen (the full_screen key switches)."));
    KeyBindings::AddTo(schema);
    schema.Table("services", "Outside services. An empty host leaves the service off.")
        .Add(DefaultedKey("geo_ip_host", std::string(), "Host of the country lookup."))
        .Add(DefaultedKey("translation_host", std::string(), "Host of the online translation."));
    schema.Table("pages", "Pages opened in the system browser. An empty address opens nothing.")
        .Add(DefaultedKey("privacy_policy", std::string(), "The privacy policy."))
        .Add(DefaultedKey("rating", std::string(), "The game's page in the store, to rate it."))
        .Add(DefaultedKey("developer", std::string(), "The developer's page in the store."))
        .Add(DefaultedKey("social", std::vector<std::string>{}, "The maker's social pages."))
        .Add(DefaultedKey("promoted_games", std::vector<std::string>{}, "Pages of the games the menu promotes."));
    schema.Table("adverts", "Adverts. No advert network is reached: the game simulates the adverts itself.")
        .Add(DefaultedKey("simulate", true, "Show simulated adverts (false: none at all)."))
        .Add(DefaultedKey("app_id", std::string(), "The application id of the advert network."))
        .Add(DefaultedKey("banner_unit", std::string(), "Unit id of the banner."))
        .Add(DefaultedKey("rectangle_unit", std::string(), "Unit id of the medium-rectangle banner."))
        .Add(DefaultedKey("interstitial_unit", std::string(), "Unit id of the interstitial."))
        .Add(DefaultedKey("rewarded_unit", std::string(), "Unit id of the rewarded video."))
        .Add(DefaultedKey("rewarded_interstitial_unit", std::string(), "Unit id of the rewarded interstitial."))
        .Add(DefaultedKey("app_open_unit", std::string(), "Unit id of the app-open advert."))
        .Add(UpTo("fill", 1.0, 1.0, "Share of loads that bring an advert."))
        .Add(UpTo("delay", 1.0, 60.0, "Seconds from a load request to its answer."))
        .Add(UpTo("failure", 0.0, 1.0, "Share of loads that fail with an error."))
        .Add(DefaultedKey("offline", false, "Play as if the advert network could not be reached."))
        .Add(UpTo("show_seconds", 5.0, 60.0, "Seconds before a full-screen advert can be closed."))
        .Add(UpTo("video_seconds", 10.0, 60.0, "Seconds a rewarded video runs before it pays."))
        .Add(DefaultedKey("review_works", true, "The store prepares a rating card when the game asks."));
    DeviceProfile::AddTo(schema);
    return schema;
}

// Maps the kind of a message to the matching log level and puts the same prefix on each.
void LogMessage(const SettingsMessage& m) {
    switch (m.kind) {
        case SettingsMessage::Kind::Error: Debug::LogError("Settings: {}", m.text); break;
        case SettingsMessage::Kind::Warning: Debug::LogWarning("Settings: {}", m.text); break;
        case SettingsMessage::Kind::Note: Debug::Log("Settings: {}", m.text); break;
    }
}

}  // namespace

// Built on the first call and kept for the rest of the run, so callers may hold on to the
// reference.
const SettingsSchema& GameSettings::Schema() {
    static const SettingsSchema kSchema = MakeSchema();
    return kSchema;
}

// Takes the values by value so they can be moved into the result. Everything that reads them has
// to come before that move.
GameSettings GameSettings::From(SettingValues values) {
    GameSettings s;
    // The schema gives these keys defaults, so they are always there.
    s.window.width = static_cast<int>(values.Get<std::int64_t>(kWindow, "width").value_or(s.window.width));
    // The schema's range for the height ends at 16384, far inside an int, so the narrowing loses
    // nothing.
    s.window.height = static_cast<int>(values.Get<std::int64_t>(kWindow, "height").value_or(s.window.height));
    s.window.fullScreen = values.Get<bool>(kWindow, "full_screen").value_or(s.window.fullScreen);
    s.keys = KeyBindings::From(values);
    // The last use of `values`: a lookup placed after this line would read a moved-from object.
    s.values = std::move(values);
    return s;
}

// Problems come back as messages beside the settings, not as a failure result, so the caller gets
// a GameSettings to start with either way.
LoadedGameSettings LoadGameSettings(const std::filesystem::path& file) {
    LoadedSettings loaded = LoadSettingsFile(file, GameSettings::Schema());
    LoadedGameSettings out{GameSettings::From(std::move(loaded.values)), std::move(loaded.messages)};
    // Conflicts can only be found once the bindings are built, so they are added to the loader's
    // messages here. Each is a warning with the file's path in front, and the bindings themselves
    // stay as they are.
    for (std::string& conflict : out.settings.keys.Conflicts())
        out.messages.push_back({SettingsMessage::Kind::Warning, file.string() + ": " + conflict});
    // Logged after the conflicts have joined the list, so they reach the log as well.
    for (const SettingsMessage& m : out.messages) LogMessage(m);
    return out;
}

}  // namespace cabbie
