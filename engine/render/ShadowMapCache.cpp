/*
 * Decides whether the kept shadow map still serves or a wider region must be drawn. Choose stores
 * a new choice as kept at once, so the caller has to draw whenever redraw is set.
 */
#include "engine/render/ShadowMapCache.h"

#include <algorithm>
#include <cmath>

namespace cabbie {

bool ShadowMapCache::Serves(const ShadowRegion& needed, const Key& key) const {
    if (!kept_) return false;
    const Key& k = kept_->key;
    if (k.resolution != key.resolution || k.distance != key.distance || k.stillVersion != key.stillVersion)
        return false;
    if (glm::dot(k.sunDirection, key.sunDirection) < std::cos(glm::radians(kSunToleranceDegrees))) return false;
    const ShadowRegion& r = kept_->choice.region;
    // The needed ball must fit wholly inside: radius 90 in a kept 113 lets the centre drift 23 m.
    return glm::length(needed.center - r.center) + needed.radius <= r.radius;
}

ShadowMapCache::Choice ShadowMapCache::Choose(const ShadowRegion& needed, const Key& key, int maxResolution) {
    if (Serves(needed, key)) {
        Choice kept = kept_->choice;
        kept.redraw = false;
        return kept;
    }
    Choice c;
    c.region = {needed.center, std::ceil(needed.radius * (1.0f + kMargin))};
    // Uses the rounded-up radius: 113 / 90 turns 1024 texels into 1286.
    const float widen = needed.radius > 0.0f ? c.region.radius / needed.radius : 1.0f;
    c.resolution = std::clamp(static_cast<int>(std::lround(static_cast<float>(key.resolution) * widen)), 1,
                              std::max(maxResolution, 1));
    c.redraw = true;
    kept_ = Kept{key, c};
    return c;
}

}  // namespace cabbie
