#pragma once
// One recipe per game sound, grouped by kind in the matching .cpp files. Each returns
// interleaved samples of `channels` channels at `rate` Hz, not yet normalised.
#include <vector>

namespace cabbie::recipes {

struct Samples {
    int channels = 1;
    std::vector<float> data;
};

// AlertSounds.cpp
Samples CallRing(double rate);
Samples PassengerCall(double rate);
Samples Horn(double rate);
Samples ButtonClick(double rate);
// VehicleSounds.cpp
Samples EngineLoop(double rate);
Samples Skid(double rate);
Samples Crash(double rate);
Samples NitroLoop(double rate);
Samples TyreRoll(double rate);
Samples Punch(double rate);
// RewardSounds.cpp
Samples Coin(double rate);
Samples Chest(double rate);
Samples Cheers(double rate);
Samples Fireworks(double rate);
// AmbientSounds.cpp
Samples Rain(double rate);
Samples TrafficHum(double rate);
// MusicSounds.cpp
Samples MenuMusic(double rate);
Samples CoinsCounting(double rate);

}  // namespace cabbie::recipes
