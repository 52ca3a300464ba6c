/*
 * Writes a recording: Create puts down the version line and the start entries, Write appends and
 * counts each frame, and the destructor closes with that count.
 */
#include "engine/input/InputRecorder.h"

namespace cabbie {

std::unique_ptr<InputRecorder> InputRecorder::Create(const std::filesystem::path& file,
                                                     const RecordingStart& start) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return nullptr;
    out << FormatRecordingVersionLine() << '\n';
    for (const auto& [name, value] : start.entries) out << FormatStartEntry(name, value) << '\n';
    out.flush();
    // Uses new because make_unique cannot reach the private constructor.
    return std::unique_ptr<InputRecorder>(new InputRecorder(std::move(out)));
}

InputRecorder::~InputRecorder() {
    out_ << "end " << frames_ << '\n';
    out_.flush();
}

void InputRecorder::Write(const RecordedFrame& frame) {
    out_ << FormatRecordedFrame(frame) << '\n';
    out_.flush();
    ++frames_;
}

}  // namespace cabbie
