/*
 * Reads a whole recording into memory, refusing it at the first bad line, then plays one stored
 * frame per Latch. `next_` is the only position: NextFrameSeconds looks at the frame it points to
 * without moving, so the caller asks for the duration before latching that frame.
 */
#include "engine/input/InputReplay.h"

#include <charconv>
#include <fstream>

namespace cabbie {

std::unique_ptr<InputReplay> InputReplay::Load(const std::filesystem::path& file,
                                               std::string* error) {
    const std::string name = file.string();
    auto fail = [&](std::string why) -> std::unique_ptr<InputReplay> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot open " + name);
    std::string line;
    // The prefix is tested before the full line so that a recording of another version gets its
    // own message; what follows the prefix is the version shown there.
    const std::string magic = std::string(kInputRecordingMagic) + ' ';
    if (!std::getline(in, line) || !line.starts_with(magic)) return fail(name + " is not an input recording");
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != FormatRecordingVersionLine())
        return fail(name + " was recorded in format version " + line.substr(magic.size()) +
                    "; this game replays version " + std::to_string(kInputRecordingVersion));
    auto damaged = [&](long at) { return fail(name + " is damaged: line " + std::to_string(at) + " cannot be read"); };
    RecordingStart start;
    std::vector<RecordedFrame> frames;
    // Stays empty when the file has no closing line; the frames read so far are then accepted
    // without a count check.
    std::optional<long> closingCount;
    long lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line == "\r") continue;
        if (closingCount) return damaged(lineNumber);  // nothing follows the closing line
        if (line.starts_with("start ")) {
            auto entry = ParseStartEntry(line);
            // Start entries must all come before the first frame.
            if (!entry || !frames.empty()) return damaged(lineNumber);
            start.Add(std::move(entry->first), std::move(entry->second));
            continue;
        }
        if (line.starts_with("end ")) {
            long count = -1;
            std::string_view digits(line);
            digits.remove_prefix(4);
            if (!digits.empty() && digits.back() == '\r') digits.remove_suffix(1);
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), count);
            // "end 120" leaves "120" here. A signed parse accepts "-1", hence the separate test
            // for negative counts.
            if (r.ec != std::errc{} || r.ptr != digits.data() + digits.size() || count < 0) return damaged(lineNumber);
            closingCount = count;
            continue;
        }
        auto frame = ParseRecordedFrame(line);
        if (!frame) return damaged(lineNumber);
        frames.push_back(std::move(*frame));
    }
    if (closingCount && *closingCount != static_cast<long>(frames.size()))
        return fail(name + " is damaged: it holds " + std::to_string(frames.size()) + " frames where its last line says " +
                    std::to_string(*closingCount));
    return std::make_unique<InputReplay>(std::move(frames), std::move(start));
}

void InputReplay::Latch(InputState& frame, const InputState& previous) {
    if (next_ < frames_.size()) {
        // The pointer stays good because no method changes `frames_` after construction.
        // `previous` is not needed, as the recorded state already holds its own edges and deltas.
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
        // A finger still down is canceled where it was. On the next call `previous` holds that
        // canceled touch and no held keys, so nothing is released twice.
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
