/*
 * Converts a recorded frame, and the few lines before the frames, to text and back. A frame is one
 * line of space-separated key=value fields; inside a value ';' parts items, ':' the parts of one
 * item and ',' plain numbers, except that a touch uses ':' throughout. Free text is
 * percent-escaped, so the parser can cut at separators without looking for quoting.
 * FormatRecordedFrame writes the fields in a fixed order and ParseRecordedFrame hands each one to
 * ReadField by its key, so a change to one side needs the same change in the other. Any field that
 * fails to read refuses the whole line.
 */
#include "engine/input/InputRecording.h"

#include <array>
#include <charconv>
#include <span>
#include <vector>

namespace cabbie {

namespace {

template <class T>
void AppendNumber(std::string& out, T value) {
    // The shortest form of an int, float or double fits well within 64 characters, so the result
    // needs no error check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <class T>
bool ReadNumber(std::string_view text, T& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "1.5x" stops before the x and fails, as does an empty
    // string.
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Empty text gives no parts at all, while an empty stretch beside a separator counts: "a,,b"
    // gives three parts and "a," gives two.
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last part `end` is npos, and substr cuts the oversized length down to what is
        // left.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

void AppendKeys(std::string& out, std::string_view label, const KeySet& keys) {
    out += ' ';
    out += label;
    out += '=';
    bool first = true;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!keys.test(i)) continue;
        if (!first) out += ',';
        out += KeyCodeName(static_cast<KeyCode>(i));
        first = false;
    }
    // An empty set is written as '-', which ReadKeys turns back into no keys.
    if (first) out += '-';
}

// Replaces what `keys` held. A name given twice sets the same bit again, and one unknown name
// fails the field.
bool ReadKeys(std::string_view text, KeySet& keys) {
    keys.reset();
    if (text == "-") return true;
    for (std::string_view name : Split(text, ',')) {
        const auto key = KeyCodeFromName(name);
        if (!key) return false;
        keys.set(static_cast<std::size_t>(*key));
    }
    return true;
}

template <class T>
void AppendList(std::string& out, std::initializer_list<T> values, char separator = ',') {
    bool first = true;
    for (T v : values) {
        if (!first) out += separator;
        AppendNumber(out, v);
        first = false;
    }
}

// The size of `values` is the exact count expected. On failure the earlier values may already be
// overwritten, which does no harm here because the caller then drops the frame.
bool ReadFloats(std::string_view text, std::span<float> values, char separator = ',') {
    const auto parts = Split(text, separator);
    if (parts.size() != values.size()) return false;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!ReadNumber(parts[i], values[i])) return false;
    return true;
}

// The position of a letter is the value of its TouchPhase, and it is cast in both directions, so
// the letters must stay in the order of the enum.
constexpr std::string_view kPhaseLetters = "BMSEC";  // Began Moved Stationary Ended Canceled

// Names of virtual controls may hold any character; the separators of the format are
// written as %XX.
constexpr std::string_view kReserved = "% =,;:\r\n";

}  // namespace

std::string EscapeRecordingText(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (kReserved.find(c) == std::string_view::npos) {
            out += c;
            continue;
        }
        // Two hex digits, high half first: ';' is 0x3B and becomes "%3B". Since '%' is reserved as
        // well, a literal "%20" in a name is written "%2520" and comes back unchanged.
        constexpr char kHex[] = "0123456789ABCDEF";
        out += '%';
        out += kHex[(static_cast<unsigned char>(c) >> 4) & 15];
        out += kHex[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

std::optional<std::string> UnescapeRecordingText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // Both digits must lie inside the text: in "a%4" the '%' is at 1, and 1 + 2 reaches the
        // size of 3, so it is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const auto r = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // from_chars stops quietly at the first character that is no hex digit, so "%4G" is caught
        // only by where the pointer ends.
        if (r.ec != std::errc{} || r.ptr != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

std::string FormatRecordedFrame(const RecordedFrame& frame) {
    const InputState& s = frame.state;
    // The duration has to come first: ParseRecordedFrame takes a line for a frame by its "dt="
    // prefix.
    std::string out = "dt=";
    AppendNumber(out, frame.frameSeconds);
    AppendKeys(out, "held", s.held);
    AppendKeys(out, "down", s.pressed);
    AppendKeys(out, "up", s.released);
    // Edges, virtual controls, typed text and steps are left out when empty; a missing field
    // leaves the parsed frame with its empty default. An edge reads like "Space:0.25:d", down a
    // quarter into the frame.
    if (!s.keyEdges.empty()) {
        out += " edges=";
        for (std::size_t i = 0; i < s.keyEdges.size(); ++i) {
            const KeyEdge& e = s.keyEdges[i];
            if (i) out += ';';
            out += KeyCodeName(e.key);
            out += ':';
            AppendNumber(out, e.at);
            out += e.down ? ":d" : ":u";
        }
    }
    out += " mouse=";
    AppendList(out, {s.mousePosition.x, s.mousePosition.y, s.mouseDelta.x, s.mouseDelta.y,
                     s.mouseScrollDelta.x, s.mouseScrollDelta.y});
    out += " touch=";
    if (s.touches.empty()) out += '-';
    for (std::size_t i = 0; i < s.touches.size(); ++i) {
        const Touch& t = s.touches[i];
        if (i) out += ';';
        AppendNumber(out, t.fingerId);
        out += ':';
        out += kPhaseLetters[static_cast<std::size_t>(t.phase)];
        out += ':';
        AppendList(out, {t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y}, ':');
    }
    out += " pad=";
    bool first = true;
    for (float v : s.gamepadAxes) {
        if (!first) out += ',';
        AppendNumber(out, v);
        first = false;
    }
    // The flag leads the three components as a fourth number, so a default state gives
    // "accel=0,0,0,-1" and ReadField reads four floats.
    out += s.hasAccelerometer ? " accel=1," : " accel=0,";
    AppendList(out, {s.acceleration.x, s.acceleration.y, s.acceleration.z});
    out += " screen=";
    AppendList(out, {s.screenSize.x, s.screenSize.y});
    if (!frame.virtualAxes.empty()) {
        out += " vaxis=";
        for (std::size_t i = 0; i < frame.virtualAxes.size(); ++i) {
            if (i) out += ';';
            out += EscapeRecordingText(frame.virtualAxes[i].name);
            out += ':';
            AppendNumber(out, frame.virtualAxes[i].value);
        }
    }
    if (!frame.virtualButtons.empty()) {
        out += " vbutton=";
        for (std::size_t i = 0; i < frame.virtualButtons.size(); ++i) {
            const VirtualButtonValue& b = frame.virtualButtons[i];
            if (i) out += ';';
            out += EscapeRecordingText(b.name);
            out += ':';
            // Three fixed places, '-' where a flag is off: a button held and just pressed is
            // "hd-".
            out += b.held ? 'h' : '-';
            out += b.pressed ? 'd' : '-';
            out += b.released ? 'u' : '-';
        }
    }
    // Typed text, escaped so spaces and separators cannot split the line's fields.
    if (!s.typedText.empty()) out += " text=" + EscapeRecordingText(s.typedText);
    if (!frame.steps.empty()) {
        out += " step=";
        for (std::size_t i = 0; i < frame.steps.size(); ++i) {
            if (i) out += ';';
            // One item per entry, in stored order, so a channel may come up again for a later
            // step. An entry without values ends at its ':' and reads back as an empty list.
            out += EscapeRecordingText(frame.steps[i].channel);
            out += ':';
            for (std::size_t v = 0; v < frame.steps[i].values.size(); ++v) {
                if (v) out += ',';
                AppendNumber(out, frame.steps[i].values[v]);
            }
        }
    }
    return out;
}

namespace {

bool ReadTouches(std::string_view text, std::vector<Touch>& touches) {
    touches.clear();
    if (text == "-") return true;
    for (std::string_view item : Split(text, ';')) {
        const auto fields = Split(item, ':');
        // Finger, phase letter, position and delta make six parts: "0:B:100:200:0:0" is finger 0
        // beginning at (100, 200) without movement.
        if (fields.size() != 6 || fields[1].size() != 1) return false;
        Touch t;
        const std::size_t phase = kPhaseLetters.find(fields[1][0]);
        if (!ReadNumber(fields[0], t.fingerId) || phase == std::string_view::npos) return false;
        t.phase = static_cast<TouchPhase>(phase);
        if (!ReadNumber(fields[2], t.position.x) || !ReadNumber(fields[3], t.position.y) ||
            !ReadNumber(fields[4], t.deltaPosition.x) || !ReadNumber(fields[5], t.deltaPosition.y))
            return false;
        touches.push_back(t);
    }
    return true;
}

bool ReadKeyEdges(std::string_view text, std::vector<KeyEdge>& edges) {
    for (std::string_view item : Split(text, ';')) {
        const auto fields = Split(item, ':');
        if (fields.size() != 3 || (fields[2] != "d" && fields[2] != "u")) return false;
        const auto key = KeyCodeFromName(fields[0]);
        KeyEdge e;
        // Within the frame and in time order, as the fixed steps read them.
        const float earliest = edges.empty() ? 0.0f : edges.back().at;
        // Equal times are allowed: after an edge at 0.4 another at 0.4 passes and one at 0.3 fails
        // the line. The range test is negated as a whole so that NaN, which from_chars accepts and
        // which compares false, is refused too.
        if (!key || !ReadNumber(fields[1], e.at) || !(e.at >= earliest && e.at <= 1.0f)) return false;
        e.key = *key;
        e.down = fields[2] == "d";
        edges.push_back(e);
    }
    return true;
}

bool ReadVirtualAxes(std::string_view text, std::vector<VirtualAxisValue>& axes) {
    for (std::string_view item : Split(text, ';')) {
        const auto fields = Split(item, ':');
        if (fields.size() != 2) return false;
        auto name = UnescapeRecordingText(fields[0]);
        VirtualAxisValue v;
        if (!name || !ReadNumber(fields[1], v.value)) return false;
        v.name = std::move(*name);
        axes.push_back(std::move(v));
    }
    return true;
}

bool ReadVirtualButtons(std::string_view text, std::vector<VirtualButtonValue>& buttons) {
    for (std::string_view item : Split(text, ';')) {
        const auto fields = Split(item, ':');
        if (fields.size() != 2 || fields[1].size() != 3) return false;
        auto name = UnescapeRecordingText(fields[0]);
        if (!name) return false;
        const std::string_view flags = fields[1];
        // The length was checked above, so the three indexes exist. A character other than the
        // expected letter reads as false and does not fail the line.
        buttons.push_back({std::move(*name), flags[0] == 'h', flags[1] == 'd', flags[2] == 'u'});
    }
    return true;
}

bool ReadSteps(std::string_view text, std::vector<StepValues>& steps) {
    for (std::string_view item : Split(text, ';')) {
        const auto fields = Split(item, ':');
        if (fields.size() != 2) return false;
        auto channel = UnescapeRecordingText(fields[0]);
        if (!channel) return false;
        // Splitting an empty number list gives no parts, so the loop below is skipped and the
        // entry keeps no values.
        StepValues step{std::move(*channel), {}};
        for (std::string_view number : Split(fields[1], ',')) {
            float v = 0.0f;
            if (!ReadNumber(number, v)) return false;
            step.values.push_back(v);
        }
        steps.push_back(std::move(step));
    }
    return true;
}

// False means the value is malformed. Keys may come in any order after "dt"; when one is repeated,
// the plain values are overwritten, while edges, virtual controls and steps are appended.
bool ReadField(std::string_view key, std::string_view value, RecordedFrame& frame) {
    InputState& s = frame.state;
    if (key == "vaxis") return ReadVirtualAxes(value, frame.virtualAxes);
    if (key == "vbutton") return ReadVirtualButtons(value, frame.virtualButtons);
    if (key == "step") return ReadSteps(value, frame.steps);
    if (key == "dt") return ReadNumber(value, frame.frameSeconds);
    if (key == "held") return ReadKeys(value, s.held);
    if (key == "down") return ReadKeys(value, s.pressed);
    if (key == "up") return ReadKeys(value, s.released);
    if (key == "edges") return ReadKeyEdges(value, s.keyEdges);
    if (key == "touch") return ReadTouches(value, s.touches);
    // Needs exactly one number per gamepad axis, so changing the GamepadAxis list makes older
    // lines unreadable.
    if (key == "pad") return ReadFloats(value, s.gamepadAxes);
    if (key == "mouse") {
        std::array<float, 6> m{};
        if (!ReadFloats(value, m)) return false;
        s.mousePosition = {m[0], m[1]};
        s.mouseDelta = {m[2], m[3]};
        s.mouseScrollDelta = {m[4], m[5]};
        return true;
    }
    if (key == "accel") {
        std::array<float, 4> a{};
        if (!ReadFloats(value, a)) return false;
        s.hasAccelerometer = a[0] != 0.0f;
        s.acceleration = {a[1], a[2], a[3]};
        return true;
    }
    if (key == "text") {
        auto typed = UnescapeRecordingText(value);
        if (!typed) return false;
        s.typedText = std::move(*typed);
        return true;
    }
    if (key == "screen") {
        std::array<float, 2> size{};
        if (!ReadFloats(value, size)) return false;
        s.screenSize = {size[0], size[1]};
        return true;
    }
    return true;  // a field from a newer version: skipped
}

}  // namespace

std::optional<RecordedFrame> ParseRecordedFrame(std::string_view line) {
    // A line read in binary mode from a file with CRLF endings still carries its '\r', which would
    // otherwise stick to the last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.starts_with("dt=")) return std::nullopt;
    RecordedFrame frame;
    for (std::string_view token : Split(line, ' ')) {
        const std::size_t eq = token.find('=');
        // The first '=' ends the key. Two spaces in a row make an empty token, which has no '='
        // and so refuses the line.
        if (eq == std::string_view::npos) return std::nullopt;
        if (!ReadField(token.substr(0, eq), token.substr(eq + 1), frame)) return std::nullopt;
    }
    return frame;
}

std::optional<std::string> RecordingStart::Find(std::string_view name) const {
    for (const auto& [n, v] : entries)
        if (n == name) return v;
    return std::nullopt;
}

// InputReplay::Load compares a file's first line with this text as a whole, so raising the version
// number refuses the recordings made before.
std::string FormatRecordingVersionLine() {
    return std::string(kInputRecordingMagic) + ' ' + std::to_string(kInputRecordingVersion);
}

// Escaping keeps the line at three words: "map" and "old town" give "start map old%20town".
std::string FormatStartEntry(const std::string& name, const std::string& value) {
    return "start " + EscapeRecordingText(name) + ' ' + EscapeRecordingText(value);
}

std::optional<std::pair<std::string, std::string>> ParseStartEntry(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto parts = Split(line, ' ');
    if (parts.size() != 3 || parts[0] != "start") return std::nullopt;
    auto name = UnescapeRecordingText(parts[1]);
    auto value = UnescapeRecordingText(parts[2]);
    // An empty value is fine, since the line then ends in a space and still splits into three
    // parts; an empty name is refused.
    if (!name || !value || name->empty()) return std::nullopt;
    return std::pair{std::move(*name), std::move(*value)};
}

}  // namespace cabbie
