#pragma once
// A fresh engine playing on the null device, stepped one 1/60 s frame at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/support/TestWorld.h"

namespace cabbie::testkit {

// A sine tone of `seconds` at a 1 kHz sample rate (short clips, exact lengths).
inline std::shared_ptr<AudioClip> Tone(double seconds, int channels = 1) {
    const int frames = static_cast<int>(std::lround(seconds * 1000.0));
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(0.5f *
                              std::sin(2.0f * std::numbers::pi_v<float> * 50.0f * i / 1000.0f));
    return AudioClip::Create("tone", channels, 1000, std::move(samples));
}

class AudioFixture : public ::testing::Test {
protected:
    AudioSource& NewSource(const char* name, std::shared_ptr<AudioClip> clip = nullptr,
                           bool playOnAwake = false) {
        GameObject& g = GameObject::Create(name);
        g.SetActive(false);  // set up before it wakes, as a scene would
        auto& s = g.AddComponent<AudioSource>();
        s.clip = std::move(clip);
        s.playOnAwake = playOnAwake;
        g.SetActive(true);
        return s;
    }
    const NullAudioBackend& device() { return static_cast<NullAudioBackend&>(audio.backend()); }

    TestWorld world;
    AudioModule& audio =
        world.engine().AddModule<AudioModule>(std::make_unique<NullAudioBackend>());
};

}  // namespace cabbie::testkit
