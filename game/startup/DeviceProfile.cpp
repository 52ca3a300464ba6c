/*
 * Builds the device profile in layers: From copies the machine's readings, Override replaces those
 * the settings file sets, and Set replaces a single one given as text. Later calls win, so the
 * order in which the caller applies them decides which source counts. AddTo declares the same keys
 * that Override reads, and the names in the two must match. The input class is worked out from the
 * finished profile, so StoreControlClass belongs after the overrides.
 */
#include "game/startup/DeviceProfile.h"

#include <charconv>
#include <cstdint>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/settings/SettingValues.h"
#include "engine/settings/SettingsSchema.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

namespace {
// The limit, 16777216, also fits an int, which lets Override and Set narrow the 64-bit number
// without loss.
constexpr std::int64_t kMostMemoryMb = 1 << 24;  // 16 TB: more than any device has
}  // namespace

DeviceProfile DeviceProfile::Read() {
    return From(DeviceInfo::Current(), Application::internetReachability() != NetworkReachability::NotReachable);
}

// Store services and the software renderer have no reading here, so they keep their defaults,
// false and unset, until an override gives them a value.
DeviceProfile DeviceProfile::From(const DeviceInfo& info, bool network) {
    DeviceProfile p;
    p.memoryMb = info.systemMemorySize;
    // Only the first preferred language is kept; the list may be empty, and front() on an empty
    // list is undefined.
    p.language = info.preferredLanguages.empty() ? std::string() : info.preferredLanguages.front();
    p.model = info.deviceModel;
    p.operatingSystem = info.operatingSystem;
    p.platform = info.platform;
    p.keyboard = info.keyboard;
    p.largeScreen = info.largeScreen;
    p.touchScreen = info.touchScreen;
    p.network = network;
    return p;
}

void DeviceProfile::AddTo(SettingsSchema& schema) {
    SettingsTable& table = schema.Table(
        kTable,
        "Plays as another device would: each key set here replaces what the game reads from this one.\n"
        "None is set by default.");
    SettingKey memory = OptionalKey("memory_mb", std::int64_t{2048}, "System memory in MB.");
    // Counts on `v` already holding an integer, as std::get throws for any other type. An empty
    // string means the value is accepted.
    memory.check = [](const SettingValue& v) -> std::string {
        const std::int64_t mb = std::get<std::int64_t>(v);
        return mb >= 0 && mb <= kMostMemoryMb ? std::string() : fmt::format("must be from 0 to {}", kMostMemoryMb);
    };
    table.Add(std::move(memory));
    table.Add(OptionalKey("language", std::string("en"), "Preferred language code."));
    table.Add(OptionalKey("model", std::string("PC"), "Device model name."));
    table.Add(OptionalKey("operating_system", std::string("Android OS 11 / API-30"),
                          "The operating system's description (the advert check reads its API level)."));
    SettingKey platform = OptionalKey("platform", std::string("Android"),
                                      "Platform: \"Android\", \"iOS\", \"Linux\", \"Windows\" or \"Mac OS X\".");
    // Uses the same PlatformFromName as Override and Set, so the three agree on which names are
    // valid.
    platform.check = [](const SettingValue& v) -> std::string {
        if (PlatformFromName(std::get<std::string>(v))) return {};
        return "must be \"Android\", \"iOS\", \"Linux\", \"Windows\" or \"Mac OS X\"";
    };
    table.Add(std::move(platform));
    table.Add(OptionalKey("keyboard", true, "A physical keyboard is attached."));
    table.Add(OptionalKey("large_screen", true, "A desktop, Chrome OS or television (false: a phone or tablet)."));
    table.Add(OptionalKey("touch_screen", false, "A touch screen is attached."));
    table.Add(OptionalKey("store_services", false, "The platform's store services are present."));
    table.Add(OptionalKey("network", true, "The network is reachable."));
    table.Add(OptionalKey("software_renderer", false,
                          "The picture is drawn on the CPU (unset: as the graphics driver says)."));
}

// A key that is not set gives no value, and its field keeps what it had.
void DeviceProfile::Override(const SettingValues& values) {
    // Deduces the type to ask for from the field itself. An int field is the exception: settings
    // hold integers as 64 bits, so it is fetched as that and narrowed.
    auto take = [&](std::string_view key, auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, int>) {
            if (auto v = values.Get<std::int64_t>(kTable, key)) field = static_cast<int>(*v);
        } else {
            if (auto v = values.Get<T>(kTable, key)) field = *v;
        }
    };
    take("memory_mb", memoryMb);
    take("language", language);
    take("model", model);
    take("operating_system", operatingSystem);
    // The setting is a name and the field an enum, so it needs a conversion; a name that is not
    // recognised leaves the platform unchanged.
    if (auto name = values.Get<std::string>(kTable, "platform"))
        if (auto p = PlatformFromName(*name)) platform = *p;
    take("keyboard", keyboard);
    take("large_screen", largeScreen);
    take("touch_screen", touchScreen);
    take("store_services", storeServices);
    take("network", network);
    // Read apart from the others because the field is an optional: `take` would ask the settings
    // for an optional<bool> instead of a bool.
    if (auto v = values.Get<bool>(kTable, "software_renderer")) softwareRenderer = *v;
}

// Each branch checks the value before it writes, so a refused one leaves the profile as it was.
std::string DeviceProfile::Set(std::string_view key, std::string_view value) {
    // Accepts exactly "true", "1", "false" and "0"; other spellings, such as "True" or "yes", are
    // refused with a message that names the key.
    auto flag = [&](bool& field) -> std::string {
        if (value == "true" || value == "1") field = true;
        else if (value == "false" || value == "0") field = false;
        else return fmt::format("{} must be true or false, not '{}'", key, value);
        return {};
    };
    if (key == "memory_mb" || key == "memory") {
        std::int64_t mb = -1;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), mb);
        // The whole text has to be used up: "2000" is taken, while "2000MB" stops at the M and is
        // refused. Empty text and numbers too large for 64 bits come back as an error code.
        if (ec != std::errc() || end != value.data() + value.size() || mb < 0 || mb > kMostMemoryMb)
            return fmt::format("{} must be a whole number of MB from 0 to {}, not '{}'", key, kMostMemoryMb, value);
        memoryMb = static_cast<int>(mb);
        return {};
    }
    if (key == "language") {
        language = value;
        return {};
    }
    if (key == "model") {
        model = value;
        return {};
    }
    if (key == "operating_system" || key == "os") {
        operatingSystem = value;
        return {};
    }
    if (key == "platform") {
        const auto p = PlatformFromName(value);
        if (!p) return fmt::format("platform must be \"Android\", \"iOS\", \"Linux\", \"Windows\" or \"Mac OS X\", not '{}'", value);
        platform = *p;
        return {};
    }
    if (key == "keyboard") return flag(keyboard);
    if (key == "large_screen") return flag(largeScreen);
    if (key == "touch_screen") return flag(touchScreen);
    if (key == "store_services") return flag(storeServices);
    if (key == "network") return flag(network);
    if (key == "software_renderer") {
        // Parsed into a local first, so a bad value does not turn an unset field into a set one.
        bool drawnOnCpu = false;
        std::string why = flag(drawnOnCpu);
        if (why.empty()) softwareRenderer = drawnOnCpu;
        return why;
    }
    return fmt::format("unknown device key '{}' (memory_mb, language, model, operating_system, platform, keyboard, "
                       "large_screen, touch_screen, store_services, network, software_renderer)", key);
}

// The screen size is tested first, so a tablet with a keyboard attached still counts as Touch.
// touchScreen plays no part in the choice.
DeviceProfile::ControlClass DeviceProfile::controlClass() const {
    if (!largeScreen) return ControlClass::Touch;
    return keyboard ? ControlClass::LargeScreenWithKeyboard : ControlClass::LargeScreenWithoutKeyboard;
}

// The enum's number is what gets stored, so renumbering ControlClass would change the meaning of
// values already saved.
void DeviceProfile::StoreControlClass() const {
    Prefs::SetInt(PrefKeys::CntrlDB, static_cast<int>(controlClass()));
}

}  // namespace cabbie
