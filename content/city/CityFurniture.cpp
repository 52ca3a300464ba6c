// Trees and street furniture: lamps along the walkways, signs at junctions, benches and bins
// in the park, the square and on the river promenades, cranes on the harbour quay.
#include <cmath>

#include "content/city/CityBuild.h"

namespace cabbie::city::build {
namespace {

// Degrees from +z towards +x: {0, 1} gives 0 and {1, 0} gives 90. The second component of dir is
// z.
float Heading(Vector2 dir) { return glm::degrees(std::atan2(dir.x, dir.y)); }

// Tests a square of half side `radius` against buildings and the river only. Roads are not looked
// at, so callers that care about them check RoadClearance themselves.
bool FreeSpot(const Clearance& clear, Vector2 p, float radius) {
    const Box2 box{p, {radius, radius}, {1, 0}};
    return !clear.HitsBuilding(box, 0.3f) && !clear.InRiver(box);
}

// A point on the walkway is fine for furniture when it is off every carriageway: no farther
// into a road surface than the walkway's own width.
bool OnWalkwayOnly(const Clearance& clear, Vector2 p, float walkway) {
    // Clearance is 0 at the walkway's outer edge and -walkway at the kerb. With a 2 m walkway, 1.7
    // m in passes (-1.7 > -1.8) and 1.9 m in fails. The nearest road counts, so a crossing
    // street's carriageway refuses the spot too.
    return clear.RoadClearance(p) > -walkway + 0.2f;
}

// Walks each sidewalk by distance: `travelled` is the length of the segments already passed and
// `next` the distance of the coming lamp. Both carry over the bends, so the spacing stays even
// however short the segments are.
void Lamps(CityPlan& plan, const Clearance& clear) {
    for (const Sidewalk& walk : plan.sidewalks) {
        // The district at the start of the walk decides for its whole length, and the line must
        // not be empty.
        const District d = plan.DistrictAt(walk.line.front());
        if (d == District::OldTown && walk.side < 0) continue;  // one side in the narrow lanes
        const float spacing = d == District::OldTown ? 25.0f : 30.0f;
        float next = spacing * 0.5f, travelled = 0.0f;
        for (std::size_t i = 0; i + 1 < walk.line.size(); ++i) {
            const Vector2 a = Xz(walk.line[i]), b = Xz(walk.line[i + 1]);
            const float seg = glm::length(b - a);
            while (next <= travelled + seg && seg > 0.0f) {
                const Vector2 dir = (b - a) / seg;
                // Lamps stand at the kerb edge of the walkway.
                const Vector2 kerb{-dir.y * walk.side, dir.x * walk.side};
                // With 30 m spacing and a first segment of 40 m, lamps fall at 15 m and then at 45
                // m, which is 5 m into the second segment. The sideways shift leaves the lamp 0.4
                // m inside the kerb edge.
                const Vector2 p = glm::mix(a, b, (next - travelled) / seg) +
                                  kerb * (walk.width * 0.5f - 0.4f);
                if (OnWalkwayOnly(clear, p, walk.width) && FreeSpot(clear, p, 0.2f))
                    plan.furniture.push_back({FurnitureKind::Lamp, OnGround(p, walk.line[i].y),
                                              Heading(-kerb), Variant::Both, {}});
                // Moves on even when the spot was refused, so one blocked lamp does not shift
                // those after it.
                next += spacing;
            }
            travelled += seg;
        }
    }
}

void Signs(CityPlan& plan) {
    const auto& g = plan.graph;
    for (const roads::Junction& j : g.junctions()) {
        if (j.streetEnds < 3) continue;
        // Priority comes from comparing speed limits: a street slower than the fastest one
        // entering the junction gets "give way". Where the limits are equal, all approaches get
        // "junction ahead".
        float fastest = 0.0f;
        for (auto id : j.entries) fastest = std::max(fastest, g.waypoint(id).speedLimit);
        for (auto id : j.entries) {
            const roads::Waypoint& w = g.waypoint(id);
            // Only lane 0 carries a sign, so an approach with several lanes does not get one per
            // lane.
            if (w.lane != 0) continue;
            const roads::RoadPlan& road = plan.streets.roadOf(plan.streets.streets()[w.street]);
            const Vector3 right{w.direction.z, 0.0f, -w.direction.x};
            // Half a lane plus 0.6 m to the right of the waypoint, so 2.35 m for a 3.5 m lane.
            const Vector3 p = w.position + right * (road.laneWidth * 0.5f + 0.6f);
            const bool minor = w.speedLimit < fastest;
            plan.furniture.push_back({FurnitureKind::Sign, p, Heading(-Xz(w.direction)),
                                      plan.infoOfStreet(w.street).variant,
                                      minor ? "give way" : "junction ahead"});
        }
        for (auto id : j.exits) {
            const roads::Waypoint& w = g.waypoint(id);
            const roads::RoadPlan& road = plan.streets.roadOf(plan.streets.streets()[w.street]);
            // A road without backward lanes counts as one-way, and its sign stands where traffic
            // leaves the junction.
            if (road.lanesBackward != 0 || w.lane != 0) continue;
            const Vector3 right{w.direction.z, 0.0f, -w.direction.x};
            plan.furniture.push_back({FurnitureKind::Sign,
                                      w.position + right * (road.laneWidth * 0.5f + 0.6f),
                                      Heading(Xz(w.direction)), plan.infoOfStreet(w.street).variant,
                                      "one way"});
        }
    }
    // Element 1 must be the station's site, since the signs made from its crossings appear only in
    // that variant.
    for (const LevelCrossing& c : plan.variantSites[1].crossings)
        plan.furniture.push_back({FurnitureKind::Sign, c.position + Vector3{5, 0, -12}, 180.0f,
                                  Variant::TrainStation, "level crossing"});
}

void BenchWithBin(CityPlan& plan, const Clearance& clear, Vector2 p, float heading) {
    // One test covers both pieces: the square reaches 2 m from the bench and the bin stands 1.3 m
    // beside it. If it fails, neither is placed.
    if (!FreeSpot(clear, p, 2.0f)) return;
    plan.furniture.push_back({FurnitureKind::Bench, OnGround(p), heading, Variant::Both, {}});
    const float a = glm::radians(heading + 90.0f);
    plan.furniture.push_back({FurnitureKind::Bin, OnGround(p + 1.3f * Vector2{std::sin(a), std::cos(a)}),
                              heading, Variant::Both, {}});
}

void ParksAndSquares(CityPlan& plan, const Clearance& clear, RandomGenerator& rng) {
    for (const Polygon2& park : plan.parks) {
        Vector2 lo = park[0], hi = park[0];
        for (Vector2 p : park) lo = glm::min(lo, p), hi = glm::max(hi, p);
        // The area of the bounds, not of the polygon, sets big parks apart; it decides tree
        // spacing, tree density, the paths and the bench rows.
        const bool big = (hi.x - lo.x) * (hi.y - lo.y) > 20000.0f;
        const float spacing = big ? 16.0f : 12.0f;
        for (float z = lo.y + 6.0f; z < hi.y - 4.0f; z += spacing)
            for (float x = lo.x + 6.0f; x < hi.x - 4.0f; x += spacing) {
                // Trees start from a regular grid and are shifted by up to 4 m each way, which can
                // push them over the border, hence the polygon test below.
                const Vector2 p{x + rng.Range(-4.0f, 4.0f), z + rng.Range(-4.0f, 4.0f)};
                // A cross of paths through the middle of the big park stays open.
                const Vector2 mid = (lo + hi) * 0.5f;
                if (big && (std::abs(p.x - mid.x) < 5.0f || std::abs(p.y - mid.y) < 5.0f)) continue;
                if (!PointInPolygon(p, park) || !FreeSpot(clear, p, 1.0f)) continue;
                if (rng.Value() < (big ? 0.75f : 0.35f))
                    plan.trees.push_back({OnGround(p), rng.Range(6.0f, 12.0f)});
            }
        // Benches face the paths (big park) or line the square.
        const Vector2 mid = (lo + hi) * 0.5f;
        // In a big park the benches stand 1.5 m beyond the 5 m tree-free strip. In a square 60 m
        // deep the row lies 28 m from the middle, 2 m inside the edge.
        const float row = big ? 6.5f : 0.5f * (hi.y - lo.y) - 2.0f;  // by the path, or the square's edge
        // Five places from -0.4 to 0.4 of the width. The bound of 0.41 keeps the last one when the
        // repeated 0.2 steps round slightly high.
        for (float t = -0.4f; t <= 0.41f; t += 0.2f) {
            BenchWithBin(plan, clear, {mid.x + t * (hi.x - lo.x), mid.y + row}, 180.0f);
            if (big) BenchWithBin(plan, clear, {mid.x + 6.5f, mid.y + t * (hi.y - lo.y)}, 270.0f);
        }
    }
    // Bollards close the market square's plaza to cars.
    const Box2 sq = MarketSquareArea();
    for (const Vector2& c : sq.Corners()) {
        const Vector2 inward = glm::normalize(sq.centre - c);
        plan.furniture.push_back({FurnitureKind::Bollard, OnGround(c + inward * 7.0f), 0.0f,
                                  Variant::Both, {}});
    }
}

void StreetTrees(CityPlan& plan, const Clearance& clear, RandomGenerator& rng) {
    for (const Sidewalk& walk : plan.sidewalks) {
        const District d = plan.DistrictAt(walk.line.front());
        const RoadKind kind = plan.infoOfStreet(walk.street).kind;
        float spacing = 0.0f;
        // The district goes before the road kind, so an avenue in Greenwood gets 14 m, not 20 m. A
        // spacing left at 0 means no trees.
        if (d == District::Greenwood) spacing = 14.0f;
        else if (d == District::Riverside) spacing = 18.0f;
        else if (kind == RoadKind::Avenue || kind == RoadKind::Ring || kind == RoadKind::Approach)
            spacing = 20.0f;
        if (spacing == 0.0f) continue;
        float next = spacing * 0.5f + rng.Range(0.0f, 4.0f), travelled = 0.0f;
        for (std::size_t i = 0; i + 1 < walk.line.size(); ++i) {
            const Vector2 a = Xz(walk.line[i]), b = Xz(walk.line[i + 1]);
            const float seg = glm::length(b - a);
            while (next <= travelled + seg && seg > 0.0f) {
                const Vector2 dir = (b - a) / seg, outward{dir.y * walk.side, -dir.x * walk.side};
                // Trees stand in the verge just beyond the walkway where there is one.
                const Vector2 p = glm::mix(a, b, (next - travelled) / seg) + outward * (walk.width * 0.5f + 1.5f);
                // The spot lies 1.5 m outside its own walkway, so a clearance of 0.5 m or less
                // means another stretch of road is close by.
                if (clear.RoadClearance(p) > 0.5f && FreeSpot(clear, p, 1.5f))
                    plan.trees.push_back({OnGround(p), rng.Range(5.0f, 9.0f)});
                next += spacing;
            }
            travelled += seg;
        }
    }
}

// The site's open ground between its buildings and roads gets loose clumps of trees that
// neither variant builds on.
void SiteGreens(CityPlan& plan, const Clearance& clear, RandomGenerator& rng) {
    const Vector2 clumps[] = {{-500, 230}, {-470, 420}, {-760, 420}, {-560, 300}};
    // The clearance holds only buildings shared by both variants, and a tree is not tied to a
    // variant. The loops below therefore test the buildings, paving and parking of both, so a tree
    // fits whichever is shown.
    std::vector<Box2> variantBuildings;
    for (const BuildingLot& b : plan.buildings)
        if (b.variant != Variant::Both) variantBuildings.push_back(b.footprint);
    for (const Vector2& c : clumps)
        for (int i = 0; i < 14; ++i) {
            const Vector2 p = c + Vector2{rng.Range(-35.0f, 35.0f), rng.Range(-35.0f, 35.0f)};
            bool free = clear.RoadClearance(p) > 2.0f && FreeSpot(clear, p, 2.0f);
            for (const Box2& b : variantBuildings) free = free && !b.Contains(p, 3.0f);
            for (const VariantSite& site : plan.variantSites)
                for (const Polygon2& paved : site.paved) free = free && !PointInPolygon(p, paved);
            for (const ParkingGround& g : plan.parkingGrounds) free = free && !g.area.Contains(p, 2.0f);
            if (free) plan.trees.push_back({OnGround(p), rng.Range(6.0f, 11.0f)});
        }
}

void Promenades(CityPlan& plan, const Clearance& clear, RandomGenerator& rng) {
    for (float z = -140.0f; z < 790.0f; z += 40.0f) {  // Riverside promenade, east bank
        const float x = RiverCentreX(z) + RiverHalfWidth(z) + 4.5f;
        if (clear.RoadClearance(Vector2{x, z}) > 0.5f) BenchWithBin(plan, clear, {x, z}, 270.0f);
        // The tree stands halfway to the next bench and 2 m farther from the water. Its x comes
        // from the bank at the bench, so FreeSpot has to catch places where the bank has moved.
        const Vector2 t{x + 2.0f, z + 20.0f};
        if (clear.RoadClearance(t) > 1.0f && FreeSpot(clear, t, 1.0f))
            plan.trees.push_back({OnGround(t), rng.Range(6.0f, 9.0f)});
    }
    for (float z = -780.0f; z < -280.0f; z += 48.0f) {  // harbour cranes along the quay
        // A crane's 8 m square covers about 5 to 13 m from the bank, inside the 16 m that harbour
        // buildings leave free.
        const Vector2 p{RiverCentreX(z) + RiverHalfWidth(z) + 9.0f, z};
        if (clear.RoadClearance(p) > 4.0f && FreeSpot(clear, p, 4.0f))
            plan.furniture.push_back({FurnitureKind::Crane, OnGround(p), 270.0f, Variant::Both, {}});
    }
}

}  // namespace

// Must run after roads, sidewalks, parks and buildings are in the plan. The first four steps draw
// from the one generator, some draws only after a spot passes its tests, so changing their order
// or an obstacle alters the trees that follow.
void PlaceTreesAndFurniture(CityPlan& plan, RandomGenerator& rng) {
    Clearance clear(plan);
    for (const BuildingLot& b : plan.buildings)
        if (b.variant == Variant::Both) clear.AddBuilding(b.footprint);
    ParksAndSquares(plan, clear, rng);
    StreetTrees(plan, clear, rng);
    Promenades(plan, clear, rng);
    SiteGreens(plan, clear, rng);
    Lamps(plan, clear);
    Signs(plan);
}

}  // namespace cabbie::city::build
