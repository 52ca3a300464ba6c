#pragma once
// A sound player on a game object. Its main clip plays with Play() (looping if asked);
// PlayOneShot() lays further clips over it. Changes to volume, pitch, mute, loop and the 3D
// settings take effect by the end of the frame. With playOnAwake the clip starts whenever
// the source becomes live (shown); hiding the object or disabling the source stops it.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/core/Component.h"

namespace cabbie {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    float spatialBlend = 0.0f;   // 0 flat, 1 placed at this object in the world
    float minDistance = 1.0f;    // m: full volume nearer than this
    float maxDistance = 500.0f;  // m
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    // The Custom mode's curve over distance / maxDistance; null: DefaultCustomRolloff().
    std::shared_ptr<const RolloffCurve> customRolloff;
    float dopplerLevel = 1.0f;

    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // True while the main clip or a one-shot is sounding (also under the global pause, as
    // the sound will go on; false while this source is paused).
    bool isPlaying() const;
    // s into the main clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

    // Hands the current settings and world pose to the voices (the audio module, each frame).
    void SyncVoices(AudioModule& audio);

private:
    VoiceSettings Settings(float volumeScale, bool looping) const;
    static AudioModule& Audio();
    void Forget(AudioModule& audio);  // drops voices that have ended

    AudioModule::VoiceId main_ = 0;
    struct Shot {
        AudioModule::VoiceId voice;
        float volumeScale;
    };
    std::vector<Shot> oneShots_;
    bool paused_ = false;
    std::optional<Vector3> lastPosition_;
    Vector3 velocity_{0.0f};
};

}  // namespace cabbie
