// Static and trigger colliders follow their transforms: the physics world only re-syncs those
// whose transform told it of a move (or whose layer changed), so every way a pose can change
// must reach it.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "tests/engine/physics/PhysicsFixture.h"

namespace cabbie {
namespace {

using testkit::PhysicsTest;

class StaticSyncTest : public PhysicsTest {
protected:
    // What a ray straight down at (x, z) from 50 m up hits first, if anything.
    const Collider* HitBelow(float x, float z, LayerMask mask = kAllLayers) {
        RaycastHit hit;
        if (!physics().Raycast({x, 50.0f, z}, {0.0f, -1.0f, 0.0f}, hit, 100.0f, mask)) return nullptr;
        return hit.collider;
    }
    // A 2 m box collider on a child, under a parent under a grandparent, all at the origin.
    struct Chain {
        GameObject* grandparent;
        GameObject* parent;
        BoxCollider* box;
    };
    Chain MakeChain() {
        GameObject& top = GameObject::Create("Block");
        GameObject& mid = GameObject::Create("Floor", &top.transform());
        GameObject& leaf = GameObject::Create("Slab", &mid.transform());
        auto& box = leaf.AddComponent<BoxCollider>(Vector3(2.0f));
        return {&top, &mid, &box};
    }
};

TEST_F(StaticSyncTest, ColliderFollowsEveryWayItsPoseChanges) {
    struct Case {
        const char* what;
        std::function<void(Chain&)> move;
        float x, z;  // m: where the slab should be found afterwards
    };
    const Case cases[] = {
        {"its own transform moves", [](Chain& c) { c.box->transform().setPosition({10, 0, 0}); }, 10.0f, 0.0f},
        {"its parent moves", [](Chain& c) { c.parent->transform().setLocalPosition({20, 0, 0}); }, 20.0f, 0.0f},
        {"its grandparent moves", [](Chain& c) { c.grandparent->transform().setPosition({30, 0, 0}); }, 30.0f, 0.0f},
        {"its parent turns", [](Chain& c) {
             c.parent->transform().setLocalPosition({5, 0, 0});
             c.grandparent->transform().setEulerAngles({0, 90, 0});  // +x turns to -z
         }, 0.0f, -5.0f},
        {"it changes parents, keeping its local pose", [](Chain& c) {
             GameObject& other = GameObject::Create("Elsewhere");
             other.transform().setPosition({40, 0, 0});
             c.box->transform().SetParent(&other.transform(), false);
         }, 40.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chain chain = MakeChain();
        Steps(1);
        ASSERT_EQ(HitBelow(0, 0), chain.box);
        c.move(chain);
        Steps(1);
        EXPECT_EQ(HitBelow(c.x, c.z), chain.box);
        EXPECT_EQ(HitBelow(0, 0), nullptr);
        Destroy(*chain.grandparent);
        Steps(1);
    }
}

TEST_F(StaticSyncTest, RepeatedMovesOfAnAncestorAreAllFollowed) {
    // Once told of a move, a transform is told again only after its pose was read: the world
    // must read it when it catches up, or the second move would go unheard.
    Chain chain = MakeChain();
    Steps(1);
    struct Move {
        bool grandparent;  // else the parent, in its local frame
        float x;           // m
        float slabX;       // m: the slab's world x afterwards
    };
    const Move moves[] = {{true, 10, 10}, {false, 5, 15}, {true, 30, 35}, {false, -10, 20}};
    for (const Move& m : moves) {
        if (m.grandparent) chain.grandparent->transform().setPosition({m.x, 0, 0});
        else chain.parent->transform().setLocalPosition({m.x, 0, 0});
        Steps(1);
        EXPECT_EQ(HitBelow(m.slabX, 0), chain.box) << "slab at " << m.slabX;
    }
}

TEST_F(StaticSyncTest, MovedAndMovedBackBetweenStepsStaysPut) {
    Chain chain = MakeChain();
    Steps(1);
    chain.grandparent->transform().setPosition({15, 0, 0});
    chain.grandparent->transform().setPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(HitBelow(0, 0), chain.box);
    EXPECT_EQ(HitBelow(15, 0), nullptr);
}

TEST_F(StaticSyncTest, LayerChangeOfAStillColliderRefiltersIt) {
    Chain chain = MakeChain();
    Steps(1);
    const LayerMask onlyLayer8 = LayerBit(8);
    EXPECT_EQ(HitBelow(0, 0, onlyLayer8), nullptr);
    chain.box->gameObject().setLayer(8);
    Steps(1);
    EXPECT_EQ(HitBelow(0, 0, onlyLayer8), chain.box);
    EXPECT_EQ(HitBelow(0, 0, ~onlyLayer8), nullptr);
}

TEST_F(StaticSyncTest, StaticColliderTakenOverByANewBodyFallsWithIt) {
    Ground();
    GameObject& crate = GameObject::Create("Crate");
    crate.transform().setPosition({0, 5, 0});
    crate.AddComponent<BoxCollider>(Vector3(1.0f));
    Steps(2);  // static and synced
    crate.AddComponent<Rigidbody>().setMass(5.0f);
    // Moved after the take-over: the world must no longer treat it as a static collider.
    crate.transform().setPosition({0, 4, 0});
    Steps(60);
    EXPECT_LT(crate.transform().position().y, 1.0f);
    EXPECT_GT(crate.transform().position().y, 0.0f);
}

TEST_F(StaticSyncTest, TriggerMovedIntoABodyIsEntered) {
    Ground();
    Rigidbody& crate = Crate("Crate", {0, 0.5f, 0});
    auto& hooks = crate.gameObject().AddComponent<testkit::HookRecorder>();
    GameObject& zone = Volume("Zone", {20, 0.5f, 0}, Vector3(3.0f));
    Steps(5);
    EXPECT_EQ(hooks.Count("enter:Zone"), 0);
    zone.transform().setPosition({0, 0.5f, 0});
    Steps(2);
    EXPECT_EQ(hooks.Count("enter:Zone"), 1);
}

// A volume is re-bounded only when its pose changes, as the static pieces are: every way it
// can move must still bring it to the body resting there, and one that stood still for a long
// time must still be found by a body coming to it.
TEST_F(StaticSyncTest, TriggerVolumesAreFoundWhereverTheyWereMovedOrHaveStood) {
    struct Case {
        const char* what;
        std::function<void(GameObject& holder, GameObject& zone, Rigidbody& crate)> move;
    };
    const Case cases[] = {
        {"the volume moves to the crate", [](GameObject&, GameObject& zone, Rigidbody&) {
             zone.transform().setPosition({0, 0.5f, 0});
         }},
        {"its holder moves it there", [](GameObject& holder, GameObject&, Rigidbody&) {
             holder.transform().setPosition({-10, 0, 0});
         }},
        {"its holder turns it there", [](GameObject& holder, GameObject&, Rigidbody&) {
             holder.transform().setEulerAngles({0, 180, 0});  // 10 m out along +x turns to -x
         }},
        {"the crate slides in after the volume stood still", [](GameObject&, GameObject&, Rigidbody& crate) {
             crate.transform().setPosition({20, 0.5f, 0});
         }},
    };
    Ground();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rigidbody& crate = Crate("Crate", {0, 0.5f, 0});
        auto& hooks = crate.gameObject().AddComponent<testkit::HookRecorder>();
        GameObject& holder = GameObject::Create("Holder");
        holder.transform().setPosition({10, 0, 0});
        GameObject& zone = Volume("Zone", {20, 0.5f, 0}, Vector3(3.0f));
        zone.transform().SetParent(&holder.transform(), true);
        Steps(120);  // long enough for the broadphase to file it with what never moves
        ASSERT_EQ(hooks.Count("enter:Zone"), 0);
        c.move(holder, zone, crate);
        Steps(2);
        EXPECT_EQ(hooks.Count("enter:Zone"), 1);
        Destroy(holder);
        Destroy(crate.gameObject());
        Steps(1);
    }
}

}  // namespace
}  // namespace cabbie
