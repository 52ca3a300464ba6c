/*
 * Sorts points into square cells and answers distance queries by scanning cells near the query.
 * Build() copies the points and packs their indices into one array with a start offset per cell,
 * so a cell is a plain slice. The queries return indices into the span given to Build(), so a
 * moved or renumbered point needs a new Build().
 */
#include "packages/roads/WaypointGrid.h"

#include <algorithm>
#include <cmath>

namespace cabbie::roads {

void WaypointGrid::Build(std::span<const Vector3> points, float cellSize) {
    cell_ = cellSize;
    points_.assign(points.begin(), points.end());
    count_ = static_cast<int>(points.size());
    if (points.empty()) {
        nx_ = nz_ = 0;
        start_.assign(1, 0);
        items_.clear();
        return;
    }
    Vector2 lo{points[0].x, points[0].z}, hi = lo;
    for (const Vector3& p : points) {
        lo = glm::min(lo, Vector2{p.x, p.z});
        hi = glm::max(hi, Vector2{p.x, p.z});
    }
    origin_ = lo;
    // The extra cell holds the highest coordinate: 40 m at 16 m cells gives 2 + 1 = 3, and a
    // single point still gets 1.
    nx_ = static_cast<int>((hi.x - lo.x) / cell_) + 1;
    nz_ = static_cast<int>((hi.y - lo.y) / cell_) + 1;
    // Counting sort of the points into their cells.
    start_.assign(static_cast<std::size_t>(nx_) * nz_ + 1, 0);
    std::vector<int> cellOf(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        cellOf[i] = CellZ(points[i].z) * nx_ + CellX(points[i].x);
        // Counts go one slot late so the running sum yields starts: cells of 2, 0 and 3 points
        // give 0, 2, 2, 5.
        ++start_[cellOf[i] + 1];
    }
    for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    items_.assign(points.size(), 0);
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < points.size(); ++i) items_[fill[cellOf[i]]++] = static_cast<int>(i);
}

int WaypointGrid::CellX(float x) const {
    return std::clamp(static_cast<int>(std::floor((x - origin_.x) / cell_)), 0, nx_ - 1);
}
int WaypointGrid::CellZ(float z) const {
    return std::clamp(static_cast<int>(std::floor((z - origin_.y) / cell_)), 0, nz_ - 1);
}
std::span<const int> WaypointGrid::Cell(int cx, int cz) const {
    const int c = cz * nx_ + cx;
    return {items_.data() + start_[c], static_cast<std::size_t>(start_[c + 1] - start_[c])};
}

int WaypointGrid::Nearest(Vector3 query, const std::function<bool(int)>& accept,
                          float maxDistance) const {
    if (count_ == 0) return -1;
    // Left unclamped so rings are counted from the query's true cell even outside the grid; floor,
    // unlike a bare cast, puts -0.5 in cell -1.
    const int qx = static_cast<int>(std::floor((query.x - origin_.x) / cell_));
    const int qz = static_cast<int>(std::floor((query.z - origin_.y) / cell_));
    int best = -1;
    float bestD2 = maxDistance * maxDistance;
    const int maxRing = std::max(nx_, nz_) + std::max(std::abs(qx), std::abs(qz)) + 1;
    for (int ring = 0; ring <= maxRing; ++ring) {
        // Every point in ring r is at least (r - 1) cells away in x or z from the query.
        const float ringGap = std::max(0, ring - 1) * cell_;
        // With 16 m cells, a best at 20 m still scans ring 2 (gap 16 m) and stops at ring 3 (gap
        // 32 m).
        if (ringGap * ringGap > bestD2) break;
        for (int cz = qz - ring; cz <= qz + ring; ++cz) {
            if (cz < 0 || cz >= nz_) continue;
            const bool edgeRow = cz == qz - ring || cz == qz + ring;
            // Inner rows of a ring touch only its two side cells, so the step jumps across.
            for (int cx = qx - ring; cx <= qx + ring; cx += edgeRow ? 1 : 2 * ring) {
                if (cx >= 0 && cx < nx_) {
                    for (int i : Cell(cx, cz)) {
                        const Vector3 d = points_[i] - query;
                        const float d2 = glm::dot(d, d);
                        // Ties go to the lower index whatever the scan order, and accept runs
                        // last, only for a point that would win.
                        if ((d2 < bestD2 || (d2 == bestD2 && i < best)) && accept(i)) {
                            bestD2 = d2;
                            best = i;
                        }
                    }
                }
                if (ring == 0) break;
            }
        }
    }
    return best;
}

void WaypointGrid::Within(Vector3 query, float radius, std::vector<int>& out) const {
    out.clear();
    if (count_ == 0) return;
    // Clamping sends a box outside the grid to the border cells, where the distance test below
    // rejects points out of range.
    const int x0 = CellX(query.x - radius), x1 = CellX(query.x + radius);
    const int z0 = CellZ(query.z - radius), z1 = CellZ(query.z + radius);
    for (int cz = z0; cz <= z1; ++cz)
        for (int cx = x0; cx <= x1; ++cx)
            for (int i : Cell(cx, cz)) {
                const Vector2 d{points_[i].x - query.x, points_[i].z - query.z};
                if (glm::dot(d, d) <= radius * radius) out.push_back(i);
            }
}

}  // namespace cabbie::roads
