#pragma once
// The developer overlay of the navigation data: each frame it asks the grid (free, blocked and
// path cells), the route nodes and the paths for their drawing and hands it to the renderer's
// debug lines. Its key (F3 unless rebound) switches it on and off; release builds leave it off.
#include "engine/core/Component.h"
#include "game/city/DebugDrawList.h"

namespace cabbie {

class NavigationOverlay : public Component {
public:
    bool shown = false;
    void Update() override;
    // What the overlay drew last frame.
    const DebugDrawList& drawn() const { return list_; }

private:
    DebugDrawList list_;
};

}  // namespace cabbie
