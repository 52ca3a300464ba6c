/*
 * Writes down how a run started and reads it back, so that a replay begins from the same state.
 * DescribeRunStart turns options, seed, screen and stored values into named text entries.
 * TakeRecordedStart puts the options back and tests that the stored values can be read;
 * RestoreRecordedStore writes them into the store later, once there is one. That order matters,
 * because the restore skips an unreadable entry silently.
 */
#include "app/RecordedStart.h"

#include <charconv>
#include <optional>
#include <utility>
#include <string_view>
#include <variant>

#include "engine/store/ProgressStore.h"
#include "engine/store/StoredValue.h"

namespace cabbie {

namespace {

template <class T>
std::string Number(T value) {
    char buffer[64];
    // Without a precision to_chars writes the shortest text that reads back as exactly the same
    // value, so floats survive the round trip.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, r.ptr};
}

// The whole text must be the number; on false `value` may still have changed.
template <class T>
bool Read(std::string_view text, T& value) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

// City wins over demo, the same order in which RunGame picks the scene.
const char* SceneOf(const AppOptions& o) {
    if (o.city) return "city";
    if (o.demo) return "demo";
    return "game";
}

// A stored value's entry: "store.i" / "store.f" / "store.s", its text "KEY=VALUE" with the key
// escaped, so neither part can hold the other's separator.
constexpr std::string_view kStoreTags[] = {"store.i", "store.f", "store.s"};

// The key and value of a stored value's entry; nothing when the text cannot be read.
std::optional<std::pair<std::string, StoredValue>> StoredEntry(std::string_view tag, const std::string& text) {
    // The first '=' is the separator because the key is escaped. "name=a=b" gives the key "name"
    // and the value "a=b".
    const auto eq = text.find('=');
    if (eq == std::string::npos) return std::nullopt;
    auto key = UnescapeRecordingText(text.substr(0, eq));
    if (!key) return std::nullopt;
    const std::string_view value = std::string_view(text).substr(eq + 1);
    std::int32_t i = 0;
    float f = 0.0f;
    if (tag == kStoreTags[0] && Read(value, i)) return std::pair{std::move(*key), StoredValue(i)};
    if (tag == kStoreTags[1] && Read(value, f)) return std::pair{std::move(*key), StoredValue(f)};
    if (tag == kStoreTags[2]) return std::pair{std::move(*key), StoredValue(std::string(value))};
    return std::nullopt;
}

}  // namespace

std::string GameVersion() { return CABBIE_VERSION; }

RecordingStart DescribeRunStart(const AppOptions& o, std::uint64_t seed, const ProgressStore& store, Vector2 screen) {
    RecordingStart start;
    start.Add("game", GameVersion());
    start.Add("seed", Number(seed));
    // A screen of 1280 by 720 becomes "1280x720", which RecordedScreen splits at the 'x'.
    start.Add("screen", Number(screen.x) + 'x' + Number(screen.y));
    start.Add("scene", SceneOf(o));
    if (o.mode) start.Add("mode", Number(*o.mode));
    if (o.level) start.Add("level", Number(*o.level));
    start.Add("autoplay", o.autoplay ? "1" : "0");
    for (const auto& [key, value] : store.Values()) {
        std::string text = EscapeRecordingText(key) + '=';
        std::visit([&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) text += v;
            else text += Number(v);
        }, value);
        // The variant's index picks the tag, so kStoreTags must keep the order of StoredValue's
        // types: integer, float, string.
        start.Add(std::string(kStoreTags[value.index()]), std::move(text));
    }
    return start;
}

std::optional<std::string> TakeRecordedStart(const RecordingStart& start, AppOptions& o) {
    const auto seed = start.Find("seed");
    const auto scene = start.Find("scene");
    if (!seed || !scene) return "the recording does not say how its game started";
    std::uint64_t s = 0;
    if (!Read(*seed, s)) return "the recorded seed \"" + *seed + "\" is not a number";
    o.seed = s;
    o.city = *scene == "city";
    o.demo = *scene == "demo";
    if (!o.city && !o.demo && *scene != "game") return "the recorded first scene \"" + *scene + "\" is unknown";
    for (auto [name, field] : {std::pair{"mode", &o.mode}, std::pair{"level", &o.level}}) {
        // Cleared first, so that a mode or level from the command line does not survive when the
        // recording has none.
        field->reset();
        if (const auto text = start.Find(name)) {
            int v = 0;
            if (!Read(*text, v)) return std::string("the recorded ") + name + " \"" + *text + "\" is not a number";
            *field = v;
        }
    }
    o.autoplay = start.Find("autoplay") == "1";
    // Only a test: a bad entry stops the replay here, before anything is written to a store.
    for (const auto& [name, text] : start.entries)
        if (name.starts_with("store.") && !StoredEntry(name, text))
            return "the recorded stored value \"" + text + "\" cannot be read";
    return std::nullopt;
}

std::optional<Vector2> RecordedScreen(const RecordingStart& start) {
    const auto text = start.Find("screen");
    // A missing entry and one without an 'x' both become npos, and the first test below then keeps
    // *text from being touched.
    const auto x = text ? text->find('x') : std::string::npos;
    Vector2 size{0.0f};
    if (x == std::string::npos || !Read(std::string_view(*text).substr(0, x), size.x) ||
        !Read(std::string_view(*text).substr(x + 1), size.y) || size.x <= 0.0f || size.y <= 0.0f)
        return std::nullopt;
    return size;
}

void RestoreRecordedStore(const RecordingStart& start, ProgressStore& store) {
    for (const auto& [name, text] : start.entries) {
        if (!name.starts_with("store.")) continue;
        const auto entry = StoredEntry(name, text);
        if (!entry) continue;
        const auto& [key, value] = *entry;
        // The value holds one type, so just one of these three setters runs. Keys the recording
        // lacks keep what the store already has.
        if (const auto* i = std::get_if<std::int32_t>(&value)) store.SetInt(key, *i);
        if (const auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        if (const auto* t = std::get_if<std::string>(&value)) store.SetString(key, *t);
    }
}

}  // namespace cabbie
