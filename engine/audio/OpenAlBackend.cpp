/*
 * Plays voices on OpenAL sources and feeds them clips converted to 16-bit buffers. Start takes a
 * free slot or makes a new source, and the slot's index is the voice that later calls pass to
 * SlotOf. Sources are kept for reuse after Stop, while buffers are shared by clip and deleted in
 * EndFrame once their clip is gone. Coordinates change handedness on the way to OpenAL by negating
 * z.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace cabbie {

namespace {

// The game's world is left-handed (+Z forward); OpenAL's is right-handed (-Z forward).
void SetVector(ALuint source, ALenum what, Vector3 v) { alSource3f(source, what, v.x, v.y, -v.z); }

// Sets the whole mix each time, so a reused source keeps no gain, pitch, looping or place from its
// last sound. A flat voice is made relative to the listener at distance zero, so it stays centred
// wherever the listener goes.
void Apply(ALuint source, const VoiceParams& p) {
    alSourcef(source, AL_GAIN, std::max(0.0f, p.gain));
    alSourcef(source, AL_PITCH, std::max(1e-3f, p.pitch));  // 0 is not allowed: nearly frozen
    alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    alSourcei(source, AL_SOURCE_RELATIVE, p.spatial ? AL_FALSE : AL_TRUE);
    SetVector(source, AL_POSITION, p.spatial ? p.position : Vector3(0.0f));
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(const char* deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        Debug::LogWarning("Audio: no sound device; playing silently");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // On failure the context, if there is one, goes before the device, since a device cannot be
    // closed while it still has contexts.
    if (!context || !alcMakeContextCurrent(context)) {
        Debug::LogWarning("Audio: cannot start OpenAL on the sound device; playing silently");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {
    const ALCchar* deviceName = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    name_ = std::string("OpenAL: ") + (deviceName ? deviceName : "?");
    ALCint frequency = 0;
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &frequency);
    frequency_ = frequency;
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    Debug::Log("Audio: {} at {} Hz", name_, frequency_);
}

OpenAlBackend::~OpenAlBackend() {
    // Another device may have taken over (a backend swap): give its context back after.
    ALCcontext* previous = alcGetCurrentContext();
    alcMakeContextCurrent(context_);
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source.
    for (Slot& s : slots_) {
        alSourceStop(s.source);
        alDeleteSources(1, &s.source);
    }
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    // A context must not be current when it is destroyed, so either the other one or none is made
    // current first.
    alcMakeContextCurrent(previous == context_ ? nullptr : previous);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Keys are weak and compared by owner, so the cache does not keep a clip alive, and a new clip at
// a reused address is not mistaken for an old one.
unsigned OpenAlBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = buffers_.find(clip); it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const std::vector<std::int16_t> pcm = clip->ToPcm16();
    alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->frequency());
    buffers_.emplace(clip, buffer);
    return buffer;
}

OpenAlBackend::Slot* OpenAlBackend::SlotOf(Voice voice) {
    // Start answers -1 when it has no source to give; that voice lands here, and the calls made
    // with it do nothing.
    if (voice < 0 || voice >= static_cast<Voice>(slots_.size())) return nullptr;
    Slot& s = slots_[static_cast<std::size_t>(voice)];
    return s.clip ? &s : nullptr;
}

AudioBackend::Voice OpenAlBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                         double offset, const VoiceParams& params) {
    // A slot without a clip is free. With all 64 taken the result is -1, and no playing voice is
    // cut off to make room.
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.clip; });
    if (free == slots_.end()) {
        if (static_cast<int>(slots_.size()) >= kMaximumVoices) return -1;
        Slot s;
        alGenSources(1, &s.source);
        if (alGetError() != AL_NO_ERROR) return -1;
        slots_.push_back(s);
        free = slots_.end() - 1;
    }
    free->clip = clip;
    const ALuint source = free->source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    Apply(source, params);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offset));
    alSourcePlay(source);
    return static_cast<Voice>(free - slots_.begin());
}

void OpenAlBackend::Update(Voice voice, const VoiceParams& params) {
    if (Slot* s = SlotOf(voice)) Apply(s->source, params);
}

void OpenAlBackend::Pause(Voice voice) {
    if (Slot* s = SlotOf(voice)) alSourcePause(s->source);
}

void OpenAlBackend::Resume(Voice voice, double offset) {
    if (Slot* s = SlotOf(voice)) {
        alSourcePlay(s->source);
        // The caller's offset decides where the sound goes on, not the point where the device
        // paused it.
        alSourcef(s->source, AL_SEC_OFFSET, static_cast<float>(offset));
    }
}

void OpenAlBackend::Stop(Voice voice) {
    if (Slot* s = SlotOf(voice)) {
        alSourceStop(s->source);
        // Detaching the buffer lets EndFrame delete it. Clearing the clip then frees the slot and
        // drops this voice's hold on the clip.
        alSourcei(s->source, AL_BUFFER, 0);
        s->clip.reset();
    }
}

void OpenAlBackend::SetListener(Vector3 position, Quaternion rotation) {
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    const Vector3 at = rotation * math::kForward;
    const Vector3 up = rotation * math::kUp;
    // With no rotation, forward (0, 0, 1) becomes (0, 0, -1), the way an OpenAL listener faces by
    // default.
    const ALfloat orientation[6] = {at.x, at.y, -at.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlBackend::EndFrame() {
    // Buffers of clips nobody holds any more (no voice holds them either).
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->first.expired()) {
            alDeleteBuffers(1, &it->second);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace cabbie
