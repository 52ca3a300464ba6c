#pragma once
// The device that makes the sound: OpenAL Soft in a window, the null device headless. The
// audio module decides everything (what plays, how loud, how fast, where); a backend only
// renders it. Playback time is kept by the module, so both backends behave the same.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace cabbie {

// Final values of one playing voice.
struct VoiceParams {
    float gain = 1.0f;   // 0..1 with volume, mute, master volume and distance applied
    float pitch = 1.0f;  // playback rate, Doppler included
    bool loop = false;
    bool spatial = false;  // placed at `position` (else centred on the listener)
    Vector3 position{0.0f};
};

class AudioBackend {
public:
    using Voice = int;

    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    // Starts `clip` at `offset` s into it.
    virtual Voice Start(const std::shared_ptr<const AudioClip>& clip, double offset,
                        const VoiceParams& params) = 0;
    virtual void Update(Voice voice, const VoiceParams& params) = 0;
    virtual void Pause(Voice voice) = 0;
    // Resumes at `offset` s into the clip (the module's own clock, so drift never builds up).
    virtual void Resume(Voice voice, double offset) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetListener(Vector3 position, Quaternion rotation) = 0;
    // After every voice of the frame was updated.
    virtual void EndFrame() {}
};

}  // namespace cabbie
