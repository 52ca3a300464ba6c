/*
 * Plays out hand-to-hand fights, run-overs and the crowd count in a simulated world and checks hit
 * points, animator states and the spawner's counter. Each test builds a Ring, most place
 * pedestrians ahead of the player, and a frame is run after placing them before they are hit,
 * provoked or run over. Blows arrive by two paths: a test calls HitBox directly to check one hit,
 * or lets frames pass so that the attack clip's event delivers it. The counter in the spawner is
 * shared by all ways a pedestrian can go, so the tests watch that no departure is counted twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/DestroyFarObject.h"
#include "game/openworld/Fight.h"
#include "game/openworld/FightMoves.h"
#include "game/openworld/Health.h"
#include "tests/game/openworld/OpenWorldFixture.h"
#include "tests/game/openworld/VehicleRigFixture.h"

namespace cabbie::openworld {
namespace {

using testing::DrivingWorld;

// Members initialise in the order they are declared: the world comes first because the player is
// built in it, and the animator is looked up last on the figure that Player() has already fitted
// with one. Moving a line above the one it depends on breaks the setup.
struct Ring {
    DrivingWorld w;
    GameObject& player = w.Player({0.0f, 0.0f, 0.0f});
    FightMoves& fists = player.AddComponent<FightMoves>();
    Health& hp = player.AddComponent<Health>();
    Animator& anim = *player.GetComponent<Animator>();
    AiSpawner* spawner = nullptr;

    Ring() {
        GameObject& s = GameObject::Create("AiSpawner");
        spawner = &s.AddComponent<AiSpawner>();
        // With creation off, the counter starts from what the test puts into it, so an exact
        // number can be expected later.
        spawner->createHumans = false;
        spawner->player = player.transform();
        w.world.Frame();
    }
    // A pedestrian standing `ahead` metres in front of the player, facing it.
    GameObject& Pedestrian(float ahead, int hitPoints = 30, bool counted = false) {
        Engine::BuildScope scope(Engine::Current());
        GameObject& p = GameObject::Create("Pedestrian");
        p.setTag(kHumanTag);
        p.setLayer(kHumanLayer);
        // The distance is written as a plain z coordinate, so it is measured from the player only
        // while the player stands at the origin. The half turn points the figure back along -z.
        p.transform().SetPositionAndRotation({0.0f, 0.0f, ahead}, math::Euler(0.0f, 180.0f, 0.0f));
        p.AddComponent<Animator>().SetController(testing::StepAnimator());
        p.AddComponent<Rigidbody>().setIsKinematic(true);
        // The capsule's centre is 0.9 m up, half its 1.8 m height, so its lower end rests on the
        // ground. As a trigger it reports overlaps without pushing bodies away.
        p.AddComponent<CapsuleCollider>(0.3f, 1.8f, CapsuleCollider::Axis::Y, Vector3(0.0f, 0.9f, 0.0f)).setIsTrigger(true);
        auto& health = p.AddComponent<Health>();
        // The maximum stays at 30 whatever the caller passes, so a low argument gives a weakened
        // pedestrian rather than one with a smaller full health.
        health.maxHp = 30;
        health.currentHp = hitPoints;
        p.AddComponent<FightMoves>();
        p.AddComponent<Fight>();
        auto& far = p.AddComponent<DestroyFarObject>();
        far.human = true;
        if (counted) {
            // The flag and the counter are raised together, so that this pedestrian's departure
            // has an entry to give back. Setting one without the other would leave the count off
            // by one.
            far.counted = true;
            ++spawner->currentHumans;
        }
        return p;
    }
};

TEST(PlayerBlows, PunchesComeAtMostEveryHalfSecondAndComboThroughThree) {
    Ring r;
    std::vector<std::string> thrown;
    std::vector<float> at;
    for (int i = 0; i < 2 * 60; ++i) {  // the button held: asked every frame
        // The gate is sampled before the call, since after an accepted punch it no longer tells
        // whether this request was let through.
        const bool allowed = r.fists.allowAttck;
        r.fists.Punch();
        if (allowed) {
            thrown.push_back(r.anim.currentState());
            at.push_back(Time::time());
        }
        r.w.world.Frame();
    }
    // Two seconds at one punch per half second gives starts near 0, 0.5, 1.0 and 1.5 s. A short
    // first gap can let a fifth in at the end, hence the range of four to five.
    ASSERT_GE(thrown.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(thrown.begin(), thrown.begin() + 4),
              (std::vector<std::string>{"Punch1", "Punch2", "Punch3", "Punch1"}));
    // The half-second beat runs from the figure's start, so the first gap may be a frame short.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 0.5f - testkit::TestWorld::kFrame - 1e-3f);
    EXPECT_LE(thrown.size(), 5u);
}

TEST(PlayerBlows, KicksComboThroughTwoAndAPauseStartsAgain) {
    Ring r;
    std::vector<std::string> thrown;
    // Waits frame by frame until an attack is allowed and kicks at once, which keeps the gap
    // between neighbouring kicks short enough to continue the combo.
    const auto kick = [&] {
        while (!r.fists.allowAttck) r.w.world.Frame();
        r.fists.Kick();
        thrown.push_back(r.anim.currentState());
    };
    kick();
    kick();
    kick();
    // The third kick was already Kick1, so without the pause the next would be Kick2. Seeing Kick1
    // again shows that the combo was reset and did not merely wrap round.
    r.w.world.Run(1.0);  // longer than the combo window
    kick();
    kick();
    EXPECT_EQ(thrown, (std::vector<std::string>{"Kick1", "Kick2", "Kick1", "Kick1", "Kick2"}));
}

// HitBox is called directly, with no punch animation running, so the result depends on the
// position set by hand. Positions 1 and 3 share a reaction.
TEST(PlayerBlows, AHitProvokesThePedestrianTakesFivePointsAndPlaysItsReaction) {
    const struct {
        int move;  // the combo position thrown: 1, 2 or 3
        const char* reaction;
    } cases[] = {{1, "Enemy1_Hit1"}, {2, "Enemy1_Hit2"}, {3, "Enemy1_Hit1"}};
    for (const auto& c : cases) {
        // A new ring for each case starts the victim at 30 again, so one blow must leave 25 and no
        // reaction is left over from the case before.
        Ring r;
        GameObject& victim = r.Pedestrian(0.7f);
        r.w.world.Frame();
        r.fists.p = c.move;
        r.fists.HitBox();
        EXPECT_EQ(victim.GetComponent<Health>()->currentHp, 25) << c.move;
        EXPECT_EQ(victim.GetComponent<Animator>()->currentState(), c.reaction);
        EXPECT_TRUE(victim.GetComponent<Fight>()->fight);
    }
}

// The same blow that lands at 0.7 m is thrown at 3 m. A miss must neither hurt nor provoke.
TEST(PlayerBlows, OutOfReachNothingIsHit) {
    Ring r;
    GameObject& victim = r.Pedestrian(3.0f);
    r.w.world.Frame();
    r.fists.p = 1;
    r.fists.HitBox();
    EXPECT_EQ(victim.GetComponent<Health>()->currentHp, 30);
    EXPECT_FALSE(victim.GetComponent<Fight>()->fight);
}

TEST(Healing, BringingAPedestrianExactlyToNothingHealsTheBy20NeverPastTheMost) {
    // One blow takes 5. From 5 the pedestrian lands on exactly 0 and the player gains 20: 50
    // becomes 70, while 90 would reach 110 and is held at 100. From 3 it falls to -2, passing
    // zero, so the player stays at 50.
    const struct {
        int pedestrianHp, playerHp, healed;
    } cases[] = {{5, 50, 70}, {5, 90, 100}, {3, 50, 50}};
    for (const auto& c : cases) {
        Ring r;
        r.hp.currentHp = c.playerHp;
        GameObject& victim = r.Pedestrian(0.7f, c.pedestrianHp);
        r.w.world.Frame();
        r.fists.p = 1;
        r.fists.HitBox();
        EXPECT_EQ(r.hp.currentHp, c.healed) << c.pedestrianHp << " " << c.playerHp;
        // Holds for the third case as well: -2 counts as dead even though it earned no healing.
        EXPECT_TRUE(victim.GetComponent<Health>()->Dead());
        EXPECT_EQ(victim.GetComponent<Animator>()->currentState(), "Enemy1_Death");
    }
}

TEST(PedestrianFight, AProvokedPedestrianChasesAttacksEveryOneAndAHalfSecondsAndHurts) {
    Ring r;
    GameObject& enemy = r.Pedestrian(4.0f);
    r.w.world.Frame();
    // Provokes the pedestrian without a blow, so its hit points stay full and the timing below
    // starts from a clean chase.
    enemy.GetComponent<Fight>()->ReadyForFight();
    const float start = Time::time();
    float reached = -1.0f, firstBlow = -1.0f;
    std::vector<float> blows;
    int last = r.hp.currentHp;
    // Three blows need about 0.9 + 1.5 + 1.5 = 3.9 s after arrival, which leaves roughly two of
    // the six seconds for the walk.
    for (int i = 0; i < 6 * 60; ++i) {
        r.w.world.Frame();
        if (reached < 0.0f && enemy.GetComponent<Fight>()->targetClose) reached = Time::time();
        // Blows are found by comparing hit points from frame to frame. Two landing in the same
        // frame would show as a loss of 6 and fail the check for 3.
        if (r.hp.currentHp != last) {
            blows.push_back(Time::time());
            EXPECT_EQ(last - r.hp.currentHp, 3);
            last = r.hp.currentHp;
        }
    }
    // Also catches a pedestrian that never arrives, because the time then stays at -1. The size
    // check after it must come before blows[0] is read.
    ASSERT_GT(reached, start);
    ASSERT_GE(blows.size(), 3u);
    firstBlow = blows[0];
    // The first attack starts half a second after arriving; its blow lands 0.4 s into it.
    EXPECT_NEAR(firstBlow - reached, 0.5f + 0.4f, 0.1f);
    EXPECT_NEAR(blows[1] - blows[0], 1.5f, 0.05f);
    EXPECT_LT(math::Distance(enemy.transform().position(), r.player.transform().position()), 1.0f);
}

TEST(PedestrianFight, StopsWhenThePlayerIsDownAndADeadPlayerStillLosesPoints) {
    Ring r;
    GameObject& enemy = r.Pedestrian(0.7f);
    r.w.world.Frame();
    auto& fight = *enemy.GetComponent<Fight>();
    fight.ReadyForFight();
    // The player goes down after the fight has begun, so the next frame has to end a running fight
    // and bring the walk to a halt.
    r.hp.currentHp = 0;
    r.w.world.Frame();
    EXPECT_FALSE(fight.fight);
    EXPECT_FLOAT_EQ(enemy.GetComponent<Animator>()->GetFloat("Forward"), 0.0f);
    auto& moves = *enemy.GetComponent<FightMoves>();
    moves.p = 1;
    // Puts the player in a known state first, so a hit reaction would be visible as a change. The
    // blow still subtracts 3 from 0, as points have no floor at zero.
    r.anim.Play("Grounded");
    moves.HitBox();
    EXPECT_EQ(r.hp.currentHp, -3);
    EXPECT_NE(r.anim.currentState(), "player_hit1");  // no hit reaction from the dead
}

// The limit is strict: 20.0 leaves the pedestrian standing and the count at 1, 20.5 takes it to 0.
TEST(RunOver, AVehicleFasterThan20KmHKnocksAPedestrianDownOnceAndOnlyOnce) {
    for (float speed : {20.0f, 20.5f}) {
        Ring r;
        GameObject& walker = r.Pedestrian(5.0f, 30, true);
        r.w.world.Frame();
        auto& fight = *walker.GetComponent<Fight>();
        fight.RunOver(speed);
        EXPECT_EQ(fight.dead, speed > 20.0f) << speed;
        EXPECT_EQ(r.spawner->currentHumans, speed > 20.0f ? 0 : 1);
        // In the 20.0 pass this call is the one that knocks the pedestrian down; in the 20.5 pass
        // it is a repeat. Both must end at 0, where a second deduction would give -1.
        fight.RunOver(60.0f);  // again, on the dead: nothing more
        EXPECT_EQ(r.spawner->currentHumans, 0);
        // Long enough for the body to be removed. Its removal must not lower the count a second
        // time.
        r.w.world.Run(3.1);
        EXPECT_EQ(static_cast<int>(FindObjectsOfType<Fight>().size()), 0);
        EXPECT_EQ(r.spawner->currentHumans, 0);
    }
}

TEST(RunOver, ABikeAndACarBodyOnAChildColliderCountByTheirRootsSpeed) {
    for (bool bike : {false, true}) {
        Ring r;
        GameObject& walker = r.Pedestrian(12.0f);
        r.w.world.Frame();
        Rigidbody* body = nullptr;
        if (bike) {
            BikeControl& b = testing::TestBike({0.0f, 0.0f, 4.0f});
            b.GetComponent<AIVehicle>()->vehicleStatus = VehicleStatus::Player;
            b.driving = true;
            body = b.GetComponent<Rigidbody>();
        } else {
            VehicleControl& car = testing::TestCar({0.0f, 0.0f, 4.0f});
            car.GetComponent<AIVehicle>()->vehicleStatus = VehicleStatus::Player;
            body = car.GetComponent<Rigidbody>();
        }
        r.player.transform().setPosition({20.0f, 0.0f, 0.0f});  // out of the way
        // Lets the vehicle settle on its wheels before it is pushed. At 40 km/h, about 11.1 m/s,
        // the 8 m to the pedestrian take under a second of the 1.5 s that follow.
        r.w.world.Run(0.3);
        body->setVelocity({0.0f, 0.0f, 40.0f / 3.6f});  // rolling at 40 km/h, no throttle
        r.w.world.Run(1.5);
        EXPECT_TRUE(walker.GetComponent<Fight>()->dead) << (bike ? "bike" : "car");
    }
}

TEST(Crowd, TheCountStaysExactThroughBlowsRunOversAndRemovals) {
    Ring r;
    std::vector<GameObject*> crowd;
    // They stand at 8, 11, 14 and 17 m with 5 points each, so a single Damage(5) kills.
    for (int i = 0; i < 4; ++i) crowd.push_back(&r.Pedestrian(8.0f + 3.0f * static_cast<float>(i), 5, true));
    r.w.world.Frame();
    ASSERT_EQ(r.spawner->currentHumans, 4);
    crowd[0]->GetComponent<Health>()->Damage(5);  // beaten
    r.w.world.Frame();
    EXPECT_EQ(r.spawner->currentHumans, 3);
    crowd[1]->GetComponent<Fight>()->RunOver(50.0f);  // run over
    // A second cause of death for the same pedestrian: the count must go from 3 to 2, not to 1.
    crowd[1]->GetComponent<Health>()->Damage(5);      // and hit as it falls
    r.w.world.Frame();
    EXPECT_EQ(r.spawner->currentHumans, 2);
    r.w.world.Run(9.0);  // both bodies gone
    EXPECT_EQ(r.spawner->currentHumans, 2);
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<Fight>().size()), 2);
    // Removing a living pedestrian outright gives its place back too, taking the count from 2 to
    // 1.
    Destroy(*crowd[2]);
    r.w.world.Frame();
    EXPECT_EQ(r.spawner->currentHumans, 1);
}

}  // namespace
}  // namespace cabbie::openworld
