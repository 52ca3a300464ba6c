/*
 * Ties the listener component to the audio module: enabling and disabling it registers and
 * unregisters it there, and the static calls read or set that module's pause and volume for the
 * whole game.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"

namespace cabbie {

AudioModule& AudioListener::Module() { return Engine::Current().EnsureModule<AudioModule>(); }

void AudioListener::OnEnable() { Module().Register(*this); }
void AudioListener::OnDisable() { Module().Unregister(*this); }

bool AudioListener::pause() { return Module().paused(); }
void AudioListener::setPause(bool paused) { Module().SetPause(paused); }
float AudioListener::volume() { return Module().volume(); }
void AudioListener::setVolume(float volume) { Module().SetVolume(volume); }

}  // namespace cabbie
