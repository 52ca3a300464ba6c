#pragma once
// OpenAL Soft as the game's speaker. Gains, Doppler and distance are worked out by the audio
// module, so OpenAL's own distance model and Doppler are switched off and it only mixes and
// pans. Clips are uploaded once as 16-bit buffers and freed when the last owner lets go.
#include <AL/alc.h>  // its device and context types differ between OpenAL Soft versions

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace cabbie {

class OpenAlBackend : public AudioBackend {
public:
    // Sources the game may sound at once; further voices are tracked but silent.
    static constexpr int kMaximumVoices = 64;

    // Nothing when no device can be opened. `device` null: the system's default output.
    static std::unique_ptr<OpenAlBackend> Open(const char* device = nullptr);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    std::string name() const override { return name_; }
    Voice Start(const std::shared_ptr<const AudioClip>& clip, double offset,
                const VoiceParams& params) override;
    void Update(Voice voice, const VoiceParams& params) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice, double offset) override;
    void Stop(Voice voice) override;
    void SetListener(Vector3 position, Quaternion rotation) override;
    void EndFrame() override;

    // Sample frames rendered per second by the device.
    int outputFrequency() const { return frequency_; }

private:
    struct Slot {
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;  // null: free
    };
    OpenAlBackend(ALCdevice* device, ALCcontext* context);
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    Slot* SlotOf(Voice voice);

    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    int frequency_ = 0;
    std::vector<Slot> slots_;  // a voice is its slot's index
    std::map<std::weak_ptr<const AudioClip>, unsigned, std::owner_less<>> buffers_;
};

}  // namespace cabbie
