#pragma once
// Writes every frame's latched input to a file (`cabbie --record F`), flushed each frame so
// a crash keeps what came before it. The closing line goes in when the recorder goes.
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/input/InputRecording.h"

namespace cabbie {

class InputRecorder {
public:
    // Nothing when the file cannot be created.
    static std::unique_ptr<InputRecorder> Create(const std::filesystem::path& file,
                                                 const RecordingStart& start = {});
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void Write(const RecordedFrame& frame);
    long framesWritten() const { return frames_; }

private:
    explicit InputRecorder(std::ofstream out) : out_(std::move(out)) {}

    std::ofstream out_;
    long frames_ = 0;
};

}  // namespace cabbie
