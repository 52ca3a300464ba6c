#pragma once
// What the car tells its sounds; the audio layer plugs callbacks in. No audio here.
#include <functional>

namespace cabbie {

struct VehicleSoundHooks {
    std::function<void(bool running)> engineStartStop;            // the engine was started or stopped
    std::function<void(float rpm, float throttle)> engine;        // every step while running
    std::function<void(float skid)> skid;                         // every step: 0 silent .. 1 full slide
};

}  // namespace cabbie
