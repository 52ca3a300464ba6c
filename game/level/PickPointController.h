#pragma once
// Places a level's three pick points on three consecutive candidate poses, starting at a
// random one of the first four.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class PickPointController : public Component {
public:
    std::array<Ref<Transform>, 3> pickPoint;
    std::vector<Ref<Transform>> pickPointPosition;  // at least 6
    void Start() override;
};

}  // namespace cabbie
