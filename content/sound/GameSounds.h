#pragma once
// The game's sounds, synthesised in code when first asked for: no sound file ships with
// the game. Loops are seamless; one-shots start and end without a click.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace cabbie {

enum class GameSound {
    CallRing,       // the phone ringing with a new job
    PassengerCall,  // the passenger's "taxi!" whistle
    Horn,
    EngineLoop,  // looping engine at kEngineLoopRpm; pitch follows rpm
    Skid,        // looping tyre squeal
    Coin,
    Chest,       // mystery box: creak and fanfare
    Crash,       // soft thud with a little clatter
    Rain,        // looping hiss with drops
    TrafficHum,  // looping distant traffic
    ButtonClick,
    Cheers,
    Fireworks,
    MenuMusic,      // looping tune of the main menu (its background sound)
    CoinsCounting,  // looping coin ticks while a balance counts up
    NitroLoop,      // looping roar of the nitro boost
    TyreRoll,       // looping roll of tyres on the street
    Punch,          // a blow landing in a street fight
};

inline constexpr std::array kAllGameSounds = {
    GameSound::CallRing,  GameSound::PassengerCall, GameSound::Horn,          GameSound::EngineLoop,
    GameSound::Skid,      GameSound::Coin,          GameSound::Chest,         GameSound::Crash,
    GameSound::Rain,      GameSound::TrafficHum,    GameSound::ButtonClick,   GameSound::Cheers,
    GameSound::Fireworks, GameSound::MenuMusic,     GameSound::CoinsCounting, GameSound::NitroLoop,
    GameSound::TyreRoll,  GameSound::Punch,
};

inline constexpr int kGameSoundRate = 44100;  // Hz

// "CallRing", "EngineLoop"...: clip names and file names.
std::string_view GameSoundName(GameSound sound);
// Whether the sound is made to loop (engine, skid, nitro, rolling, rain, traffic, music, coin
// counter).
bool GameSoundLoops(GameSound sound);
// Synthesises the clip afresh (tens of milliseconds; keep it, see SoundLibrary).
std::shared_ptr<AudioClip> SynthesiseSound(GameSound sound, int rate = kGameSoundRate);
// The same clip, its samples synthesised only when first read.
std::shared_ptr<AudioClip> DeferSound(GameSound sound, int rate = kGameSoundRate);
// The finished interleaved samples of a sound.
std::vector<float> SynthesiseSamples(GameSound sound, int rate = kGameSoundRate);
// Its length in sample frames and its channels, known without synthesising it.
std::size_t GameSoundFrames(GameSound sound, int rate = kGameSoundRate);
int GameSoundChannels(GameSound sound);

}  // namespace cabbie
