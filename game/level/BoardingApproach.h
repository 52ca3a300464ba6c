#pragma once
// On a taxi's boarding point: the way a passenger walking to it goes round something near it
// (the reach of the swinging passenger door), as points in the boarding point's own space,
// walked in order before the point itself.
#include <vector>

#include "engine/core/Component.h"

namespace cabbie {

class BoardingApproach final : public Component {
public:
    std::vector<Vector3> localPoints;

    // Point `i` in the world; `i` must be below localPoints.size().
    Vector3 worldPoint(std::size_t i) const;
};

}  // namespace cabbie
