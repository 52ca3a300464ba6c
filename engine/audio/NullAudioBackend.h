#pragma once
// The device of headless runs and tests: no sound, but it remembers what it was told, so
// tests can check gains, pitches and which voices run.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace cabbie {

class NullAudioBackend : public AudioBackend {
public:
    struct VoiceRecord {
        std::shared_ptr<const AudioClip> clip;
        VoiceParams params;
        double startOffset = 0.0;
        bool paused = false;
    };

    std::string name() const override { return "null"; }
    Voice Start(const std::shared_ptr<const AudioClip>& clip, double offset,
                const VoiceParams& params) override;
    void Update(Voice voice, const VoiceParams& params) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice, double offset) override;
    void Stop(Voice voice) override { voices_.erase(voice); }
    void SetListener(Vector3 position, Quaternion rotation) override {
        listenerPosition_ = position;
        listenerRotation_ = rotation;
    }

    const std::map<Voice, VoiceRecord>& voices() const { return voices_; }
    Vector3 listenerPosition() const { return listenerPosition_; }
    Quaternion listenerRotation() const { return listenerRotation_; }
    int started() const { return started_; }

private:
    std::map<Voice, VoiceRecord> voices_;
    Voice next_ = 1;
    int started_ = 0;
    Vector3 listenerPosition_{0.0f};
    Quaternion listenerRotation_ = math::Identity();
};

}  // namespace cabbie
