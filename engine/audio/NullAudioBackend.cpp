/*
 * Keeps one record per voice in a map and only edits that record; updating, pausing or resuming an
 * unknown voice does nothing.
 */
#include "engine/audio/NullAudioBackend.h"

namespace cabbie {

AudioBackend::Voice NullAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                            double offset, const VoiceParams& params) {
    // Numbers count up and are not reused after Stop, so a stale one cannot reach a later sound.
    const Voice v = next_++;
    voices_[v] = {clip, params, offset, false};
    ++started_;
    return v;
}

void NullAudioBackend::Update(Voice voice, const VoiceParams& params) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

void NullAudioBackend::Pause(Voice voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void NullAudioBackend::Resume(Voice voice, double offset) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = false;
        it->second.startOffset = offset;
    }
}

}  // namespace cabbie
