/*
 * Creates the recording with its header line, then appends one flushed text line per frame.
 */
#include "engine/input/InputRecorder.h"

namespace cabbie {

std::unique_ptr<InputRecorder> InputRecorder::Create(const std::filesystem::path& file) {
    // Truncates, so an existing recording at this path is lost.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return nullptr;
    out << kInputRecordingHeader << '\n';
    out.flush();
    // Uses new because make_unique cannot reach the private constructor.
    return std::unique_ptr<InputRecorder>(new InputRecorder(std::move(out)));
}

void InputRecorder::Write(const RecordedFrame& frame) {
    out_ << FormatRecordedFrame(frame) << '\n';
    out_.flush();
    ++frames_;
}

}  // namespace cabbie
