#pragma once
// The ears of the game, usually on the camera: 3D sounds are heard from its pose. Also the
// game's words for the audio as a whole: AudioListener::setPause(true) holds every sound
// that does not ignore the pause; volume() is the master volume.
#include "engine/core/Component.h"

namespace cabbie {

class AudioModule;

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static bool pause();
    static void setPause(bool paused);
    static float volume();
    static void setVolume(float volume);

private:
    static AudioModule& Module();
};

}  // namespace cabbie
