// A driver thrown out of a taken car runs off along the street by itself, and is no one the
// crowd counts.
#include <gtest/gtest.h>

#include <memory>

#include "content/art/ArtKit.h"
#include "content/openworld/OpenWorldPeople.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/openworld/DestroyFarObject.h"
#include "game/openworld/Fight.h"
#include "tests/support/TestWorld.h"

namespace cabbie::openworld {
namespace {

TEST(ThrownOutDriver, RunsOffUncounted) {
    testkit::TestWorld world;
    GameObject& floor = GameObject::Create("Road");
    floor.AddComponent<BoxCollider>(Vector3(60.0f, 1.0f, 60.0f), Vector3(0.0f, -0.5f, 0.0f));
    auto kit = std::make_shared<art::ArtKit>();
    GameObject& runner = Instantiate(PedestrianTemplates(kit, true)[0], Vector3(0.0f), math::Identity());
    world.Run(2.0);
    EXPECT_TRUE(runner.GetComponent<Fight>()->driver);
    EXPECT_FALSE(runner.GetComponent<DestroyFarObject>()->counted);
    const Vector3 p = runner.transform().position();
    EXPECT_GT(glm::length(Vector3(p.x, 0.0f, p.z)), 3.0f);  // gone a good few steps
}

}  // namespace
}  // namespace cabbie::openworld
