/*
 * Maps engine revs to a clamped playback pitch; 3000 rpm gives 2.
 */
#include "content/sound/EngineSound.h"

#include <algorithm>

namespace cabbie {

float EngineSoundPitch(float rpm) { return std::clamp(rpm / kEngineLoopRpm, 0.5f, 3.5f); }

}  // namespace cabbie
