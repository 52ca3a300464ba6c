#pragma once
// The game's clips, one of each, shared. A library made for a silent device (headless runs,
// tests) hands its clips out unmade: their samples are synthesised the first time anything
// reads them, which the silent device never does, as it keeps time by the clip's length
// alone. Otherwise each clip is synthesised when first handed out, while its scene builds
// behind the loading screen, so that no sound is synthesised at its first play.
#include <array>
#include <memory>

#include "content/sound/GameSounds.h"

namespace cabbie {

class SoundLibrary {
public:
    enum class Synthesis { WhenHandedOut, WhenFirstRead };

    explicit SoundLibrary(int rate = kGameSoundRate, Synthesis when = Synthesis::WhenHandedOut)
        : rate_(rate), when_(when) {}
    const std::shared_ptr<AudioClip>& Get(GameSound sound);
    // Makes every clip now.
    void Preload();

private:
    int rate_;
    Synthesis when_;
    std::array<std::shared_ptr<AudioClip>, kAllGameSounds.size()> clips_;
};

}  // namespace cabbie
