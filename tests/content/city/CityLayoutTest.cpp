/*
 * Checks the generated city as plain data: its extent, districts, buildings, stops, car parks,
 * level crossing, trees and furniture, without running a world. The tests read one shared,
 * constant plan, so their order does not matter; the last one builds a second plan to compare with
 * it. Overlap checks lay sample points over roads or lots, look up nearby buildings in a 50 m grid
 * and settle each candidate with an exact box test. The city has two variants on one site, airport
 * and train station, so things belonging to different variants may share ground, and several
 * checks let such pairs through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/content/city/CityFixture.h"

namespace cabbie::city {
namespace {

class CityLayout : public ::testing::Test {
protected:
    // Bound to the plan that is built on first use and kept for the whole binary. It is const
    // because a test that changed it would change what the later ones see.
    const CityPlan& plan = testkit::SharedCity();

    // Independent of the plan's own clearance code: corners by hand, inside test by
    // projecting onto the box's axes.
    static bool Inside(const BuildingLot& b, Vector2 p) {
        // The two dot products are the point's distances along and across the box, which holds
        // only while the axis has unit length. The comparison is strict, so a point exactly on a
        // wall counts as outside: with half sizes 10 and 5, an offset of (9, 4) along the axes is
        // inside and (10, 0) is not.
        const Vector2 d = p - b.footprint.centre;
        const Vector2 across{-b.footprint.axis.y, b.footprint.axis.x};
        return std::abs(glm::dot(d, b.footprint.axis)) < b.footprint.half.x &&
               std::abs(glm::dot(d, across)) < b.footprint.half.y;
    }
    // Lots for both variants exist alongside everything. An airport lot and a station lot are
    // never in the city together, so they may overlap.
    static bool SameWorld(const BuildingLot& a, const BuildingLot& b) {
        return a.variant == Variant::Both || b.variant == Variant::Both || a.variant == b.variant;
    }
    // Buildings by 50 m cell, for the sampled checks.
    std::map<std::pair<int, int>, std::vector<int>> Buckets() const {
        std::map<std::pair<int, int>, std::vector<int>> cells;
        // A lot is entered in each cell that the square around its bounding circle touches, so a
        // lookup needs only the one cell holding the point. The extra cells this adds do no harm,
        // as Inside decides.
        for (int i = 0; i < static_cast<int>(plan.buildings.size()); ++i) {
            const auto& f = plan.buildings[i].footprint;
            // Half the diagonal covers the box at any rotation. A centre at x = 95 with r = 10
            // spans 85 to 105 and so goes into columns 1 and 2.
            const float r = glm::length(f.half);
            // Floor rather than a plain cast: x = -10 belongs in column -1, while truncation would
            // put it in column 0. The lookups in the tests must use the same formula and the same
            // cell size.
            for (int cx = int(std::floor((f.centre.x - r) / 50)); cx <= int(std::floor((f.centre.x + r) / 50)); ++cx)
                for (int cz = int(std::floor((f.centre.y - r) / 50)); cz <= int(std::floor((f.centre.y + r) / 50)); ++cz)
                    cells[{cx, cz}].push_back(i);
        }
        return cells;
    }
};

TEST_F(CityLayout, TheMapIsAboutOnePointSixKilometresSquare) {
    // The box starts inside out so that the first waypoint sets both corners. With no waypoints
    // the extent stays negative and the size checks fail.
    Vector2 lo{1e9f}, hi{-1e9f};
    for (const roads::Waypoint& w : plan.graph.waypoints()) {
        lo = glm::min(lo, Xz(w.position));
        hi = glm::max(hi, Xz(w.position));
    }
    EXPECT_GT(hi.x - lo.x, 1450.0f);
    EXPECT_GT(hi.y - lo.y, 1450.0f);
    EXPECT_GE(lo.x, -CityPlan::kHalfSize);
    EXPECT_GE(lo.y, -CityPlan::kHalfSize);
    EXPECT_LE(hi.x, CityPlan::kHalfSize);
    EXPECT_LE(hi.y, CityPlan::kHalfSize);
    // All the corners are tested, since a lot whose centre is on the map can still stick out over
    // the edge.
    for (const BuildingLot& b : plan.buildings)
        for (const Vector2& c : b.footprint.Corners()) {
            ASSERT_LE(std::abs(c.x), CityPlan::kHalfSize);
            ASSERT_LE(std::abs(c.y), CityPlan::kHalfSize);
        }
}

TEST_F(CityLayout, EveryDistrictHasItsOwnKindOfBuildings) {
    struct Expect { District district; BuildingStyle style; int atLeast; float minHeight, maxHeight; };
    const Expect table[] = {
        {District::Downtown, BuildingStyle::Tower, 60, 45, 150},
        {District::OldTown, BuildingStyle::Townhouse, 300, 6, 13},
        {District::OldTown, BuildingStyle::MarketHall, 1, 6, 13},
        {District::Riverside, BuildingStyle::Apartment, 60, 14, 36},
        {District::Harbour, BuildingStyle::Warehouse, 30, 8, 15},
        {District::Greenwood, BuildingStyle::House, 150, 5, 8.5f},
        {District::Greenwood, BuildingStyle::School, 1, 5, 12},
        {District::Airport, BuildingStyle::Terminal, 1, 10, 30},
        {District::Airport, BuildingStyle::ControlTower, 1, 30, 60},
        {District::CentralStation, BuildingStyle::StationHall, 1, 10, 30},
    };
    for (const Expect& e : table) {
        int n = 0;
        // The height bounds apply to each matching building, not just to enough of them to reach
        // the minimum count. Other styles in the district are not looked at.
        for (const BuildingLot& b : plan.buildings)
            if (b.district == e.district && b.style == e.style) {
                ++n;
                EXPECT_GE(b.height, e.minHeight);
                EXPECT_LE(b.height, e.maxHeight);
            }
        EXPECT_GE(n, e.atLeast) << DistrictName(e.district);
    }
}

TEST_F(CityLayout, BuildingsStandInTheDistrictTheyBelongTo) {
    for (const BuildingLot& b : plan.buildings) {
        // The two variants share one site, and DistrictAt gives a single answer for a point on it,
        // so only lots common to both can be held to their district.
        if (b.variant != Variant::Both) continue;
        EXPECT_EQ(plan.DistrictAt(OnGround(b.footprint.centre)), b.district);
    }
}

TEST_F(CityLayout, BuildingsKeepOffRoadsAndWalkways) {
    const auto cells = Buckets();
    const auto& streets = plan.streets.streets();
    for (std::size_t s = 0; s < streets.size(); ++s) {
        const roads::RoadPlan& road = plan.streets.roadOf(streets[s]);
        // The full width, walkways included, so a house may not stand on the pavement either.
        const float half = road.totalWidth() * 0.5f;
        const auto& line = streets[s].line;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const Vector2 a = Xz(line[i]), b = Xz(line[i + 1]);
            const float len = glm::length(b - a);
            // Dividing by the length needs neighbouring points of a street's line to be distinct.
            const Vector2 dir = (b - a) / len, side{-dir.y, dir.x};
            for (float t = 0.0f; t <= len; t += 1.0f)
                for (float o = -half; o <= half; o += 1.0f) {
                    // Samples form a 1 m grid over the segment: t runs along it and o from one
                    // outer edge towards the other.
                    const Vector2 p = a + dir * t + side * o;
                    const auto it = cells.find({int(std::floor(p.x / 50)), int(std::floor(p.y / 50))});
                    // A cell missing from the map has no building reaching into it, so the point
                    // is clear.
                    if (it == cells.end()) continue;
                    for (int id : it->second) {
                        const BuildingLot& lot = plan.buildings[id];
                        // A pair is skipped only when both sides are tied to a variant and the
                        // variants differ. A street common to both is tested against the buildings
                        // of either one.
                        if (plan.infoOfStreet(int(s)).variant != Variant::Both &&
                            lot.variant != Variant::Both && lot.variant != plan.infoOfStreet(int(s)).variant)
                            continue;  // the other variant's building over this variant's road
                        ASSERT_FALSE(Inside(lot, p)) << road.name << " runs through a building at ("
                                                     << p.x << ", " << p.y << ")";
                    }
                }
        }
    }
}

TEST_F(CityLayout, BuildingsDoNotOverlapEachOtherOrTheRiver) {
    const auto cells = Buckets();
    for (int i = 0; i < static_cast<int>(plan.buildings.size()); ++i) {
        const BuildingLot& b = plan.buildings[i];
        const Vector2 u = b.footprint.axis, v{-u.y, u.x};
        // Samples begin half a metre inside the wall, so terraced houses that share a wall pass.
        // For a half size of 6 they run -5.5, -4, ... 5.
        for (float x = -b.footprint.half.x + 0.5f; x < b.footprint.half.x; x += 1.5f)
            for (float y = -b.footprint.half.y + 0.5f; y < b.footprint.half.y; y += 1.5f) {
                const Vector2 p = b.footprint.centre + u * x + v * y;
                ASSERT_FALSE(PointInPolygon(p, plan.river)) << "building " << i << " in the river";
                // No check for a missing cell is needed: the point lies in lot i, so Buckets has
                // put at least i itself in that cell.
                const auto it = cells.find({int(std::floor(p.x / 50)), int(std::floor(p.y / 50))});
                for (int j : it->second) {
                    // A lot contains its own samples, hence j != i.
                    if (j != i && SameWorld(b, plan.buildings[j])) {
                        ASSERT_FALSE(Inside(plan.buildings[j], p)) << "buildings " << i << " and " << j;
                    }
                }
            }
    }
}

TEST_F(CityLayout, StopPointsStandOnTheWalkwayBesideAQuietKerbLane) {
    const auto cells = Buckets();
    const auto& g = plan.graph;
    for (const DistrictAnchors& a : plan.anchors) {
        // Minimum counts are checked per district, so a well supplied one cannot make up for
        // another.
        EXPECT_GE(a.stops.size(), 5u) << DistrictName(a.district);
        EXPECT_GE(a.spawns.size(), 3u) << DistrictName(a.district);
        for (const StopPoint& s : a.stops) {
            const roads::Waypoint& w = g.waypoint(s.waypoint);
            const roads::RoadPlan& road = plan.streets.roadOf(plan.streets.streets()[w.street]);
            EXPECT_EQ(w.lane, 0);
            EXPECT_FALSE(w.Has(roads::kJunctionEntry) || w.Has(roads::kJunctionExit));
            // Half a lane to the kerb and half the walkway, on the right of travel.
            const Vector2 off = Xz(s.position) - Xz(w.position);
            // Right of travel on the ground plane: heading along +z gives +x.
            const Vector2 right{w.direction.z, -w.direction.x};
            // Measured from the lane's middle to the walkway's middle. A 3.5 m lane and a 2.5 m
            // walkway, for example, put the stop 3 m to the right. The sum holds only for the lane
            // next to the kerb, which is why the lane is checked first.
            EXPECT_NEAR(glm::dot(off, right), 0.5f * (road.laneWidth + road.sidewalkWidth), 0.05f);
            // No offset along the lane: the stop is level with its waypoint.
            EXPECT_NEAR(std::abs(glm::dot(off, Xz(w.direction))), 0.0f, 0.05f);
            // Degrees from +z towards +x, so travel along +x is 90. atan2 yields -180 to 180, and
            // the plan has to use the same range: 270 would not match -90.
            EXPECT_NEAR(s.heading, glm::degrees(std::atan2(w.direction.x, w.direction.z)), 0.01f);
            // Off every carriageway: farther from each street's centre than half its lanes.
            for (const roads::Street& st : plan.streets.streets()) {
                // Carriageway only, unlike the building check, because a stop is meant to stand on
                // the walkway.
                const float half = plan.streets.roadOf(st).carriageWidth() * 0.5f;
                for (std::size_t i = 0; i + 1 < st.line.size(); ++i)
                    ASSERT_GT(PointSegmentDistance(Xz(s.position), Xz(st.line[i]), Xz(st.line[i + 1])), half)
                        << DistrictName(a.district) << " stop on " << plan.streets.roadOf(st).name;
            }
            const auto it = cells.find({int(std::floor(s.position.x / 50)), int(std::floor(s.position.z / 50))});
            if (it != cells.end()) {
                // No variant filter here: a stop must be clear of the buildings of both variants.
                for (int id : it->second) ASSERT_FALSE(Inside(plan.buildings[id], Xz(s.position)));
            }
            // In its district (the site's stops serve both of its variants).
            const District at = plan.DistrictAt(s.position);
            // DistrictAt reports the shared site as Airport, so a station stop found there is
            // accepted. The reverse is not.
            EXPECT_TRUE(at == a.district || (at == District::Airport && a.district == District::CentralStation));
        }
        for (const SpawnPose& p : a.spawns) {
            // Compared exactly, as a spawn takes its waypoint's position unchanged.
            EXPECT_EQ(p.position, g.waypoint(p.waypoint).position);
            EXPECT_TRUE(g.IsEnabled(p.waypoint));
        }
    }
}

TEST_F(CityLayout, AirportStopsAvoidTheLaneTheAirportCloses) {
    // Indexing by the enum's value relies on the anchors being stored in District order.
    const auto& airport = plan.anchors[static_cast<int>(District::Airport)];
    const std::set<roads::WaypointId> lane(plan.stationLaneWaypoints.begin(), plan.stationLaneWaypoints.end());
    for (const StopPoint& s : airport.stops) EXPECT_FALSE(lane.count(s.waypoint));
    for (const SpawnPose& s : airport.spawns) EXPECT_FALSE(lane.count(s.waypoint));
    // The same lane is open in the station variant, so there at least one stop has to use it.
    int stationStopsOnLane = 0;
    for (const StopPoint& s : plan.anchors[static_cast<int>(District::CentralStation)].stops)
        stationStopsOnLane += lane.count(s.waypoint) > 0;
    EXPECT_GT(stationStopsOnLane, 0) << "the station's forecourt lane is its best stop";
}

TEST_F(CityLayout, ParkingGroundsLieNearTerminalStationMarketAndPark) {
    auto centreOf = [&](BuildingStyle style) {
        for (const BuildingLot& b : plan.buildings)
            if (b.style == style) return b.footprint.centre;
        // A style with no building yields a point far off the map, so the distance check below
        // fails instead of passing by chance.
        return Vector2{1e9f};
    };
    const Vector2 market = centreOf(BuildingStyle::MarketHall);
    // The midpoint of two opposite corners, taking the park's outline as four corners listed in
    // order round it.
    const Vector2 park = (plan.parks[0][0] + plan.parks[0][2]) * 0.5f;
    struct Expect { const char* name; Variant variant; Vector2 near; float within; };
    const Expect table[] = {
        {"Terminal Car Park", Variant::Airport, centreOf(BuildingStyle::Terminal), 200},
        {"Station Car Park", Variant::TrainStation, centreOf(BuildingStyle::StationHall), 200},
        {"Market Car Park", Variant::Both, market, 150},
        {"Park Car Park", Variant::Both, park, 150},
    };
    for (const Expect& e : table) {
        // Grounds are found by name, so renaming one in the plan means changing this table too.
        const auto it = std::find_if(plan.parkingGrounds.begin(), plan.parkingGrounds.end(),
                                     [&](const ParkingGround& g) { return g.name == e.name; });
        ASSERT_NE(it, plan.parkingGrounds.end()) << e.name;
        EXPECT_EQ(it->variant, e.variant);
        EXPECT_LT(glm::length(it->area.centre - e.near), e.within) << e.name;
        EXPECT_GT(it->bays, 10);
        for (const roads::Street& st : plan.streets.streets()) {
            const float half = plan.streets.roadOf(st).totalWidth() * 0.5f;
            for (std::size_t i = 0; i + 1 < st.line.size(); ++i)
                for (const Vector2& c : it->area.Corners())
                    EXPECT_GT(PointSegmentDistance(c, Xz(st.line[i]), Xz(st.line[i + 1])), half) << e.name;
        }
    }
}

TEST_F(CityLayout, TheStationVariantHasTracksAndALevelCrossingOnStationLane) {
    // The order of the sites is fixed: the airport at 0, the station at 1.
    const VariantSite& station = plan.variantSites[1];
    EXPECT_EQ(station.variant, Variant::TrainStation);
    EXPECT_FALSE(station.tracks.empty());
    ASSERT_EQ(station.crossings.size(), 1u);
    const LevelCrossing& c = station.crossings[0];
    // Stops the test before a negative value is used as an index into the streets.
    ASSERT_GE(c.street, 0);
    EXPECT_EQ(plan.streets.streets()[c.street].road, plan.stationLaneRoad);
    ASSERT_FALSE(c.stopLine.empty());
    // The stop line waits short of the tracks, on the lane that leads over them.
    const roads::Waypoint& w = plan.graph.waypoint(c.stopLine[0]);
    EXPECT_EQ(w.street, c.street);
    // The line must lie below z = 660, which also fixes the side of the tracks it is on.
    EXPECT_LT(w.position.z, 662.0f - 2.0f);
    EXPECT_LT(math::Distance(w.position, c.position), 40.0f);
    const VariantSite& airport = plan.variantSites[0];
    EXPECT_TRUE(airport.tracks.empty());
    EXPECT_FALSE(airport.paved.empty());
}

TEST_F(CityLayout, TreesAndFurnitureStayOffCarriagewaysAndOutOfBuildings) {
    const auto cells = Buckets();
    // A failed ASSERT inside the lambda leaves only the lambda, so the loops go on and report each
    // misplaced object.
    auto check = [&](Vector3 pos, const char* what) {
        const auto it = cells.find({int(std::floor(pos.x / 50)), int(std::floor(pos.z / 50))});
        if (it == cells.end()) return;
        for (int id : it->second) {
            // Only buildings common to both variants count, so a tree may stand where just one
            // variant builds.
            if (plan.buildings[id].variant == Variant::Both) {
                ASSERT_FALSE(Inside(plan.buildings[id], Xz(pos))) << what;
            }
        }
    };
    EXPECT_GT(plan.trees.size(), 500u);
    for (const Tree& t : plan.trees) check(t.position, "tree");
    std::map<FurnitureKind, int> kinds;
    for (const Furniture& f : plan.furniture) {
        ++kinds[f.kind];
        // Signs are exempt from the building check but are still counted.
        if (f.kind != FurnitureKind::Sign) check(f.position, "furniture");
    }
    // At least four of each kind. Looking up a kind that was never placed inserts a zero, so it
    // fails the check like a scarce one.
    for (FurnitureKind k : {FurnitureKind::Lamp, FurnitureKind::Bench, FurnitureKind::Sign,
                            FurnitureKind::Bin, FurnitureKind::Crane})
        EXPECT_GT(kinds[k], 3);
    for (const Tree& t : plan.trees)
        for (const roads::Street& st : plan.streets.streets()) {
            // Trees may stand on the walkway, so only the lanes are kept clear.
            const float half = plan.streets.roadOf(st).carriageWidth() * 0.5f;
            for (std::size_t i = 0; i + 1 < st.line.size(); ++i)
                ASSERT_GT(PointSegmentDistance(Xz(t.position), Xz(st.line[i]), Xz(st.line[i + 1])), half);
        }
}

TEST(CityPlanBuild, TheSamePlanComesOutEveryTime) {
    const CityPlan& first = testkit::SharedCity();
    // Built afresh rather than taken from the shared plan, which would only compare it with
    // itself.
    const CityPlan second = CityPlan::Build();
    // Sizes must agree before the loop uses one index for both graphs.
    ASSERT_EQ(first.graph.size(), second.graph.size());
    for (int i = 0; i < first.graph.size(); ++i) {
        // Exact equality on purpose: a tolerance would hide small differences between builds.
        ASSERT_EQ(first.graph.waypoint(i).position, second.graph.waypoint(i).position);
        // The form of std::equal with both ends also fails when one waypoint has more successors
        // than the other. The order of successors counts as well.
        ASSERT_TRUE(std::equal(first.graph.successors(i).begin(), first.graph.successors(i).end(),
                               second.graph.successors(i).begin(), second.graph.successors(i).end()));
    }
    ASSERT_EQ(first.buildings.size(), second.buildings.size());
    for (std::size_t i = 0; i < first.buildings.size(); ++i) {
        EXPECT_EQ(first.buildings[i].footprint.centre, second.buildings[i].footprint.centre);
        EXPECT_EQ(first.buildings[i].height, second.buildings[i].height);
    }
    EXPECT_EQ(first.trees.size(), second.trees.size());
    EXPECT_EQ(first.furniture.size(), second.furniture.size());
}

}  // namespace
}  // namespace cabbie::city
