#pragma once
// Turns its object about its forward axis at -200 degrees per second (wheels of props, fans).
#include "engine/core/Component.h"

namespace cabbie {

class Rotator : public Component {
public:
    void LateUpdate() override;
};

}  // namespace cabbie
