#pragma once

namespace cabbie::openworld {

// The mode of every open-world car and bike.
enum class VehicleStatus { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3 };

}  // namespace cabbie::openworld
