#pragma once
// A sound held in memory: interleaved float samples in -1..1, mono or stereo. Clips are
// shared, never scene objects: a source keeps the clip it plays alive.
#include <cstdint>
#include <memory>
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
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, int channels, int frequency,
                                                std::span<const std::int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    std::size_t samples() const { return data_.size() / static_cast<std::size_t>(channels_); }
    // s
    double length() const { return static_cast<double>(samples()) / frequency_; }
    std::span<const float> data() const { return data_; }
    std::vector<std::int16_t> ToPcm16() const;

    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

}  // namespace cabbie
