#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cabbie {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      data_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("AudioClip: 1 or 2 channels");
    if (frequency_ <= 0) throw std::invalid_argument("AudioClip: frequency must be positive");
    data_.resize(data_.size() - data_.size() % static_cast<std::size_t>(channels_));
    for (float& s : data_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, int channels, int frequency,
                                                std::span<const std::int16_t> samples) {
    std::vector<float> data(samples.size());
    std::transform(samples.begin(), samples.end(), data.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return Create(std::move(name), channels, frequency, std::move(data));
}

std::vector<std::int16_t> AudioClip::ToPcm16() const {
    std::vector<std::int16_t> out(data_.size());
    std::transform(data_.begin(), data_.end(), out.begin(), [](float s) {
        return static_cast<std::int16_t>(
            std::lround(std::clamp(s * 32767.0f, -32768.0f, 32767.0f)));
    });
    return out;
}

}  // namespace cabbie
