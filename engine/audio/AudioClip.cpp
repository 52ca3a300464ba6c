/*
 * Holds a sound either as given samples or as a function that produces them at the first read, and
 * converts to and from 16-bit samples. Both constructors check the format and settle the frame
 * count at once, so the length is known before any samples exist. Readers go through Make, which
 * fills the buffer once even when several threads read together. The buffer then holds frames
 * times channels values within -1..1.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cabbie {

namespace {
void CheckFormat(int channels, int frequency) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("AudioClip: 1 or 2 channels");
    if (frequency <= 0) throw std::invalid_argument("AudioClip: frequency must be positive");
}
void Sanitise(std::vector<float>& data) {
    // The finite test comes first because clamp would let NaN through. Infinities turn silent too,
    // not full scale.
    for (float& s : data) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      data_(std::move(samples)) {
    // Must precede the division below, which zero channels would break.
    CheckFormat(channels_, frequency_);
    // Whole frames only: 7 stereo samples make 3 frames, and the resize drops the seventh.
    frames_ = data_.size() / static_cast<std::size_t>(channels_);
    data_.resize(frames_ * static_cast<std::size_t>(channels_));
    Sanitise(data_);
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::size_t frames,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), frames_(frames), make_(std::move(make)) {
    CheckFormat(channels_, frequency_);
    // Without a maker the clip is silence of the promised length and counts as made from the
    // start.
    if (!make_) data_.resize(frames_ * static_cast<std::size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int channels, int frequency, std::size_t frames,
                                               std::function<std::vector<float>()> make) {
    // make_shared has to reach the constructor, so that cannot become private.
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, frames, std::move(make));
}

void AudioClip::Make() const {
    // Other threads wait here until the first is done. If the maker throws, the flag stays unset
    // and the next read tries again.
    std::call_once(making_, [this] {
        if (!make_) return;
        data_ = make_();
        // Frees whatever the function captured and makes made() return true.
        make_ = nullptr;
        // The length was promised: a short result ends in silence, a long one is cut.
        data_.resize(frames_ * static_cast<std::size_t>(channels_), 0.0f);
        Sanitise(data_);
    });
}

std::span<const float> AudioClip::data() const {
    Make();
    // The span points into the clip's own buffer, so it must not outlive the clip.
    return data_;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, int channels, int frequency,
                                                std::span<const std::int16_t> samples) {
    std::vector<float> data(samples.size());
    // Dividing by 32768 maps the lowest value to exactly -1 and the highest to just under 1.
    std::transform(samples.begin(), samples.end(), data.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return Create(std::move(name), channels, frequency, std::move(data));
}

std::vector<std::int16_t> AudioClip::ToPcm16() const {
    Make();
    std::vector<std::int16_t> out(data_.size());
    // Scales by 32767, so 1.0 fits. A round trip is not exact: -32768 becomes -1.0 and returns as
    // -32767.
    std::transform(data_.begin(), data_.end(), out.begin(), [](float s) {
        return static_cast<std::int16_t>(
            std::lround(std::clamp(s * 32767.0f, -32768.0f, 32767.0f)));
    });
    return out;
}

}  // namespace cabbie
