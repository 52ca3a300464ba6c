#pragma once
// A strip of road arrows whose texture scrolls with the game clock (from 0.2 s after start,
// on a 0.02 s beat). DoActivateTrigger stops or restarts the scrolling.
#include "engine/core/Component.h"

namespace cabbie {

class ArrowScrollingTextures : public Component {
public:
    float horizontalScrollSpeed = 0.25f, verticalScrollSpeed = 0.25f;
    bool scroll = true;
    void DoActivateTrigger() { scroll = !scroll; }
    void Awake() override;
    void Start() override;

private:
    void Scroll();
};

}  // namespace cabbie
