/*
 * Tells later build steps whether a box or point is clear of roads, water, open spaces and
 * buildings. Road segments and buildings are listed by index in a square grid over the map, so a
 * query gathers the ids near its bounds and then measures those exactly. The constructor takes
 * roads, river, parks and parking from the plan but not its buildings: callers hand those over
 * through AddBuilding, and HitsBuilding knows no others.
 */
#include <algorithm>
#include <cmath>

#include "content/city/CityBuild.h"

namespace cabbie::city::build {

// The river is kept as a pointer into the plan while the rest is copied, so the plan must outlive
// this object. Roads or parks added to the plan later go unnoticed.
Clearance::Clearance(const CityPlan& plan)
    : segmentCells_(kCells * kCells), buildingCells_(kCells * kCells), river_(&plan.river) {
    for (const roads::Street& s : plan.streets.streets()) {
        const roads::RoadPlan& road = plan.streets.roadOf(s);
        const float half = road.totalWidth() * 0.5f;
        maxHalfWidth_ = std::max(maxHalfWidth_, half);
        for (std::size_t i = 0; i + 1 < s.line.size(); ++i) {
            const int id = static_cast<int>(segments_.size());
            segments_.push_back({Xz(s.line[i]), Xz(s.line[i + 1]), half});
            const Vector2 a = segments_.back().a, b = segments_.back().b;
            // One id can sit in several cells and so turn up more than once in a query, which
            // changes neither a minimum nor a yes/no answer.
            ForCells(glm::min(a, b) - half, glm::max(a, b) + half,
                     [&](int c) { segmentCells_[c].push_back(id); });
        }
    }
    for (const Vector2& p : plan.river) riverLo_ = std::min(riverLo_, p.x), riverHi_ = std::max(riverHi_, p.x);
    for (const Polygon2& p : plan.parks) openPolygons_.push_back(p);
    for (const ParkingGround& g : plan.parkingGrounds) open_.push_back(g.area);
    open_.push_back(SiteArea());
}

template <class F>
void Clearance::ForCells(Vector2 lo, Vector2 hi, F&& f) const {
    auto cell = [](float v) {
        // v = 0 falls in cell 32; v = kHalfSize would give 64 and is held at 63. Points off the
        // map go to the edge cells for storing and searching alike, so they still meet.
        return std::clamp(static_cast<int>((v + CityPlan::kHalfSize) / kCellSize), 0, kCells - 1);
    };
    for (int cz = cell(lo.y); cz <= cell(hi.y); ++cz)
        for (int cx = cell(lo.x); cx <= cell(hi.x); ++cx) f(CellIndex(cx, cz));
}

// The search reaches maxHalfWidth_ + 2 m past the box. Roads beyond that may be missed, so a large
// result only means far away, and 1e30 means no road was found.
float Clearance::RoadClearance(const Box2& box) const {
    const auto corners = box.Corners();
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    float best = 1e30f;
    ForCells(lo - maxHalfWidth_ - 2.0f, hi + maxHalfWidth_ + 2.0f, [&](int c) {
        for (int id : segmentCells_[c]) {
            const Segment& s = segments_[id];
            best = std::min(best, BoxSegmentDistance(box, s.a, s.b) - s.halfWidth);
        }
    });
    return best;
}

bool Clearance::ClearOfRoads(const Box2& box, float margin) const {
    const auto corners = box.Corners();
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    // A road whose bounds alone keep it this much beyond the margin cannot come nearer than
    // the margin; a metre to spare is far more than the rounding of the exact distance.
    constexpr float kSpare = 1.0f;
    bool clear = true;
    ForCells(lo - maxHalfWidth_ - 2.0f, hi + maxHalfWidth_ + 2.0f, [&](int c) {
        for (int id : segmentCells_[c]) {
            if (!clear) return;
            const Segment& s = segments_[id];
            // Gap between the two bounding boxes along x and z, zero where they overlap. Its
            // length cannot exceed the true distance: gaps of 3 and 4 m mean at least 5 m.
            const Vector2 gap = glm::max(Vector2(0.0f), glm::max(lo - glm::max(s.a, s.b), glm::min(s.a, s.b) - hi));
            if (glm::length(gap) - s.halfWidth >= margin + kSpare) continue;
            if (BoxSegmentDistance(box, s.a, s.b) - s.halfWidth < margin) clear = false;
        }
    });
    return clear;
}

float Clearance::RoadClearance(Vector2 p) const {
    float best = 1e30f;
    ForCells(p - maxHalfWidth_ - 2.0f, p + maxHalfWidth_ + 2.0f, [&](int c) {
        for (int id : segmentCells_[c]) {
            const Segment& s = segments_[id];
            best = std::min(best, PointSegmentDistance(p, s.a, s.b) - s.halfWidth);
        }
    });
    return best;
}

bool Clearance::InRiver(const Box2& box) const {
    if (river_->empty()) return false;
    const auto corners = box.Corners();
    float lo = corners[0].x, hi = corners[0].x;
    for (const Vector2& c : corners) lo = std::min(lo, c.x), hi = std::max(hi, c.x);
    if (hi < riverLo_ || lo > riverHi_) return false;  // nowhere near the banks
    return BoxTouchesPolygon(box, *river_);
}

bool Clearance::InOpenSpace(const Box2& box) const {
    for (const Box2& b : open_)
        if (BoxesOverlap(box, b)) return true;
    for (const Polygon2& p : openPolygons_)
        if (BoxTouchesPolygon(box, p)) return true;
    return false;
}

bool Clearance::HitsBuilding(const Box2& box, float gap) const {
    const auto corners = box.Corners();
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    bool hit = false;
    // Buildings are stored by their bare bounds, so the search is widened by the gap to reach
    // neighbours in the next cell.
    ForCells(lo - gap, hi + gap, [&](int c) {
        for (int id : buildingCells_[c])
            if (!hit && BoxesOverlap(box, buildings_[id], gap)) hit = true;
    });
    return hit;
}

void Clearance::AddBuilding(const Box2& box) {
    // The id is the index into buildings_, so entries must keep their places.
    const int id = static_cast<int>(buildings_.size());
    buildings_.push_back(box);
    const auto corners = box.Corners();
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    ForCells(lo, hi, [&](int c) { buildingCells_[c].push_back(id); });
}

}  // namespace cabbie::city::build
