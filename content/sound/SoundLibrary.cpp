/*
 * Creates each shared clip on its first request and returns the same one afterwards.
 */
#include "content/sound/SoundLibrary.h"

namespace cabbie {

const std::shared_ptr<AudioClip>& SoundLibrary::Get(GameSound sound) {
    auto& clip = clips_[static_cast<std::size_t>(sound)];
    if (!clip) {
        clip = DeferSound(sound, rate_);
        if (when_ == Synthesis::WhenHandedOut) clip->data();
    }
    return clip;
}

void SoundLibrary::Preload() {
    // Reading the data forces synthesis even in a library that leaves it to the first read.
    for (GameSound s : kAllGameSounds) Get(s)->data();
}

}  // namespace cabbie
