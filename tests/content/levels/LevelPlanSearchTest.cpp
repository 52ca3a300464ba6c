// The planner's road search stops early and resumes; here it is held against a plain
// Dijkstra that always runs to the end, on small graphs and on the whole city's levels.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <queue>

#include "content/city/CityPlan.h"
#include "content/levels/LevelPlan.h"
#include "content/levels/RoadSearch.h"
#include "engine/core/Math.h"

namespace cabbie::levels {
namespace {

// The straightforward way: every waypoint, a fresh priority queue each time.
std::vector<float> FullDijkstra(const roads::RoadGraph& graph, roads::WaypointId from) {
    std::vector<float> metres(static_cast<std::size_t>(graph.size()), kUnreachable);
    if (!graph.IsEnabled(from)) return metres;
    using Entry = std::pair<float, roads::WaypointId>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    metres[static_cast<std::size_t>(from)] = 0.0f;
    open.push({0.0f, from});
    while (!open.empty()) {
        const auto [at, id] = open.top();
        open.pop();
        if (at > metres[static_cast<std::size_t>(id)]) continue;
        for (const roads::WaypointId next : graph.successors(id)) {
            if (!graph.IsEnabled(next)) continue;
            const float via = at + math::Distance(graph.waypoint(id).position, graph.waypoint(next).position);
            if (via < metres[static_cast<std::size_t>(next)]) {
                metres[static_cast<std::size_t>(next)] = via;
                open.push({via, next});
            }
        }
    }
    return metres;
}

class ReferenceDistances final : public RoadDistanceFinder {
public:
    std::span<const float> From(const roads::RoadGraph& graph, roads::WaypointId from,
                                std::span<const roads::WaypointId>, float) override {
        metres_ = FullDijkstra(graph, from);
        return metres_;
    }
    // Every distance at once: the planner then weighs all its draws in one go.
    float FirstReach(float) const override { return kUnreachable; }

private:
    std::vector<float> metres_;
};

// Tells no more than it must: starts short of the stops wanted, and everything beyond the
// reach reads as lying just past it, so the planner has to ask again to decide.
class StingyDistances final : public RoadDistanceFinder {
public:
    std::span<const float> From(const roads::RoadGraph& graph, roads::WaypointId from,
                                std::span<const roads::WaypointId>, float reach) override {
        metres_ = FullDijkstra(graph, from);
        for (float& m : metres_)
            if (m > reach && m != kUnreachable) m = std::nextafter(reach, kUnreachable);
        return metres_;
    }
    float FirstReach(float wanted) const override { return wanted * 0.6f; }

private:
    std::vector<float> metres_;
};

// A one-way ring 0 -> 1 -> ... -> 5 -> 0 with a short cut 0 -> 3, and waypoint 6 cut off
// (it only leads in). Lanes 1 m apart along x.
roads::RoadGraph Ring() {
    roads::RoadGraph g;
    for (int i = 0; i < 7; ++i) {
        roads::Waypoint w;
        w.position = Vector3(static_cast<float>(i), 0.0f, i == 3 ? 0.5f : 0.0f);
        g.AddWaypoint(w);
    }
    for (int i = 0; i < 6; ++i) g.AddLink(i, (i + 1) % 6);
    g.AddLink(0, 3);
    g.AddLink(6, 0);
    g.Finish();
    return g;
}

void ExpectSameAt(std::span<const float> got, const std::vector<float>& want, std::span<const roads::WaypointId> at,
                  const char* what) {
    for (const roads::WaypointId w : at)
        EXPECT_EQ(got[static_cast<std::size_t>(w)], want[static_cast<std::size_t>(w)]) << what << ", waypoint " << w;
}

TEST(RoadSearch, SettlesWhatIsAskedAndResumesForMore) {
    roads::RoadGraph g = Ring();
    RoadSearch search;
    const std::vector<float> want = FullDijkstra(g, 0);
    const std::vector<roads::WaypointId> near{1}, far{5, 6}, everything{0, 1, 2, 3, 4, 5, 6};
    ExpectSameAt(search.From(g, 0, near, kUnreachable), want, near, "first question");
    // The far ones were not needed for the first answer; asking again finishes them.
    ExpectSameAt(search.From(g, 0, far, kUnreachable), want, far, "resumed");
    ExpectSameAt(search.From(g, 0, everything, kUnreachable), want, everything, "all");
    EXPECT_EQ(search.From(g, 0, everything, kUnreachable)[6], kUnreachable) << "nothing leads from the ring to 6";
}

TEST(RoadSearch, StartsAfreshFromAnotherWaypointOrGraph) {
    roads::RoadGraph open = Ring();
    roads::RoadGraph closed = open;
    closed.SetEnabled(3, false);  // the short cut's end and the ring through it
    RoadSearch search;
    const std::vector<roads::WaypointId> all{0, 1, 2, 3, 4, 5, 6};
    struct Case {
        const roads::RoadGraph* graph;
        roads::WaypointId from;
        const char* name;
    };
    const Case cases[] = {
        {&open, 0, "open from 0"}, {&open, 4, "open from 4"},   {&closed, 4, "closed from 4"},
        {&closed, 0, "closed from 0"}, {&open, 0, "open from 0 again"}, {&closed, 3, "from the closed one"},
        {&open, 6, "from the dead end"},
    };
    for (const Case& c : cases) {
        const std::vector<float> want = FullDijkstra(*c.graph, c.from);
        // A near target first, so the search stops short, then all of them.
        const roads::WaypointId next = (c.from + 1) % 6;
        ExpectSameAt(search.From(*c.graph, c.from, std::span(&next, 1), kUnreachable), want, std::span(&next, 1), c.name);
        ExpectSameAt(search.From(*c.graph, c.from, all, kUnreachable), want, all, c.name);
    }
}

// Within the reach the distances are exact; a wanted waypoint beyond it reads farther than
// the reach, whether the search got there or not.
void ExpectWithin(std::span<const float> got, const std::vector<float>& want, std::span<const roads::WaypointId> at,
                  float reach, const char* what) {
    for (const roads::WaypointId w : at) {
        const auto i = static_cast<std::size_t>(w);
        if (want[i] <= reach)
            EXPECT_EQ(got[i], want[i]) << what << ", waypoint " << w << " within " << reach;
        else
            EXPECT_GT(got[i], reach) << what << ", waypoint " << w << " is " << want[i] << " away";
    }
}

TEST(RoadSearch, AnswersWithinAReachAndFartherWhenAskedAgain) {
    roads::RoadGraph g = Ring();
    RoadSearch search;
    const std::vector<float> want = FullDijkstra(g, 0);
    const std::vector<roads::WaypointId> all{0, 1, 2, 3, 4, 5, 6};
    for (const float reach : {0.5f, 1.5f, 3.1f, 4.5f, 100.0f}) ExpectWithin(search.From(g, 0, all, reach), want, all, reach, "ring");
    // Asked again nearer in, what was settled stays exact.
    ExpectWithin(search.From(g, 0, all, 1.5f), want, all, 1.5f, "nearer again");
}

TEST(RoadSearch, MatchesTheFullSearchAcrossTheCity) {
    const city::CityPlan city = city::CityPlan::Build();
    roads::RoadGraph closed = city.graph;
    closed.SetEnabled(city::CityPlan::kAirportClosedWaypoint, false);
    RoadSearch search;
    std::vector<roads::WaypointId> every(static_cast<std::size_t>(city.graph.size()));
    for (std::size_t i = 0; i < every.size(); ++i) every[i] = static_cast<roads::WaypointId>(i);
    for (const roads::RoadGraph* graph : std::array<const roads::RoadGraph*, 2>{&city.graph, &closed})
        for (roads::WaypointId from = 0; from + 1 < graph->size(); from += 229) {
            const std::vector<float> want = FullDijkstra(*graph, from);
            // A handful of targets spread over the numbers, then every waypoint.
            std::vector<roads::WaypointId> some;
            for (roads::WaypointId w = from % 13; w < graph->size(); w += 211) some.push_back(w);
            ExpectSameAt(search.From(*graph, from, some, kUnreachable), want, some, "some");
            ExpectWithin(search.From(*graph, from + 1, every, 300.0f), FullDijkstra(*graph, from + 1), every, 300.0f,
                         "within 300 m");
            ExpectWithin(search.From(*graph, from + 1, every, 900.0f), FullDijkstra(*graph, from + 1), every, 900.0f,
                         "then 900 m");
            ExpectSameAt(search.From(*graph, from, every, kUnreachable), want, every, "every");
        }
}

void ExpectSame(const Stop& a, const Stop& b, const std::string& where) {
    EXPECT_EQ(a.lane, b.lane) << where;
    EXPECT_EQ(a.heading, b.heading) << where;
    EXPECT_EQ(a.kerb, b.kerb) << where;
}
void ExpectSame(const Leg& a, const Leg& b, const std::string& where) {
    ExpectSame(a.pick, b.pick, where + " pick");
    ExpectSame(a.drop, b.drop, where + " drop");
}
void ExpectSame(const Pose& a, const Pose& b, const std::string& where) {
    EXPECT_EQ(a.position, b.position) << where;
    EXPECT_EQ(a.heading, b.heading) << where;
}
void ExpectSame(const std::vector<Pose>& a, const std::vector<Pose>& b, const std::string& where) {
    ASSERT_EQ(a.size(), b.size()) << where;
    for (std::size_t i = 0; i < a.size(); ++i) ExpectSame(a[i], b[i], where + " " + std::to_string(i));
}

void ExpectSamePlan(const LevelPlan& got, const LevelPlan& want) {
    for (int level = 0; level < LevelPlan::kCareer + LevelPlan::kJob; ++level) {
        const std::string where = "level " + std::to_string(level);
        const auto l = static_cast<std::size_t>(level);
        ExpectSame(got.spawns[l], want.spawns[l], where + " spawn");
        if (level < LevelPlan::kCareer) {
            ASSERT_EQ(got.career[l].size(), want.career[l].size()) << where;
            for (std::size_t p = 0; p < got.career[l].size(); ++p)
                ExpectSame(got.career[l][p], want.career[l][p], where + " passenger " + std::to_string(p));
        } else {
            for (std::size_t j = 0; j < 3; ++j)
                ExpectSame(got.jobs[l - LevelPlan::kCareer][j], want.jobs[l - LevelPlan::kCareer][j],
                           where + " job " + std::to_string(j));
        }
        ExpectSame(got.scenery[l].cones, want.scenery[l].cones, where + " cones");
        ExpectSame(got.scenery[l].coins, want.scenery[l].coins, where + " coins");
        ExpectSame(got.scenery[l].boxes, want.scenery[l].boxes, where + " boxes");
    }
    for (std::size_t ride = 0; ride < LevelPlan::kFree; ++ride) {
        ExpectSame(got.freeSpawns[ride], want.freeSpawns[ride], "free spawn " + std::to_string(ride));
        ExpectSame(got.freeRides[ride], want.freeRides[ride], "free ride " + std::to_string(ride));
    }
    ExpectSame(got.stuntSpawn, want.stuntSpawn, "stunt spawn");
}

// Every level of every mode comes out exactly as the plain search plans it.
TEST(LevelPlan, TheQuickSearchPlansEveryLevelAsThePlainOneDoes) {
    const city::CityPlan city = city::CityPlan::Build();
    ReferenceDistances plain;
    const LevelPlan want = PlanLevels(city, plain);
    StingyDistances stingy;
    for (const auto& [name, got] : {std::pair{"the quick search", PlanLevels(city)}, std::pair{"a stingy one", PlanLevels(city, stingy)}}) {
        SCOPED_TRACE(name);
        ExpectSamePlan(got, want);
    }
}


}  // namespace
}  // namespace cabbie::levels
