/*
 * Keeps the list of sounding voices with their clocks and tells the device how each should sound.
 * A frame has two halves: BeginFrame moves the clocks on and drops voices that have ended;
 * EndFrame collects the sources' settings, reads the listener's pose, then mixes and pushes each
 * voice. Starting, pausing and volume calls push their result at once through Refresh, while
 * Configure only stores settings for the next one. The mix computed last also sets the rate at
 * which the next BeginFrame advances a voice.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Engine.h"

namespace cabbie {

// A null backend is replaced here and in SetBackend, so the other methods use backend_ without a
// check.
AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

AudioModule::~AudioModule() {
    for (Voice& v : voices_) backend_->Stop(v.device);
}

std::unique_ptr<AudioBackend> AudioModule::OpenDevice() {
    if (auto openAl = OpenAlBackend::Open()) return openAl;
    return std::make_unique<NullAudioBackend>();
}

void AudioModule::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Device handles mean something only to the backend that issued them, so the old voices are
    // stopped before it is replaced.
    for (Voice& v : voices_) backend_->Stop(v.device);
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    backend_->SetListener(listenerPosition_, listenerRotation_);
    for (Voice& v : voices_) {
        v.device = backend_->Start(v.clip, v.time, v.mixed);
        // Start leaves the voice sounding; Refresh then pauses it again if it is held.
        v.deviceRunning = true;
        Refresh(v);
    }
}

AudioModule::Voice* AudioModule::Find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioModule::Voice* AudioModule::Find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

// ---- the frame ----

void AudioModule::BeginFrame() {
    const double dt = Engine::Current().GetClock().unscaledDeltaTime;
    std::vector<Voice> running;
    running.reserve(voices_.size());
    for (Voice& v : voices_) {
        // The held test comes first, so a paused voice's clock stands still and it cannot end.
        if (!Held(v) && Advance(v, dt)) {
            backend_->Stop(v.device);
            continue;
        }
        running.push_back(std::move(v));
    }
    voices_.swap(running);
}

bool AudioModule::Advance(Voice& v, double dt) {
    const double length = v.clip->length();
    // An empty clip ends at once even when looping, which also keeps fmod from dividing by zero.
    if (length <= 0.0) return true;
    v.time += dt * v.mixed.pitch;
    if (v.settings.loop) {
        // Keeps the overshoot: a 2 s loop that reaches 2.05 s goes on at 0.05 s, even if one step
        // spans several passes.
        v.time = std::fmod(v.time, length);
        return false;
    }
    // A hair of tolerance: 60 frames of 1/60 s end a 1 s clip.
    return v.time + 1e-9 >= length;
}

void AudioModule::EndFrame() {
    // Settings and listener pose must both be current before Refresh, since Mix reads them. The
    // loop walks a copy, so changes to sources_ during a sync cannot invalidate it.
    for (AudioSource* s : std::vector<AudioSource*>(sources_)) s->SyncVoices(*this);
    FollowListener(true);
    for (Voice& v : voices_) Refresh(v);
    backend_->EndFrame();
}

void AudioModule::FollowListener(bool endOfFrame) {
    if (listeners_.empty()) return;  // the last pose stays
    const Transform& t = listeners_.back()->transform();
    listenerPosition_ = t.position();
    listenerRotation_ = t.rotation();
    // Play also calls this in mid-frame; moving the last position then would leave only part of
    // the frame's travel to divide by the whole frame time.
    if (endOfFrame) {  // velocity is measured over whole frames only
        const float dt = Time::deltaTime();
        listenerVelocity_ = lastListenerPosition_ && dt > 0.0f
                                ? (listenerPosition_ - *lastListenerPosition_) / dt
                                : Vector3(0.0f);
        lastListenerPosition_ = listenerPosition_;
    }
    backend_->SetListener(listenerPosition_, listenerRotation_);
}

VoiceParams AudioModule::Mix(const Voice& v) const {
    const VoiceSettings& s = v.settings;
    VoiceParams p;
    p.loop = s.loop;
    p.gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f) * volume_;
    // A negative pitch becomes 0, which holds the clock instead of running it backwards.
    p.pitch = std::max(0.0f, s.pitch);
    const float blend = math::Clamp01(s.spatialBlend);
    if (blend > 0.0f) {
        const float distance = math::Distance(s.position, listenerPosition_);
        const float attenuation =
            s.rolloffMode == AudioRolloffMode::Custom
                ? CurveAttenuation(s.customRolloff ? *s.customRolloff : DefaultCustomRolloff(),
                                   distance, s.maxDistance)
                : DistanceAttenuation(s.rolloffMode, distance, s.minDistance, s.maxDistance);
        const float doppler = DopplerFactor(s.position, s.velocity, listenerPosition_,
                                            listenerVelocity_, s.dopplerLevel);
        // Blends from flat to fully attenuated: attenuation 0.25 at blend 0.5 gives 1 - 0.75 * 0.5
        // = 0.625. The pitch takes its share of the Doppler factor the same way.
        p.gain *= 1.0f + (attenuation - 1.0f) * blend;
        p.pitch *= 1.0f + (doppler - 1.0f) * blend;
        p.spatial = true;
        p.position = s.position;
    }
    return p;
}

void AudioModule::Refresh(Voice& v) {
    v.mixed = Mix(v);
    backend_->Update(v.device, v.mixed);
    const bool held = Held(v);
    // The device hears of a pause or resume only when the state changes; deviceRunning remembers
    // what it was last told.
    if (held && v.deviceRunning) {
        backend_->Pause(v.device);
        v.deviceRunning = false;
    } else if (!held && !v.deviceRunning) {
        backend_->Resume(v.device, v.time);
        v.deviceRunning = true;
    }
}

// ---- voices ----

AudioModule::VoiceId AudioModule::Play(std::shared_ptr<const AudioClip> clip,
                                       const VoiceSettings& settings) {
    // Ids start at 1, so later calls made with this 0 find no voice and do nothing.
    if (!clip) return 0;
    FollowListener(false);  // a sound started before the first frame still hears the listener
    Voice v;
    v.id = nextVoice_++;
    v.clip = std::move(clip);
    v.settings = settings;
    v.mixed = Mix(v);
    v.device = backend_->Start(v.clip, 0.0, v.mixed);
    v.deviceRunning = true;
    Refresh(v);  // paused at once if the game's audio is paused
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioModule::Configure(VoiceId id, const VoiceSettings& settings) {
    if (Voice* v = Find(id)) v->settings = settings;
}

void AudioModule::Stop(VoiceId id) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.id != id) return false;
        backend_->Stop(v.device);
        return true;
    });
}

void AudioModule::SetVoicePaused(VoiceId id, bool paused) {
    if (Voice* v = Find(id)) {
        v->pausedBySource = paused;
        Refresh(*v);
    }
}

bool AudioModule::IsVoicePaused(VoiceId id) const {
    const Voice* v = Find(id);
    // Reports the source's own pause only; a voice held by the global pause still gives false.
    return v && v->pausedBySource;
}

double AudioModule::VoiceTime(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->time : 0.0;
}

std::optional<VoiceParams> AudioModule::Mixed(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return std::nullopt;
    // The values of the last Refresh, so settings stored by Configure since then do not show yet.
    return v->mixed;
}

// ---- global ----

void AudioModule::SetPause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (Voice& v : voices_) Refresh(v);
}

void AudioModule::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    for (Voice& v : voices_) Refresh(v);
}

void AudioModule::Register(AudioSource& source) {
    // A source listed twice would be synced twice a frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioModule::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioModule::Register(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end()) return;
    listeners_.push_back(&listener);
    lastListenerPosition_.reset();  // a new ear does not fly in from the old one
    // Warns as the count reaches two, not again for a third.
    if (listeners_.size() == 2)
        Debug::LogWarning("Audio: there are 2 audio listeners in the scene ({} and {}); the newest hears",
                          listeners_[0]->gameObject().name(), listeners_[1]->gameObject().name());
}

void AudioModule::Unregister(AudioListener& listener) {
    std::erase(listeners_, &listener);
    lastListenerPosition_.reset();
}

}  // namespace cabbie
