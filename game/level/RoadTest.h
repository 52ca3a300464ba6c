#pragma once
// A developer button that cycles the road material through test textures (all but the last).
#include <memory>
#include <vector>

#include "engine/core/Bitmap.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace cabbie {

class RoadTest : public Component {
public:
    std::shared_ptr<Material> mainRoad;
    std::vector<std::shared_ptr<const Bitmap>> roadText;
    int counter = 0;

    void ChangeMaterial();
};

}  // namespace cabbie
