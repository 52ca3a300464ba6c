#pragma once
// Physics layers of the open world's own bodies, so the figure's feet and the follow camera's
// line of sight can look past the player and the crowd. Traffic keeps its layer 9.
#include "engine/physics/PhysicsTypes.h"

namespace cabbie::openworld {

inline constexpr int kPlayerLayer = 10;  // the player figure's capsule
inline constexpr int kHumanLayer = 11;   // pedestrians' capsules
inline constexpr int kWaterLayer = 4;    // the river's trigger volumes, off the arrow search's layer
// What walls the camera in and what the figure stands on: everything but people.
inline constexpr LayerMask kSolidMask = ~(LayerBit(kPlayerLayer) | LayerBit(kHumanLayer));

inline constexpr const char* kHumanTag = "Human";
inline constexpr const char* kVehicleTag = "Vehicle";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kWaterTag = "Water";

// Navigation areas of the city: area 1 (pavements, squares, crossings at junctions) is where
// pedestrians walk; the carriageway is walkable ground of its own area, left out of their mask.
inline constexpr int kNavRoadArea = 2;

}  // namespace cabbie::openworld
