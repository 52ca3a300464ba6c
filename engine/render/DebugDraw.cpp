#include "engine/render/DebugDraw.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace cabbie {

void DebugDraw::Line(Vector3 from, Vector3 to, Vector4 color, float seconds) {
    Engine& e = Engine::Current();
    e.EnsureModule<DebugDraw>().Add({from, to, color, e.GetClock().time + seconds});
}

void DebugDraw::Box(Vector3 c, Vector3 size, Vector4 color, float seconds) {
    const Vector3 h = size * 0.5f;
    auto corner = [&](int i) {
        return c + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    };
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) Line(corner(i), corner(i | bit), color, seconds);
}

void DebugDraw::EndFrame() {
    const Clock& clock = Engine::Current().GetClock();
    if (!clock.lastPart()) return;  // a line drawn in any sub-frame shows in the frame's picture
    const double now = clock.time;
    // Game time of the next frame: a line of zero seconds has been drawn once by now.
    std::erase_if(lines_, [now](const DebugLine& l) { return l.until <= now + 1e-9; });
}

}  // namespace cabbie
