/*
 * Cuts road centre lines into streets that join shared nodes, deciding crossings in the xz plane.
 * Build() first gathers the cuts of all roads, because a crossing found from one road also cuts
 * the other. It then splits the roads in turn, with NodeAt() fusing nearby cuts into one node, and
 * sets node radii last, when the street lengths are known. Roads survive a rebuild, while streets
 * and nodes are made afresh, so their old indices no longer hold.
 */
#include "packages/roads/StreetNetwork.h"

#include <algorithm>
#include <cmath>

namespace cabbie::roads {
namespace {

Vector2 Xz(Vector3 p) { return {p.x, p.z}; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Crossing of segments ab and cd in the xz plane, as parameters along each.
bool Intersect(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float& t, float& u) {
    const Vector2 r = Xz(b) - Xz(a), s = Xz(d) - Xz(c);
    const float denom = Cross(r, s);
    if (std::abs(denom) < 1e-6f) return false;  // parallel: roads never share a stretch
    const Vector2 ac = Xz(c) - Xz(a);
    // Solves a + t * r = c + u * s. With ab from (0, 0) to (10, 0) and cd from (4, -5) to (4, 5),
    // t is 0.4 and u is 0.5.
    t = Cross(ac, s) / denom;
    u = Cross(ac, r) / denom;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

// Closest point of segment ab to p in the xz plane, as a parameter.
float Project(Vector3 a, Vector3 b, Vector3 p) {
    const Vector2 ab = Xz(b) - Xz(a);
    const float len2 = glm::dot(ab, ab);
    if (len2 <= 0.0f) return 0.0f;
    return std::clamp(glm::dot(Xz(p) - Xz(a), ab) / len2, 0.0f, 1.0f);
}

}  // namespace

float PolylineLength(const std::vector<Vector3>& line) {
    float length = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i) length += math::Distance(line[i - 1], line[i]);
    return length;
}

int StreetNetwork::AddRoad(RoadPlan road) {
    roads_.push_back(std::move(road));
    return static_cast<int>(roads_.size()) - 1;
}

int StreetNetwork::NodeAt(Vector3 p) {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Vector2 d = Xz(nodes_[i].position) - Xz(p);
        // The first node in range wins, not the nearest, and it keeps its first position, so the
        // order in which roads were added can shape the result.
        if (glm::dot(d, d) <= kMergeRadius * kMergeRadius) return static_cast<int>(i);
    }
    nodes_.push_back(StreetNode{p, {}, 0.0f});
    return static_cast<int>(nodes_.size()) - 1;
}

void StreetNetwork::FindCuts(std::vector<std::vector<Cut>>& cuts) const {
    const int n = static_cast<int>(roads_.size());
    cuts.assign(n, {});
    for (int r = 0; r < n; ++r) {
        const auto& line = roads_[r].line;
        cuts[r].push_back({0, 0.0f, line.front()});
        // The end cuts give each road at least two, so a line needs two points or more; with 4
        // points this cut lies on segment 2 at t = 1.
        cuts[r].push_back({static_cast<int>(line.size()) - 2, 1.0f, line.back()});
    }
    for (int r1 = 0; r1 < n; ++r1) {
        const auto& l1 = roads_[r1].line;
        for (int r2 = r1 + 1; r2 < n; ++r2) {
            const auto& l2 = roads_[r2].line;
            for (std::size_t i = 0; i + 1 < l1.size(); ++i)
                for (std::size_t j = 0; j + 1 < l2.size(); ++j) {
                    float t = 0, u = 0;
                    if (!Intersect(l1[i], l1[i + 1], l2[j], l2[j + 1], t, u)) continue;
                    cuts[r1].push_back({int(i), t, glm::mix(l1[i], l1[i + 1], t)});
                    cuts[r2].push_back({int(j), u, glm::mix(l2[j], l2[j + 1], u)});
                }
        }
    }
    // T-joins: a road that ends just short of (or just past) another road joins it there.
    for (int r = 0; r < n; ++r) {
        for (Vector3 end : {roads_[r].line.front(), roads_[r].line.back()}) {
            for (int other = 0; other < n; ++other) {
                if (other == r) continue;
                const auto& l = roads_[other].line;
                for (std::size_t j = 0; j + 1 < l.size(); ++j) {
                    const float u = Project(l[j], l[j + 1], end);
                    const Vector3 q = glm::mix(l[j], l[j + 1], u);
                    // Only the other road gets a cut, as the ending road already has one at its
                    // tip; the snap distance is below the merge radius, so NodeAt() can join the
                    // two.
                    if (glm::length(Xz(q) - Xz(end)) <= kSnapDistance)
                        cuts[other].push_back({int(j), u, q});
                }
            }
        }
    }
}

void StreetNetwork::SplitRoad(int road, std::vector<Cut>& cuts) {
    const auto& line = roads_[road].line;
    std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) {
        return a.segment != b.segment ? a.segment < b.segment : a.t < b.t;
    });
    std::vector<int> nodeOf;
    nodeOf.reserve(cuts.size());
    for (const Cut& c : cuts) nodeOf.push_back(NodeAt(c.position));
    std::size_t a = 0;
    for (std::size_t b = 1; b < cuts.size(); ++b) {
        // Cuts that fall in one node are passed over, save the last, which must close the road:
        // nodes 0, 0, 3, 3, 5 give streets 0-3 and 3-5.
        if (nodeOf[b] == nodeOf[a] && b + 1 < cuts.size()) continue;  // same crossing
        Street street;
        street.road = road;
        street.from = nodeOf[a];
        street.to = nodeOf[b];
        street.line.push_back(nodes_[street.from].position);
        // Interior vertices strictly between the two cuts.
        for (int v = cuts[a].segment + 1; v <= cuts[b].segment; ++v) {
            // A cut at the very end of its segment sits on this vertex, which the node already
            // stands for; the next test does the same for the far cut.
            if (v == cuts[a].segment + 1 && cuts[a].t >= 1.0f) continue;
            if (v == cuts[b].segment && cuts[b].t <= 0.0f) continue;
            // A bend right beside a node would fold the lanes back on themselves.
            const float nearFrom = glm::length(Xz(line[v]) - Xz(nodes_[street.from].position));
            const float nearTo = glm::length(Xz(line[v]) - Xz(nodes_[street.to].position));
            if (std::min(nearFrom, nearTo) < 0.6f * kMergeRadius) continue;
            street.line.push_back(line[v]);
        }
        street.line.push_back(nodes_[street.to].position);
        street.length = PolylineLength(street.line);
        // Advance before the test below, so that a dropped street still moves the start on.
        a = b;
        // A loop of under 40 m back to its own node is dropped as a by-product of merging; a
        // longer one is kept and listed twice at the node.
        if (street.from == street.to && street.length < 4.0f * kMergeRadius) continue;
        const int id = static_cast<int>(streets_.size());
        nodes_[street.from].streets.push_back(id);
        nodes_[street.to].streets.push_back(id);
        streets_.push_back(std::move(street));
    }
}

void StreetNetwork::SetNodeRadii() {
    for (StreetNode& node : nodes_) {
        float halfWidth = 0.0f, shortest = 1e9f;
        for (int s : node.streets) {
            halfWidth = std::max(halfWidth, roads_[streets_[s].road].carriageWidth() * 0.5f);
            shortest = std::min(shortest, streets_[s].length);
        }
        // A plain bend between two streets needs only a small gap; a real junction leaves room
        // for the crossing lanes; a dead end leaves room to turn.
        const float wanted = node.streets.size() == 2 ? 3.0f : halfWidth + 3.0f;
        // Capping at 0.35 of the shortest street leaves at least 30% of it between the two radii:
        // a 10 m street allows at most 3.5 m per end.
        node.radius = std::min(wanted, 0.35f * shortest);
    }
}

void StreetNetwork::Build() {
    streets_.clear();
    nodes_.clear();
    std::vector<std::vector<Cut>> cuts;
    FindCuts(cuts);
    for (int r = 0; r < static_cast<int>(roads_.size()); ++r) SplitRoad(r, cuts[r]);
    SetNodeRadii();
}

}  // namespace cabbie::roads
