#pragma once
// Something walkers must go round: a parked car, a figure standing still. Carving ones are cut
// out of the navigation mesh (paths route round them; re-cut when moved beyond moveThreshold);
// the others join the crowd as a walker that never steers, so agents step aside from them,
// which suits things that move all the time (the player on foot).
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cabbie {

class NavMeshObstacle final : public Component {
public:
    enum class Shape { kCylinder, kBox };
    Shape shape = Shape::kBox;
    Vector3 center{0.0f};     // m, in the object's frame
    Vector3 size{1.0f};       // m, box edges; a cylinder uses x as its diameter and y as its height
    bool carve = true;
    float moveThreshold = 0.1f;  // m, movement before a carving obstacle is cut again

    // Called by NavWorld.
    std::optional<std::uint32_t> carved;  // the mesh's id of the cut
    int crowdIndex = -1;                  // the crowd's slot of a non-carving obstacle
    Vector3 placedAt{0.0f};               // where it was last cut or put
    float placedYaw = 0.0f;
    // The shape it was placed with: a change made after enabling places it again.
    struct Placed {
        Shape shape;
        Vector3 center, size;
        bool carve;
        bool operator==(const Placed&) const = default;
    } placed{};
    Placed Current() const { return {shape, center, size, carve}; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cabbie
