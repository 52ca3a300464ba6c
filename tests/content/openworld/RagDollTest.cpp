// A pedestrian of the open world run over: its rag doll takes the figure's place and pose,
// falls and comes to rest on the road in one piece.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/art/ArtKit.h"
#include "content/openworld/OpenWorldPeople.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/openworld/Fight.h"
#include "game/openworld/RagDoll.h"
#include "tests/support/TestWorld.h"

namespace cabbie::openworld {
namespace {

TEST(RagDoll, TakesTheFiguresPlaceAndComesToRestWithoutFlyingApart) {
    testkit::TestWorld world;
    GameObject& floor = GameObject::Create("Road");
    floor.AddComponent<BoxCollider>(Vector3(60.0f, 1.0f, 60.0f), Vector3(0.0f, -0.5f, 0.0f));
    auto kit = std::make_shared<art::ArtKit>();
    const Vector3 at(2.0f, 0.0f, 3.0f);
    GameObject& walker = Instantiate(PedestrianTemplates(kit)[1], at, math::Euler(0.0f, 90.0f, 0.0f));
    world.Run(0.5);
    Fight& fight = *walker.GetComponent<Fight>();
    RagDoll& doll = *fight.ragdoll;
    ASSERT_FALSE(doll.gameObject().activeInHierarchy());  // built beforehand, hidden

    // Where each of the figure's parts stands as it is hit.
    std::vector<Vector3> posed;
    for (const RagDoll::Bone& b : doll.bones) posed.push_back(b.source->position());
    fight.RunOver(50.0f);
    EXPECT_TRUE(doll.gameObject().activeInHierarchy());
    EXPECT_EQ(doll.transform().parent(), nullptr);
    EXPECT_FALSE(fight.body->gameObject().activeSelf());  // the figure itself is hidden
    for (std::size_t i = 0; i < doll.bones.size(); ++i)
        EXPECT_LT(math::Distance(doll.bones[i].bone->position(), posed[i]), 1e-3f) << i;

    float fastest = 0.0f;
    for (int i = 0; i < 6 * 60; ++i) {
        world.Frame();
        if (i > 60) fastest = std::max(fastest, doll.FastestSpeed());
        for (const RagDoll::Bone& b : doll.bones) {
            const Vector3 p = b.bone->position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        }
    }
    EXPECT_LT(fastest, 8.0f);              // never flung about after the knock
    EXPECT_LT(doll.FastestSpeed(), 0.2f);  // at rest
    const Vector3 hips = doll.bones[0].bone->position();
    EXPECT_LT(math::Distance(Vector3(hips.x, 0.0f, hips.z), at), 6.0f);  // knocked a few metres
    for (const RagDoll::Bone& b : doll.bones) {
        EXPECT_GT(b.bone->position().y, -0.05f);  // on the road, not through it
        EXPECT_LT(b.bone->position().y, 0.6f);    // lying down
        EXPECT_LT(math::Distance(b.bone->position(), hips), 1.3f);  // still in one piece
    }
}

}  // namespace
}  // namespace cabbie::openworld
