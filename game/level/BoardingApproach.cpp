/*
 * Converts a stored local point to world space; at() throws on a bad index.
 */
#include "game/level/BoardingApproach.h"

#include "engine/core/Transform.h"

namespace cabbie {

Vector3 BoardingApproach::worldPoint(std::size_t i) const { return transform().TransformPoint(localPoints.at(i)); }

}  // namespace cabbie
