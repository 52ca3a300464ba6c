// The rival taxi of a Job level against the player's: who reaches a pick point first takes its
// passenger, once; the rival's messages and counter; the third passenger lost fails the level;
// a rival whose passenger never comes drives on after the boarding window.
#include "tests/game/level/LevelFixture.h"

#include "game/level/AiCarsManager.h"
#include "game/store/PlayerPrefManager.h"

namespace cabbie {
namespace {

using P = PlayerPrefManager;

// Adds a rival car and job levels to the fixture's scene. Both cars are placed by hand, so a test
// decides who enters the pick point first and when.
class RivalTaxi : public testkit::LevelTest {
protected:
    // The centre of the fixture's pick point, whose trigger reaches 2 m to each side.
    static constexpr Vector3 kPick{0.0f, 0.05f, 30.0f};
    static constexpr Vector3 kAway{40.0f, 0.05f, 0.0f};

    Ref<GameObject> rival;
    Ref<GameObject> hireLight;
    // JobMission copies this when the level is built, so a test that wants another place must set
    // it before BuildJobLevel.
    Vector3 passengerAt{-3.0f, 0.0f, 30.0f};

    void SetUp() override {
        P::SetMode(1);
        P::SetLevel(GameManager::kCareerLevels);
        Prefs::SetInt(PrefKeys::MapTutorial, 1);  // seen: no tutorial freezes the race
    }

    // The Job level with its three jobs (each the fixture's mission) and a box-shaped rival
    // parked away from the pick point.
    void BuildJobLevel() {
        // Has to come first because it creates `gm`. The level starts only with the next frame, so
        // the jobs, panels and rival added below are in place by then.
        BuildLevel();
        for (int level = 0; level < GameManager::kCareerLevels; ++level)
            gm->jobLevels.push_back({JobMission(), JobMission(), JobMission()});
        gm->AiMessagePanel = testkit::HiddenPanel("AiMessagePanel", nullptr);
        gm->aiFirstMessage = testkit::HiddenPanel("RivalFirst", &gm->AiMessagePanel->transform());
        gm->aiSecondMessage = testkit::HiddenPanel("RivalSecond", &gm->AiMessagePanel->transform());

        GameObject& car = GameObject::Create("Rival");
        car.setTag("AiTaxi");
        hireLight = GameObject::Create("HireLight", &car.transform());
        car.AddComponent<BoxCollider>(Vector3(1.8f, 1.4f, 4.2f), Vector3(0, 0.7f, 0));
        car.AddComponent<Rigidbody>().setMass(1200.0f);
        GameObject& seat = GameObject::Create("AiPassengerTarget", &car.transform());
        seat.setTag("AiPassengerTarget");
        seat.transform().setLocalPosition({1.4f, 0.0f, 0.0f});
        // A separate trigger at the seat's offset, carrying the car's own tag; the seat itself has
        // no collider and only marks a place.
        GameObject& door = GameObject::Create("BoardingVolume", &car.transform());
        door.setTag("AiTaxi");
        door.transform().setLocalPosition({1.4f, 0.0f, 0.0f});
        door.AddComponent<BoxCollider>(Vector3(1.0f, 2.0f, 1.0f), Vector3(0, 1.0f, 0)).setIsTrigger(true);
        car.AddComponent<AiCarsManager>();
        car.transform().setPosition(kAway);
        rival = car;
    }

    Template JobMission() {
        // This local template hides the member of the same name, which is why the lambda reaches
        // the new passenger through `this->mission`. The wrapped build refills that member, so it
        // describes the job built last.
        Template mission = CareerMission();
        const Vector3 at = passengerAt;
        return {"Job", [this, mission, at](GameObject& content) {
                    mission.build(content);
                    if (GameObject* passenger = this->mission.passenger.get()) passenger->transform().setPosition(at);
                }};
    }

    void TakeJob() {
        // At most 2000 frames of 0.02 s, or 40 s of game time, are allowed for the call to ring.
        for (int i = 0; i < 2000 && !Shown(gm->startMessageAndCallPanel); ++i) world.Frame(kFrame);
        ASSERT_TRUE(Shown(gm->startMessageAndCallPanel)) << "the call never rang";
        gm->JobAssigningLevelsManager();
        Run(0.1);
        // An earlier job's pick point is gone once the rival took it, so a live one here shows
        // that new content was built.
        ASSERT_TRUE(mission.pickPoint);
    }

    Rigidbody& RivalBody() { return *rival->GetComponent<Rigidbody>(); }
    // Setting the position alone triggers nothing; the 0.1 s, five frames, give the physics time
    // to report the overlap.
    void RivalTo(Vector3 at) {
        rival->transform().setPosition(at);
        Run(0.1);
    }
};

TEST_F(RivalTaxi, ReachingThePickPointFirstTakesThePassengerAndTheThirdFailsTheLevel) {
    BuildJobLevel();
    TakeJob();
    RivalTo(kPick);
    EXPECT_EQ(PlayerManager::AiPickPointCounter, 1);
    EXPECT_FALSE(mission.pickPoint) << "the rival's pick point is gone";
    EXPECT_TRUE(Shown(gm->AiMessagePanel));
    EXPECT_TRUE(Shown(gm->aiFirstMessage));
    EXPECT_FALSE(Shown(gm->aiSecondMessage));
    EXPECT_FALSE(GameManager::isCallPicked) << "the next call can come";
    EXPECT_TRUE(RivalBody().isKinematic()) << "stopped to board";
    EXPECT_TRUE(AiCarsManager::AnimPlayForAiTaxi);
    EXPECT_FALSE(hireLight->activeSelf()) << "the hire light is out";
    EXPECT_FALSE(PlayerManager::playerReached);

    // The passenger walks to the rival, which drives on.
    Run(3.0);
    // The passenger starts at x = -3 and the rival's seat is at x = 1.4. That is 4.4 m at 5 m/s,
    // or about 0.9 s, well within the 3 s just run.
    EXPECT_FALSE(AiCarsManager::AnimPlayForAiTaxi);
    EXPECT_FALSE(RivalBody().isKinematic());
    EXPECT_FALSE(mission.passenger) << "the passenger boarded the rival";
    // The player arriving late finds nothing to pick up.
    DriveTo(kPick);
    EXPECT_FALSE(PlayerManager::playerReached);
    // The taxi must leave the stop, or it would already stand in the next job's pick point and
    // take that passenger.
    DriveTo({-20.0f, 0.05f, 0.0f});

    // The rival leaves for the same reason: the next pick point must exist before the rival enters
    // it.
    RivalTo(kAway);
    TakeJob();
    RivalTo(kPick);
    EXPECT_EQ(PlayerManager::AiPickPointCounter, 2);
    EXPECT_FALSE(Shown(gm->aiFirstMessage));
    EXPECT_TRUE(Shown(gm->aiSecondMessage));
    EXPECT_FALSE(gm->levelEnded());

    // Lets the second boarding finish before the rival is moved away.
    Run(3.2);
    RivalTo(kAway);
    TakeJob();
    RivalTo(kPick);
    EXPECT_EQ(PlayerManager::AiPickPointCounter, 3);
    Run(0.5);
    EXPECT_TRUE(gm->levelEnded());
    EXPECT_TRUE(Shown(gm->resultPanels().levelFailedPanel));
}

TEST_F(RivalTaxi, ThePlayerFirstKeepsThePassengerAndTheRivalLateChangesNothing) {
    BuildJobLevel();
    TakeJob();
    DriveTo(kPick);
    EXPECT_TRUE(PlayerManager::playerReached);
    // The rival is 1.8 m wide, so at x = 2.6 its near side is at 1.7, inside the trigger's edge at
    // 2.0, yet 0.8 m clear of the player's taxi, which ends at 0.9.
    RivalTo(kPick + Vector3(2.6f, 0.0f, 0.0f));  // beside the boarding taxi, inside the stop
    EXPECT_EQ(PlayerManager::AiPickPointCounter, 0);
    EXPECT_FALSE(RivalBody().isKinematic());
    EXPECT_FALSE(AiCarsManager::AnimPlayForAiTaxi);
    EXPECT_FALSE(Shown(gm->AiMessagePanel));
    // The call stays taken because the job is still the player's; losing the passenger would have
    // cleared it.
    EXPECT_TRUE(GameManager::isCallPicked);
    Run(3.0);
    EXPECT_FALSE(mission.passenger) << "the passenger boarded the player's taxi";
    EXPECT_TRUE(Taxi().transform().Find("PassengerTarget/Seated")->gameObject().activeSelf());
}

TEST_F(RivalTaxi, BothArrivingInTheSameStepMeansOneTaxiTakesThePassenger) {
    BuildJobLevel();
    TakeJob();
    // Both cars are moved before any frame runs, so they enter together. At x = -1 and x = 1 their
    // sides are 0.2 m apart, and both overlap the trigger.
    Taxi().transform().setPosition(kPick + Vector3(-1.0f, 0.0f, 0.0f));
    rival->transform().setPosition(kPick + Vector3(1.0f, 0.0f, 0.0f));
    Run(0.1);
    // A sum of 0 would mean nobody took the passenger and 2 that both did. Which car wins is left
    // open, and the checks below follow whichever it was.
    const int takers = (PlayerManager::playerReached ? 1 : 0) + PlayerManager::AiPickPointCounter;
    EXPECT_EQ(takers, 1) << "player " << PlayerManager::playerReached << ", rival " << PlayerManager::AiPickPointCounter;
    EXPECT_EQ(RivalBody().isKinematic(), PlayerManager::AiPickPointCounter == 1);
    EXPECT_EQ(GameManager::isControls, PlayerManager::playerReached) << "only the taker is held for boarding";
}

TEST_F(RivalTaxi, ARivalWhosePassengerNeverComesDrivesOnAfterTheBoardingWindow) {
    // About 60 m at 5 m/s is a walk of some 12 s.
    passengerAt = {-60.0f, 0.0f, 30.0f};  // too far to walk over in time
    BuildJobLevel();
    TakeJob();
    RivalTo(kPick);
    ASSERT_EQ(PlayerManager::AiPickPointCounter, 1);
    // RivalTo already ran 0.1 s, so this stops about 0.4 s short of the window's end, and the 0.6
    // s below ends about 0.2 s past it.
    Run(AiCarsManager::kBoardingSeconds - 0.5);
    EXPECT_TRUE(RivalBody().isKinematic());
    Run(0.6);
    EXPECT_TRUE(mission.passenger) << "still on its way";
    EXPECT_FALSE(RivalBody().isKinematic()) << "released after the boarding window";
}

TEST_F(RivalTaxi, ALevelStartsWithTheRivalFlagsDown) {
    // Left over from a Job level quit while its rival was boarding.
    AiCarsManager::AnimPlayForAiTaxi = true;
    // These flags are static and outlive any one world, so the start of a level has to clear them.
    // They are raised before BuildLevel for that reason.
    AiCarsManager::isPassengerPicked = true;
    P::SetMode(0);
    P::SetLevel(0);
    BuildLevel();
    Run(0.1);
    EXPECT_FALSE(AiCarsManager::AnimPlayForAiTaxi);
    EXPECT_FALSE(AiCarsManager::isPassengerPicked);
    // Plays a Career pickup to the end, since a rival flag still up could send the passenger to
    // the wrong car.
    AcceptCall();
    DriveTo(kPick);
    Run(3.0);
    EXPECT_FALSE(mission.passenger) << "the Career passenger walked to the player's taxi";
}

}  // namespace
}  // namespace cabbie
