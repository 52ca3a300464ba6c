#include "content/openworld/RiverWater.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/openworld/OpenWorldLayers.h"

namespace cabbie::openworld {
namespace {

constexpr float kStep = 2.0f;             // m of river one sample covers
constexpr float kLongest = 20.0f;         // m: a volume's length, short enough for its sides to follow a bend
constexpr float kBankInset = 1.0f;        // m kept off each bank, so no bank road or pavement is touched
constexpr float kBridgeClearance = 6.0f;  // m kept clear beyond a bridge's edge
constexpr float kBelow = 2.0f;            // m under the surface
constexpr float kAbove = 1.0f;            // m over it: into a car's body, well under any deck left over the volumes

// The water's extent across x at z: the outermost crossings of the banks.
std::optional<std::pair<float, float>> SpanAt(const city::Polygon2& river, float z) {
    std::optional<std::pair<float, float>> span;
    for (std::size_t i = 0; i < river.size(); ++i) {
        const Vector2 a = river[i], b = river[(i + 1) % river.size()];
        if ((a.y - z) * (b.y - z) > 0.0f || a.y == b.y) continue;
        const float x = a.x + (b.x - a.x) * (z - a.y) / (b.y - a.y);
        span = span ? std::pair{std::min(span->first, x), std::max(span->second, x)} : std::pair{x, x};
    }
    return span;
}

float PointBoxDistance(Vector2 p, Vector2 lo, Vector2 hi) {
    return glm::length(glm::max(glm::max(lo - p, Vector2(0.0f)), p - hi));
}

// Whether any bridge's road (ramps included) passes within its half width and the clearance.
bool NearBridge(const std::vector<city::Bridge>& bridges, Vector2 lo, Vector2 hi) {
    constexpr float kSample = 0.5f;  // m along the deck
    for (const city::Bridge& bridge : bridges) {
        const float reach = bridge.width * 0.5f + kBridgeClearance;
        for (std::size_t i = 1; i < bridge.deck.size(); ++i) {
            const Vector2 a = city::Xz(bridge.deck[i - 1]), b = city::Xz(bridge.deck[i]);
            const int n = std::max(1, static_cast<int>(glm::length(b - a) / kSample));
            for (int k = 0; k <= n; ++k)
                if (PointBoxDistance(glm::mix(a, b, static_cast<float>(k) / n), lo, hi) < reach) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<WaterVolume> RiverWaterPlan(const city::CityPlan& plan) {
    std::vector<WaterVolume> out;
    if (plan.river.size() < 3) return out;
    float zLo = plan.river.front().y, zHi = zLo;
    for (const Vector2& p : plan.river) zLo = std::min(zLo, p.y), zHi = std::max(zHi, p.y);

    std::optional<WaterVolume> open;
    const auto close = [&] {
        if (open && open->hi.x > open->lo.x) out.push_back(*open);
        open.reset();
    };
    for (float z = zLo; z + kStep <= zHi + 1e-3f; z += kStep) {
        const auto a = SpanAt(plan.river, z), b = SpanAt(plan.river, z + kStep);
        if (!a || !b) {
            close();
            continue;
        }
        const Vector2 lo{std::max(a->first, b->first) + kBankInset, z};
        const Vector2 hi{std::min(a->second, b->second) - kBankInset, z + kStep};
        if (hi.x <= lo.x || NearBridge(plan.bridges, lo, hi)) {
            close();
            continue;
        }
        if (open && open->hi.y - open->lo.y >= kLongest) close();
        if (!open) open = WaterVolume{lo, hi};
        open->lo.x = std::max(open->lo.x, lo.x);
        open->hi = {std::min(open->hi.x, hi.x), hi.y};
    }
    close();
    return out;
}

GameObject& BuildRiverWater(const city::CityPlan& plan) {
    GameObject& root = GameObject::Create("RiverWater");
    for (const WaterVolume& v : RiverWaterPlan(plan)) {
        GameObject& piece = GameObject::Create("Water", &root.transform());
        piece.setTag(kWaterTag);
        piece.setLayer(kWaterLayer);
        const Vector2 centre = (v.lo + v.hi) * 0.5f, size = v.hi - v.lo;
        piece.transform().setPosition({centre.x, 0.0f, centre.y});
        piece.AddComponent<BoxCollider>(Vector3(size.x, kBelow + kAbove, size.y), Vector3(0.0f, 0.5f * (kAbove - kBelow), 0.0f))
            .setIsTrigger(true);
    }
    return root;
}

}  // namespace cabbie::openworld
