#pragma once
// The game's clips, one of each, shared. A clip is handed out before its samples exist:
// they are synthesised the first time anything reads them, which a silent device (headless
// runs, tests) never does, as it keeps time by the clip's length alone. A scene heard on
// a real device makes the clips it took behind its loading screen (MakeTaken), so no
// sound is synthesised at its first play.
#include <array>
#include <memory>

#include "content/sound/GameSounds.h"

namespace cabbie {

class SoundLibrary {
public:
    explicit SoundLibrary(int rate = kGameSoundRate) : rate_(rate) {}
    const std::shared_ptr<AudioClip>& Get(GameSound sound);
    // Synthesises the clips handed out so far that are not made yet.
    void MakeTaken();
    // Makes every clip now.
    void Preload();

private:
    int rate_;
    std::array<std::shared_ptr<AudioClip>, kAllGameSounds.size()> clips_;
};

}  // namespace cabbie
