#pragma once
// Uniform grid over the xz plane that answers "nearest point" by searching rings of cells
// outwards from the query, so a lookup touches a few cells instead of every waypoint.
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace cabbie::roads {

class WaypointGrid {
public:
    static constexpr float kDefaultCell = 16.0f;  // m

    void Build(std::span<const Vector3> points, float cellSize = kDefaultCell);
    bool empty() const { return count_ == 0; }

    // Index of the nearest point (3D distance) that `accept` lets through, or -1. Points
    // farther than `maxDistance` are not considered.
    int Nearest(Vector3 query, const std::function<bool(int)>& accept,
                float maxDistance = 1e30f) const;
    // Every point within `radius` (xz distance) of the query.
    void Within(Vector3 query, float radius, std::vector<int>& out) const;

private:
    int CellX(float x) const;
    int CellZ(float z) const;
    std::span<const int> Cell(int cx, int cz) const;

    float cell_ = kDefaultCell;
    Vector2 origin_{0.0f};
    int nx_ = 0, nz_ = 0, count_ = 0;
    std::vector<int> start_;   // nx*nz+1 offsets into items_
    std::vector<int> items_;   // point indices, grouped by cell
    std::vector<Vector3> points_;
};

}  // namespace cabbie::roads
