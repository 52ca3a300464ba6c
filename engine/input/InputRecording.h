#pragma once
// The text form of recorded input: a header line, then one line per frame with the frame's
// real duration and its latched state. Numbers are written in their shortest exact form, so
// a replay reads back bit-identical values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputState.h"

namespace cabbie {

inline constexpr std::string_view kInputRecordingHeader = "cabbie-input 1";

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

    bool operator==(const RecordedFrame&) const = default;
};

std::string FormatRecordedFrame(const RecordedFrame& frame);
// Nothing when the line is not a frame this version can read.
std::optional<RecordedFrame> ParseRecordedFrame(std::string_view line);

}  // namespace cabbie
