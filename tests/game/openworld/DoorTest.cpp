#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/PassengerController.h"
#include "game/openworld/CarDoorManager.h"
#include "game/openworld/CarFrontDoorManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

float Swing(const GameObject& door) { return math::Angle(door.transform().localRotation() * math::kForward, math::kForward); }

template <class Door>
struct DoorRig {
    GameObject& pivot = GameObject::Create("Door");
    Door& door = pivot.AddComponent<Door>();
};

// As the taxi runs them: at a pick point the door is shown with the flag raised and hidden 5 s
// later; at the drop point it is shown with the flag lowered and hidden 3.3 s later.
template <class Door>
void PickUp(testkit::TestWorld& w, DoorRig<Door>& rig) {
    PassengerController::activateCarDoor = true;
    rig.pivot.SetActive(true);
    w.Run(0.8);
    EXPECT_NEAR(Swing(rig.pivot), 0.0f, 1e-3f);  // nothing before 0.9 s
    w.Run(1.2);
    EXPECT_GT(Swing(rig.pivot), 45.0f);  // opened through the following second
    w.Run(3.0);
    EXPECT_EQ(rig.door.counter, 1);      // the first closing step ran at 3.65 s: a passenger is aboard
    EXPECT_LT(Swing(rig.pivot), 45.0f);
    rig.pivot.SetActive(false);
    PassengerController::activateCarDoor = false;
}

TEST(TaxiDoors, PassengerDoorSwingsAtThePickPointAndAgainAtTheDrop) {
    testkit::TestWorld w;
    DoorRig<CarDoorManager> rig;
    PickUp(w, rig);
    w.Run(10.0);  // the ride
    rig.pivot.SetActive(true);
    w.Run(0.9);
    EXPECT_GT(Swing(rig.pivot), 45.0f);  // opens at once
    w.Run(2.4);
    EXPECT_EQ(rig.door.counter, 0);      // closed again from 2.25 s: nobody aboard
    EXPECT_LT(Swing(rig.pivot), 45.0f);
    rig.pivot.SetActive(false);
}

TEST(TaxiDoors, FrontDoorStaysClosedAtDropPoints) {
    testkit::TestWorld w;
    DoorRig<CarFrontDoorManager> rig;
    PickUp(w, rig);
    const float closed = Swing(rig.pivot);
    rig.pivot.SetActive(true);
    w.Run(3.0);
    EXPECT_NEAR(Swing(rig.pivot), closed, 1e-3f);
    EXPECT_EQ(rig.door.counter, 1);
}

}  // namespace
}  // namespace cabbie
