#pragma once
// The text form of recorded input: a version line, the start of the run ("start NAME VALUE"
// lines: how the game was started, so a replay can start it the same way), one line per frame
// with the frame's real duration, its latched state and what programs driving in the player's
// place chose at each fixed step, and a closing line with the frame count. Numbers are written
// in their shortest exact form, so a replay reads back bit-identical values.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputState.h"

namespace cabbie {

inline constexpr std::string_view kInputRecordingMagic = "cabbie-input";
inline constexpr int kInputRecordingVersion = 3;  // 3: key edges within a frame

// How the recorded run started, as named entries the game writes and reads back; a name may
// come more than once (one entry per stored value, say).
struct RecordingStart {
    std::vector<std::pair<std::string, std::string>> entries;

    void Add(std::string name, std::string value) { entries.emplace_back(std::move(name), std::move(value)); }
    // The first entry called `name`.
    std::optional<std::string> Find(std::string_view name) const;
    bool operator==(const RecordingStart&) const = default;
};

// What a program driving in the player's place (the autopilot) chose at one fixed step.
struct StepValues {
    std::string channel;
    std::vector<float> values;
    bool operator==(const StepValues&) const = default;
};

// What the on-screen widgets had set when a frame began: recorded too, so a replay drives
// the game the same way even where no widget sees a finger.
struct VirtualAxisValue {
    std::string name;
    float value = 0.0f;
    bool operator==(const VirtualAxisValue&) const = default;
};
struct VirtualButtonValue {
    std::string name;
    bool held = false, pressed = false, released = false;
    bool operator==(const VirtualButtonValue&) const = default;
};

struct RecordedFrame {
    double frameSeconds = 0.0;  // s of real time the frame took when it was recorded
    InputState state;
    std::vector<VirtualAxisValue> virtualAxes;       // by name
    std::vector<VirtualButtonValue> virtualButtons;  // by name
    std::vector<StepValues> steps;                   // in the order the fixed steps made them

    bool operator==(const RecordedFrame&) const = default;
};

std::string FormatRecordedFrame(const RecordedFrame& frame);
// Nothing when the line is not a frame this version can read.
std::optional<RecordedFrame> ParseRecordedFrame(std::string_view line);

// Free text inside a recording line: the format's separators are written as %XX.
std::string EscapeRecordingText(std::string_view text);
std::optional<std::string> UnescapeRecordingText(std::string_view text);

std::string FormatRecordingVersionLine();
std::string FormatStartEntry(const std::string& name, const std::string& value);
// Nothing when the line is not a start entry.
std::optional<std::pair<std::string, std::string>> ParseStartEntry(std::string_view line);

}  // namespace cabbie
