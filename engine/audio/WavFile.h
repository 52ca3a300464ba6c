#pragma once
// RIFF WAVE files: clips are written as 16-bit PCM so anyone can listen to the game's
// synthesised sounds, and 8/16/24/32-bit PCM or 32-bit float files (plain or extensible
// format) can be read back.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace cabbie {

bool WriteWav(const std::filesystem::path& file, const AudioClip& clip);
// Nothing (and `error` set) when the file is missing or not a WAVE file this can read.
// Files of more than two channels keep their first two.
std::shared_ptr<AudioClip> ReadWav(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace cabbie
