/*
 * Each call puts the texture at counter on the road material, then steps counter; with four
 * textures it goes 0, 1, 2, 0.
 */
#include "game/level/RoadTest.h"

namespace cabbie {

void RoadTest::ChangeMaterial() {
    if (!mainRoad || counter < 0 || counter >= static_cast<int>(roadText.size())) return;
    mainRoad->mainTexture = roadText[static_cast<std::size_t>(counter)];
    ++counter;
    if (static_cast<int>(roadText.size()) == counter + 1) counter = 0;
}

}  // namespace cabbie
