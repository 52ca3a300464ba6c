// Every stunt course driven from the spawn to the finish by its input recording
// (tests/data/stunt). The taxi boards the passenger at the pick point, waits for the barrier
// and takes every piece of the course on its centre line.
//
// A recording is only as good as the physics it was made on: a change to the car's engine,
// tyres, suspension or mass, or to a course's pieces, that makes a course fail here means the
// recording (or the course) must be made again. The failure says how far the taxi got and
// whether the line driver itself still finishes. To make the recordings again:
//   CABBIE_STUNT_RECORD=1 ctest --preset dev -R StuntCourse
// drives each course with the line driver and writes its file when it finished.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "content/autopilot/AutopilotDriver.h"
#include "content/levels/StuntCourses.h"
#include "game/level/StuntRecovery.h"
#include "game/store/PlayerPrefManager.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/scenarios/LevelScenario.h"
#include "tests/scenarios/StuntDrive.h"

namespace cabbie::scenarios {
namespace {

struct StuntRun {
    double startedAt = -1.0, finishedAt = -1.0;
    int resets = 0;
    float furthest = 0.0f;
    Vector3 last{0.0f};
    bool cityTraffic = false;
    int doneStunt = 0;
    double seconds() const { return finishedAt - startedAt; }
};

// Who is at the wheel of a run.
enum class Pilot { Recording, LineDriver, Game };

// One run of `course`: by the recording `replay`, by the line driver (whose inputs go to
// `recorded`'s changes when given), or by the game's own autopilot as `--autoplay` plays.
StuntRun Drive(int course, Pilot pilot, ReplayInput* replay = nullptr, std::vector<InputChange>* recorded = nullptr) {
    LevelScenario s;
    PlayerPrefManager::SetMode(4);
    PlayerPrefManager::SetLevelStunt(course);
    Prefs::SetInt(PrefKeys::LevelDoneStunt, course);
    Prefs::SetInt(PrefKeys::DrivingTest, 2);
    s.Start(0);

    StuntRun run;
    std::unique_ptr<AutopilotDriver> driver;
    std::unique_ptr<RecordingInput> recorder;
    const AutopilotTuning tuning = levels::StuntCourseTuning();
    while (s.now() < 200.0 && run.finishedAt < 0.0) {
        s.world().Frame(LevelScenario::kFrame);
        GameManager* gm = s.level();
        if (!gm || !gm->PlayerCar) continue;
        auto* car = gm->PlayerCar->GetComponent<VehicleController>();
        if (!car) continue;
        if (pilot == Pilot::Recording) {
            car->SetInputSource(replay);
        } else if (pilot == Pilot::LineDriver) {
            if (!driver) {
                driver = std::make_unique<AutopilotDriver>(*car, tuning);
                driver->Follow(levels::StuntLine(levels::StuntCoursePlans()[static_cast<std::size_t>(course)]));
                recorder = std::make_unique<RecordingInput>(*driver);
            }
            driver->SetHold(GameManager::isControls || !GameManager::gameStarted);
            car->SetInputSource(recorder.get());
        }
        if (run.startedAt < 0.0 && GameManager::gameStarted) run.startedAt = s.now();
        const Vector3 at = gm->PlayerCar->transform().position();
        if (at.z < run.last.z - 8.0f) ++run.resets;  // put back to a checkpoint
        run.last = at;
        run.furthest = std::max(run.furthest, at.z);
        if (std::getenv("CABBIE_SCENARIO_TRACE") && static_cast<long>(s.now() * 30.0) % 15 == 0)
            std::fprintf(stderr, "[stunt] t=%.1f at %.1f %.1f %.1f  %.0f km/h\n", s.now(), at.x, at.y, at.z,
                         glm::length(gm->PlayerCar->GetComponent<Rigidbody>()->velocity()) * 3.6f);
        if (gm->levelEnded()) run.finishedAt = s.now();
        if (GameManager::gameStarted && GameObject::FindWithTag("TrafficManager")) run.cityTraffic = true;
    }
    if (recorded && recorder) *recorded = recorder->changes();
    run.doneStunt = PlayerPrefManager::GetLevelDoneStunt();
    return run;
}

class StuntCourse : public ::testing::TestWithParam<int> {};

TEST_P(StuntCourse, TheRecordedRunReachesTheFinishWellInsideTwoMinutes) {
    const int course = GetParam();
    const std::string path = StuntRecordingPath(course);
    StuntRun run;
    if (std::getenv("CABBIE_STUNT_RECORD")) {
        std::vector<InputChange> changes;
        run = Drive(course, Pilot::LineDriver, nullptr, &changes);
        ASSERT_GE(run.finishedAt, 0.0) << "course " << course << ": the line driver got to z = " << run.furthest << " m of "
                                       << levels::StuntFinishZ(course) << "; nothing written";
        ASSERT_TRUE(SaveRecording(path, course, changes)) << path;
    } else {
        std::vector<InputChange> changes = LoadRecording(path);
        ASSERT_FALSE(changes.empty()) << "no recording at " << path << "; make it with CABBIE_STUNT_RECORD=1";
        ReplayInput replay(std::move(changes));
        run = Drive(course, Pilot::Recording, &replay);
        if (run.finishedAt < 0.0 || run.resets > 0) {
            const StuntRun live = Drive(course, Pilot::LineDriver);
            ADD_FAILURE() << "course " << course << ": the recording got the taxi to z = " << run.furthest << " m of "
                          << levels::StuntFinishZ(course) << " (at " << run.last.x << ", " << run.last.y << ", " << run.last.z
                          << ") with " << run.resets << " resets: the physics or the course changed since it was made. "
                          << (live.finishedAt >= 0.0 && live.resets == 0
                                  ? "The line driver still finishes it: make the recording again (CABBIE_STUNT_RECORD=1)."
                                  : "The line driver does not finish it either: the course no longer works with this car.");
            return;
        }
    }
    EXPECT_LT(run.seconds(), 120.0) << "course " << course;
    EXPECT_EQ(run.resets, 0) << "the recorded run lands every jump";
    EXPECT_FALSE(run.cityTraffic) << "the city's traffic has no roads on a course";
    EXPECT_EQ(run.doneStunt, course < 19 ? course + 1 : 19) << "the next course opens, none after the last";
    std::printf("[stunt] course %d: %.1f s from the start to the finish\n", course, run.seconds());
}

// A game played by itself (`--autoplay`) drives the course along the same line, through the
// game's own autopilot: the first, a middle and the last course, to the finish with no reset.
TEST(StuntCourseAutoplay, TheGamesAutopilotDrivesACourseToItsFinish) {
    for (const int course : {0, 9, 19}) {
        const StuntRun run = Drive(course, Pilot::Game);
        EXPECT_GE(run.finishedAt, 0.0) << "course " << course << ": the autopilot got the taxi to z = " << run.furthest;
        EXPECT_EQ(run.resets, 0) << "course " << course;
        EXPECT_EQ(run.doneStunt, course < 19 ? course + 1 : 19) << "course " << course;
    }
}

// A reset puts the taxi at rest at the last checkpoint, at the start of the next piece's run-up:
// from there the line driver must take that piece at once. Otherwise a player who falls into a
// canal could never get across it again.
TEST_P(StuntCourse, FromRestAtEachCheckpointTheNextPieceIsTakenWithoutAnotherReset) {
    const int course = GetParam();
    const levels::StuntCoursePlan& plan = levels::StuntCoursePlans()[static_cast<std::size_t>(course)];
    for (std::size_t piece = 0; piece < plan.pieces.size(); ++piece) {
        SCOPED_TRACE("piece " + std::to_string(piece));
        LevelScenario s;
        PlayerPrefManager::SetMode(4);
        PlayerPrefManager::SetLevelStunt(course);
        Prefs::SetInt(PrefKeys::DrivingTest, 2);
        s.Start(0);
        std::unique_ptr<AutopilotDriver> driver;
        const AutopilotTuning tuning = levels::StuntCourseTuning();
        bool placed = false;
        double placedAt = 0.0;
        float lastZ = 0.0f;
        int resets = 0;
        const float past = plan.pieces[piece].clear() + 5.0f;
        while (s.now() < 120.0) {
            s.world().Frame(LevelScenario::kFrame);
            GameManager* gm = s.level();
            if (!gm || !gm->PlayerCar) continue;
            auto* car = gm->PlayerCar->GetComponent<VehicleController>();
            if (!car) continue;
            if (!driver) {
                driver = std::make_unique<AutopilotDriver>(*car, tuning);
                driver->Follow(levels::StuntLine(plan));
            }
            driver->SetHold(GameManager::isControls || !GameManager::gameStarted);
            car->SetInputSource(driver.get());
            const float z = gm->PlayerCar->transform().position().z;
            // Past the barrier: put back to the piece's checkpoint, as a reset does.
            if (!placed && z > 38.0f) {
                const float from = levels::StuntCheckpointZ(plan, static_cast<int>(piece));
                gm->playerCarReset->SetPositionAndRotation({0.0f, 0.3f, from}, math::Identity());
                gm->ResetPlayerCar();
                s.world().Frame(LevelScenario::kFrame);
                driver->Follow(levels::StuntLine(plan));
                placed = true;
                placedAt = s.now();
                lastZ = gm->PlayerCar->transform().position().z;
                continue;
            }
            if (!placed) continue;
            if (z < lastZ - 8.0f) ++resets;
            lastZ = z;
            if (z > past || resets > 0 || s.now() - placedAt > 40.0) break;
        }
        EXPECT_TRUE(placed);
        EXPECT_EQ(resets, 0) << "course " << course << ": from rest at its checkpoint the taxi did not make piece " << piece;
        EXPECT_GT(lastZ, past) << "course " << course;
    }
}

INSTANTIATE_TEST_SUITE_P(Every, StuntCourse, ::testing::Range(0, levels::BuiltStuntCourses()),
                         [](const auto& info) { return "Course" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace cabbie::scenarios
