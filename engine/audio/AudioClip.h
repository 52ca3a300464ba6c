#pragma once
// A sound held in memory: interleaved float samples in -1..1, mono or stereo. Clips are
// shared, never scene objects: a source keeps the clip it plays alive.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace cabbie {

class AudioClip {
public:
    // `samples` are interleaved, `channels` 1 or 2, `frequency` in Hz. Values outside -1..1
    // are clamped and non-finite ones silenced, so nothing reaching the device can blow up.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples);
    // A clip whose samples `make` produces the first time anything reads them: a silent
    // device, which only keeps time by the length, never pays for making them. `frames` is
    // the length in sample frames, known before; what `make` returns is fitted to it.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int channels, int frequency,
                                               std::size_t frames,
                                               std::function<std::vector<float>()> make);
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, int channels, int frequency,
                                                std::span<const std::int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    std::size_t samples() const { return frames_; }
    // s
    double length() const { return static_cast<double>(samples()) / frequency_; }
    std::span<const float> data() const;
    std::vector<std::int16_t> ToPcm16() const;
    // Whether the samples exist yet (a deferred clip before its first read does not).
    bool made() const { return !make_; }

    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
    AudioClip(std::string name, int channels, int frequency, std::size_t frames,
              std::function<std::vector<float>()> make);

private:
    void Make() const;

    std::string name_;
    int channels_;
    int frequency_;
    std::size_t frames_ = 0;
    mutable std::function<std::vector<float>()> make_;  // empty once made
    mutable std::once_flag making_;
    mutable std::vector<float> data_;
};

}  // namespace cabbie
