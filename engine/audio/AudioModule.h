#pragma once
// Every sound of the game: voices started by audio sources, the listener's pose, the global
// pause and the master volume. Playback time is kept here in real time (sounds go on at
// time scale 0, as music and clicks of a pause menu should), from each voice's clip length
// and playback rate, so a one-shot ends after length / pitch on every backend alike.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioAttenuation.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineModule.h"

namespace cabbie {

class AudioSource;
class AudioListener;

// What a source asks of one of its voices.
struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate; 0 holds the sound
    bool mute = false;
    bool loop = false;
    bool ignoreListenerPause = false;  // plays on while the game's audio is paused
    float spatialBlend = 0.0f;         // 0 flat (UI, music), 1 fully placed in the world
    float minDistance = 1.0f;          // m
    float maxDistance = 500.0f;        // m
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    std::shared_ptr<const RolloffCurve> customRolloff;  // Custom mode; null: the default curve
    float dopplerLevel = 1.0f;
    Vector3 position{0.0f};  // m, world
    Vector3 velocity{0.0f};  // m/s, world
};

class AudioModule : public EngineModule {
public:
    using VoiceId = std::uint32_t;  // 0 is never a voice

    // Without a backend it plays on the null device.
    explicit AudioModule(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioModule() override;

    // The system's sound output through OpenAL, or the null device when there is none.
    static std::unique_ptr<AudioBackend> OpenDevice();
    // Moves every playing voice over to `backend` where it was.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    void BeginFrame() override;
    void EndFrame() override;

    // ---- voices ----
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Configure(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    // The source's own pause (Pause / UnPause), apart from the global one.
    void SetVoicePaused(VoiceId voice, bool paused);
    bool IsAlive(VoiceId voice) const { return Find(voice) != nullptr; }
    bool IsVoicePaused(VoiceId voice) const;
    // s into the clip.
    double VoiceTime(VoiceId voice) const;
    // The gain, rate and place the device is given for `voice`.
    std::optional<VoiceParams> Mixed(VoiceId voice) const;
    int liveVoices() const { return static_cast<int>(voices_.size()); }

    // ---- the game's audio as a whole ----
    void SetPause(bool paused);
    bool paused() const { return paused_; }
    void SetVolume(float volume);
    float volume() const { return volume_; }

    // ---- called by the components ----
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);
    Vector3 listenerPosition() const { return listenerPosition_; }
    std::size_t liveListeners() const { return listeners_.size(); }

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        VoiceParams mixed;
        double time = 0.0;  // s into the clip
        bool pausedBySource = false;
        bool deviceRunning = false;  // started and not paused on the device
        AudioBackend::Voice device = -1;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    bool Held(const Voice& v) const {
        return v.pausedBySource || (paused_ && !v.settings.ignoreListenerPause);
    }
    VoiceParams Mix(const Voice& v) const;
    // Moves the voice on by `dt` real seconds; true when it has ended.
    static bool Advance(Voice& v, double dt);
    void Refresh(Voice& v);  // pushes the mix and the pause state to the device
    void FollowListener(bool endOfFrame);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
    float volume_ = 1.0f;
    std::vector<AudioSource*> sources_;      // live sources
    std::vector<AudioListener*> listeners_;  // live listeners; the newest hears
    Vector3 listenerPosition_{0.0f};
    Quaternion listenerRotation_ = math::Identity();
    Vector3 listenerVelocity_{0.0f};
    std::optional<Vector3> lastListenerPosition_;
};

}  // namespace cabbie
