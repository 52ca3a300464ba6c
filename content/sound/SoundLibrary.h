#pragma once
// The game's clips, each synthesised once on first use and shared from then on.
#include <array>
#include <memory>

#include "content/sound/GameSounds.h"

namespace cabbie {

class SoundLibrary {
public:
    explicit SoundLibrary(int rate = kGameSoundRate) : rate_(rate) {}
    const std::shared_ptr<AudioClip>& Get(GameSound sound);
    // Makes every clip now (behind a loading screen rather than at the first coin).
    void Preload();

private:
    int rate_;
    std::array<std::shared_ptr<AudioClip>, kAllGameSounds.size()> clips_;
};

}  // namespace cabbie
