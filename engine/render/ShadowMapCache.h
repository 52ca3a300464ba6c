#pragma once
// When the sun's map of the still scene (the city) can be drawn once and kept: it is drawn for a
// region a margin wider than the part of the view that shadows cover, and kept while that part
// stays inside the region, the sun keeps its direction, the shadow settings stay and no still
// object has moved, come or gone. Decisions only: the GL map lives in GlShadowMap.
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace cabbie {

// A ball of the world the sun's map covers: the map is a square 2 * radius across.
struct ShadowRegion {
    Vector3 center{0.0f};
    float radius = 0.0f;  // m
};

class ShadowMapCache {
public:
    // The region is this much wider than the shadowed part of the view (a share of its
    // radius): at 90 m of shadows about 29 m, two seconds of a taxi at 50 km/h.
    static constexpr float kMargin = 0.25f;
    // The sun may turn this far before the map is redrawn: a shadow 50 m long moves 9 cm.
    static constexpr float kSunToleranceDegrees = 0.1f;

    // What the kept map was drawn for, besides the region.
    struct Key {
        Vector3 sunDirection{0.0f, -1.0f, 0.0f};  // unit
        int resolution = 0;                       // texels per side the frame's map asks for
        float distance = 0.0f;                    // m the shadows reach
        std::uint64_t stillVersion = 0;           // RenderWorld::stillVersion()
    };
    struct Choice {
        ShadowRegion region;
        int resolution = 0;  // texels per side of the kept map
        bool redraw = false;
    };

    // The map that serves `needed` this frame: the kept one, or a new, wider region (at a
    // resolution that keeps the texel size of a map fitted to `needed`, at most
    // `maxResolution`) to be drawn now and kept.
    Choice Choose(const ShadowRegion& needed, const Key& key, int maxResolution);
    // The next Choose redraws.
    void Forget() { kept_.reset(); }

private:
    bool Serves(const ShadowRegion& needed, const Key& key) const;
    struct Kept {
        Key key;
        Choice choice;
    };
    std::optional<Kept> kept_;
};

}  // namespace cabbie
