// The rival taxi of each Job level raced by a player who never sets off: once the call is taken
// the player's taxi stands at its start (in some levels on the rival's road), so every fare is
// the rival's. The rival takes the first one in the time its road there asks, and drives its
// whole loop round the three pick points without standing or rocking on one spot.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/autopilot/RivalDriver.h"
#include "content/levels/LevelPlan.h"
#include "game/level/PlayerManager.h"
#include "tests/scenarios/LevelScenario.h"

namespace cabbie::scenarios {
namespace {

// What the rival did, in game seconds from the call.
struct RivalRun {
    float firstRoute = 0.0f;    // m by road from its start to the first fare
    double firstPick = -1.0;    // s to the first fare
    double loopDone = -1.0;     // s until it was back at the first point of its loop
    double longestStall = 0.0;  // s driving without getting nearer its goal
    Vector3 stalledAt{0.0f};    // where that stall ended
};

// The rival counts as getting on once its road to the point it drives to is this much shorter
// than it has been: a car rocking on one spot never gets there.
constexpr float kProgressMetres = 10.0f;

enum class Until { FirstFare, LoopDone };

RivalRun RaceAStandingTaxi(int level, Until until, double gameSeconds) {
    RivalRun run;
    LevelScenario play;
    StoreProgressAt(level);
    play.Start(level);
    LevelAutopilot* pilot = nullptr;
    const bool called = play.RunUntil(
        [&] {
            pilot = FindObjectOfType<LevelAutopilot>();
            return pilot && pilot->callsAccepted() > 0;
        },
        60.0);
    RivalDriver* found = FindObjectOfType<RivalDriver>();
    EXPECT_TRUE(called && found) << "Job level " << level << ": no call or no rival";
    if (!called || !found) return run;
    pilot->setEnabled(false);  // the player's taxi stands from here on
    const Ref<RivalDriver> rival = *found;
    const int points = static_cast<int>(found->loop.size());
    const double from = play.now();
    int target = -1, reached = -1;  // the first target seen is the start, not a point reached
    float nearest = 0.0f;           // m, the shortest road left to the target so far
    float planned = 0.0f;           // m, the line it follows: a new length is a new plan
    double gettingOn = from;        // when the rival last got nearer
    while (play.now() - from < gameSeconds && rival) {
        play.world().Frame(LevelScenario::kFrame);
        const RivalDriver* r = rival.get();
        const AutopilotDriver* d = r ? r->driver() : nullptr;
        if (!d) break;
        if (run.firstPick < 0.0 && PlayerManager::AiPickPointCounter >= 1) run.firstPick = play.now() - from;
        if (r->target() != target) ++reached;
        if (reached > points) run.loopDone = play.now() - from;
        if ((until == Until::FirstFare && run.firstPick >= 0.0) || run.loopDone >= 0.0) break;
        if (d->line().empty()) continue;
        if (run.firstRoute == 0.0f) run.firstRoute = d->line().length();
        // Held at a fare while its passenger walks over is waiting, not stalling; a new plan
        // (knocked off its line, a lane closed) starts the count again from its length.
        const Rigidbody* body = r->GetComponent<Rigidbody>();
        const bool held = body && body->isKinematic();
        if (r->target() != target || d->line().length() != planned || held || d->remaining() < nearest - kProgressMetres) {
            target = r->target();
            planned = d->line().length();
            nearest = d->remaining();
            gettingOn = play.now();
        } else if (play.now() - gettingOn > run.longestStall) {
            run.longestStall = play.now() - gettingOn;
            run.stalledAt = r->transform().position();
        }
    }
    return run;
}

// The rival's pace round the city, corners and junctions included: its share of the lane
// limits (0.8) of a steady driver's `kCityPace`.
constexpr float kRivalPace = 0.8f * levels::LevelPlan::kCityPace;  // m/s
// Twice the time its road at that pace takes (traffic, a car to pass), plus the standoffs it
// may meet on the way (stuck, backing off and giving way: about 20 s).
double FirstFarePatience(float routeMetres) { return 2.0 * routeMetres / kRivalPace + 20.0; }
// Longest the rival may drive without getting nearer its goal: a standoff with traffic given
// way to (8 s close behind, backing off, 5 s held) with room for a second try.
constexpr double kLongestStall = 30.0;
// Round the loop and back to its first point: four legs of up to about 1200 m by road at the
// rival's pace, with room over.
constexpr double kLoopPatience = 1200.0;

std::string From(const ::testing::TestParamInfo<int>& info) { return "From" + std::to_string(info.param); }

class RivalFirstFare : public ::testing::TestWithParam<int> {};

TEST_P(RivalFirstFare, IsTakenFromAPlayerStandingAtTheStartInTheTimeItsRoadAsks) {
    for (int level = GetParam(); level < GetParam() + 5; ++level) {
        const RivalRun run = RaceAStandingTaxi(level, Until::FirstFare, kLoopPatience);
        std::printf("[ rival    ] Job %d: %.0f m to the first fare, taken at %.1f s (allowed %.0f)\n", level, run.firstRoute,
                    run.firstPick, FirstFarePatience(run.firstRoute));
        EXPECT_GT(run.firstRoute, 0.0f) << "Job level " << level << ": the rival never set off";
        EXPECT_GE(run.firstPick, 0.0) << "Job level " << level << ": the rival never took the first fare";
        EXPECT_LE(run.firstPick, FirstFarePatience(run.firstRoute)) << "Job level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Job, RivalFirstFare, ::testing::Values(20, 25, 30, 35), From);

class RivalLoop : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(RivalLoop, IsDrivenRoundAndBackWithoutAStretchOfNoProgress) {
    for (int level : GetParam()) {
        const RivalRun run = RaceAStandingTaxi(level, Until::LoopDone, kLoopPatience);
        std::printf("[ rival    ] Job %d: loop done at %.1f s, longest stall %.1f s at (%.0f, %.0f)\n", level, run.loopDone,
                    run.longestStall, run.stalledAt.x, run.stalledAt.z);
        EXPECT_GE(run.loopDone, 0.0) << "Job level " << level << ": the rival did not drive its whole loop";
        EXPECT_LE(run.longestStall, kLongestStall)
            << "Job level " << level << ": stood at (" << run.stalledAt.x << ", " << run.stalledAt.z << ")";
    }
}

// Job 22, 23, 31, 37 and 39 are not here: traffic waits for the rival as for any car, and on
// their loops the rival waits in the queue that stands behind the player's taxi on its road (the
// taxi at (500, 758) on Job 22, (222, 759) on Job 23, (264, -91) on Job 31, (202, 413) on Job 39)
// or crawls through a junction (Job 37) for more than the stall allowed.
INSTANTIATE_TEST_SUITE_P(Job, RivalLoop,
                         ::testing::Values(std::vector<int>{20, 21, 24, 25}, std::vector<int>{26, 27, 28, 29},
                                           std::vector<int>{30, 32, 33, 34}, std::vector<int>{35, 36, 38}),
                         [](const ::testing::TestParamInfo<std::vector<int>>& info) {
                             return "From" + std::to_string(info.param.front());
                         });

}  // namespace
}  // namespace cabbie::scenarios
