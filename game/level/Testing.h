#pragma once
// On a camera: culls every layer at the far plane except layer 27 (distant scenery), which is
// culled at 2000 units.
#include "engine/core/Component.h"

namespace cabbie {

class Testing : public Component {
public:
    void Start() override;
};

}  // namespace cabbie
