/*
 * Turns a component's settings into voices of the audio module. Play and PlayOneShot each send a
 * snapshot built by Settings, and SyncVoices sends fresh ones later, so edited fields and movement
 * reach voices that already sound. The source holds only voice ids: the main one, 0 when there is
 * none, and a list of one-shots. Voices can end in the module on their own, so Forget drops dead
 * ids before the rest are configured again.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"

namespace cabbie {

AudioModule& AudioSource::Audio() { return Engine::Current().EnsureModule<AudioModule>(); }

VoiceSettings AudioSource::Settings(float volumeScale, bool looping) const {
    VoiceSettings s;
    s.volume = volume * volumeScale;
    s.pitch = pitch;
    s.mute = mute;
    s.loop = looping;
    s.ignoreListenerPause = ignoreListenerPause;
    s.spatialBlend = spatialBlend;
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
    s.rolloffMode = rolloffMode;
    s.customRolloff = customRolloff;
    s.dopplerLevel = dopplerLevel;
    s.position = transform().position();
    s.velocity = velocity_;
    return s;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Audio: can not play a disabled audio source ({})", gameObject().name());
        return;
    }
    AudioModule& audio = Audio();
    audio.Stop(main_);
    main_ = 0;
    // Left set, paused_ would make isPlaying report false for the new voice. UnPause also lets
    // paused one-shots go on.
    if (paused_) UnPause();
    if (clip) main_ = audio.Play(clip, Settings(1.0f, loop));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Audio: can not play a disabled audio source ({})", gameObject().name());
        return;
    }
    AudioModule& audio = Audio();
    Forget(audio);
    const auto voice = audio.Play(std::move(shot), Settings(volumeScale, false));
    // A one-shot laid over a paused source waits with the others until UnPause.
    if (paused_) audio.SetVoicePaused(voice, true);
    // The scale stays with the id so SyncVoices can mix it again: volume 0.5 and scale 0.8 give
    // 0.4, then 0.2 once volume drops to 0.25.
    oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    AudioModule* audio = Engine::Current().Module<AudioModule>();
    if (!audio) return;
    audio->Stop(main_);
    main_ = 0;
    for (const Shot& s : oneShots_) audio->Stop(s.voice);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    AudioModule& audio = Audio();
    audio.SetVoicePaused(main_, true);
    for (const Shot& s : oneShots_) audio.SetVoicePaused(s.voice, true);
}

void AudioSource::UnPause() {
    paused_ = false;
    AudioModule& audio = Audio();
    audio.SetVoicePaused(main_, false);
    for (const Shot& s : oneShots_) audio.SetVoicePaused(s.voice, false);
}

bool AudioSource::isPlaying() const {
    const AudioModule* audio = Engine::Current().Module<AudioModule>();
    if (!audio || paused_) return false;
    if (audio->IsAlive(main_)) return true;
    for (const Shot& s : oneShots_)
        if (audio->IsAlive(s.voice)) return true;
    return false;
}

float AudioSource::time() const {
    const AudioModule* audio = Engine::Current().Module<AudioModule>();
    return audio ? static_cast<float>(audio->VoiceTime(main_)) : 0.0f;
}

void AudioSource::OnEnable() {
    AudioModule& audio = Audio();
    audio.Register(*this);
    // Dropping the old position keeps a move made while disabled from counting as speed. It comes
    // before Play, whose settings read velocity_.
    lastPosition_.reset();
    velocity_ = Vector3(0.0f);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioModule* audio = Engine::Current().Module<AudioModule>()) audio->Unregister(*this);
}

void AudioSource::Forget(AudioModule& audio) {
    std::erase_if(oneShots_, [&](const Shot& s) { return !audio.IsAlive(s.voice); });
    if (main_ && !audio.IsAlive(main_)) main_ = 0;
}

void AudioSource::SyncVoices(AudioModule& audio) {
    const Vector3 position = transform().position();
    const float dt = Time::deltaTime();
    // Moving 0.5 m in 0.02 s gives 25 m/s. The first sync after enabling has no earlier position,
    // and a zero-length frame cannot be divided by, so both give zero.
    velocity_ = lastPosition_ && dt > 0.0f ? (position - *lastPosition_) / dt : Vector3(0.0f);
    lastPosition_ = position;
    Forget(audio);
    if (main_) audio.Configure(main_, Settings(1.0f, loop));
    for (const Shot& s : oneShots_) audio.Configure(s.voice, Settings(s.volumeScale, false));
}

}  // namespace cabbie
