#pragma once
// Plays a recording back as the input source (`cabbie --replay F`): frame n of the replay
// reads exactly what frame n of the recording read. After the last frame every key is up
// and no finger is down. A file of another format version, or one with a line that cannot be
// read or a frame count that does not match its closing line, is refused.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputRecording.h"
#include "engine/input/InputSource.h"

namespace cabbie {

class InputReplay : public InputSource {
public:
    // Nothing when the file cannot be read or is not a recording; `error` says why.
    static std::unique_ptr<InputReplay> Load(const std::filesystem::path& file,
                                             std::string* error = nullptr);
    explicit InputReplay(std::vector<RecordedFrame> frames, RecordingStart start = {})
        : frames_(std::move(frames)), start_(std::move(start)) {}

    void Latch(InputState& frame, const InputState& previous) override;

    // Real seconds the next frame took when it was recorded, so the game loop can replay
    // the same frame times; nothing once the recording is used up.
    std::optional<double> NextFrameSeconds() const;
    bool finished() const { return next_ >= frames_.size(); }
    // The recorded frame the last latch played; null once the recording is used up.
    const RecordedFrame* lastPlayed() const { return lastPlayed_; }
    std::size_t frameCount() const { return frames_.size(); }
    std::size_t framesPlayed() const { return next_; }
    // How the recorded run started.
    const RecordingStart& start() const { return start_; }

private:
    std::vector<RecordedFrame> frames_;
    RecordingStart start_;
    std::size_t next_ = 0;
    const RecordedFrame* lastPlayed_ = nullptr;
};

}  // namespace cabbie
