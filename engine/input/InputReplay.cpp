/*
 * Loads a whole recording into memory, then hands out one stored frame per latch by moving next_
 * forward. NextFrameSeconds looks at the frame still to come, so it has to be asked before the
 * latch that plays that frame. When the frames run out, Latch builds the state from the previous
 * one, so held keys and live touches end.
 */
#include "engine/input/InputReplay.h"

#include <fstream>

namespace cabbie {

std::unique_ptr<InputReplay> InputReplay::Load(const std::filesystem::path& file,
                                               std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<InputReplay> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot open " + file.string());
    std::string line;
    // Compares just the start of the line, so a trailing carriage return does no harm.
    if (!std::getline(in, line) || line.rfind(kInputRecordingHeader, 0) != 0)
        return fail(file.string() + " is not an input recording");
    std::vector<RecordedFrame> frames;
    long lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty()) continue;
        auto frame = ParseRecordedFrame(line);
        if (!frame)
            return fail(file.string() + ": unreadable frame on line " + std::to_string(lineNumber));
        frames.push_back(std::move(*frame));
    }
    return std::make_unique<InputReplay>(std::move(frames));
}

void InputReplay::Latch(InputState& frame, const InputState& previous) {
    if (next_ < frames_.size()) {
        // Points into frames_, which stays unchanged after construction.
        lastPlayed_ = &frames_[next_++];
        frame = lastPlayed_->state;
        return;
    }
    lastPlayed_ = nullptr;
    // Used up: let go of everything, once, with proper edges.
    frame = InputState{};
    frame.screenSize = previous.screenSize;
    frame.released = previous.held;
    for (const Touch& t : previous.touches) {
        // Touches already over are dropped, so the canceled copies last a single frame.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        Touch ended = t;
        ended.phase = TouchPhase::Canceled;
        ended.deltaPosition = Vector2(0.0f);
        frame.touches.push_back(ended);
    }
}

std::optional<double> InputReplay::NextFrameSeconds() const {
    if (next_ >= frames_.size()) return std::nullopt;
    return frames_[next_].frameSeconds;
}

}  // namespace cabbie
