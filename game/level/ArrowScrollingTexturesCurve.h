#pragma once
// The same scrolling for the arrows on the second material of a curved strip, every frame.
#include "engine/core/Component.h"

namespace cabbie {

class ArrowScrollingTexturesCurve : public Component {
public:
    float horizontalScrollSpeed = 0.25f, verticalScrollSpeed = 0.25f;
    bool scroll = true;
    void DoActivateTrigger() { scroll = !scroll; }
    void LateUpdate() override;
};

}  // namespace cabbie
