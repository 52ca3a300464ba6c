/*
 * Checks when destroyed objects really go, and how transforms keep their pose. Destroy only
 * records a request; the object stays usable until the end of the frame, when its hooks run, its
 * children go with it and each Ref to them reads null. The tests therefore call Destroy, run
 * frames, and only then look. The transform tests at the end cover reparenting and rotation.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::Journal;
using testkit::Of;
using testkit::Recorder;
using testkit::TestWorld;
using V = std::vector<std::string>;

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndRefsThenReadNull) {
    // Declared before the world so that it is destroyed after it; recorders may still write to it
    // during teardown.
    Journal j;
    TestWorld w;
    auto& g = GameObject::Create("cone");
    auto& r = g.AddComponent<Recorder>(j, "r");
    Ref<GameObject> ref(g);
    Ref<Recorder> comp(r);
    Ref<Transform> t(g.transform());
    bool sawAliveDuringFrame = false;
    r.onUpdate = [&] {
        Destroy(g);
        sawAliveDuringFrame = static_cast<bool>(ref);
    };
    w.Frame();
    EXPECT_TRUE(sawAliveDuringFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(t);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(Of(j, "r").back(), "OnDestroy");
    EXPECT_EQ(GameObject::Find("cone"), nullptr);
}

TEST(Destroy, DelayCountsGameTime) {
    TestWorld w;
    auto& g = GameObject::Create("coin");
    Ref<GameObject> ref(g);
    Destroy(g, 0.5f);
    // At 60 frames a second, 29 frames are 0.483 s and 31 are 0.517 s. Frame 30 lands on the delay
    // itself, where rounding decides, so it is not checked.
    w.Frames(29);
    EXPECT_TRUE(ref);
    w.Frames(2);
    EXPECT_FALSE(ref);
}

TEST(Destroy, ParentTakesChildrenAndAComponentCanGoAlone) {
    Journal j;
    TestWorld w;
    auto& car = GameObject::Create("car");
    auto& wheel = GameObject::Create("wheel", &car.transform());
    wheel.AddComponent<Recorder>(j, "wheel");
    auto& body = car.AddComponent<Recorder>(j, "body");
    Ref<GameObject> wheelRef(wheel);

    Destroy(body);
    w.Frame(0.001);  // short frames: no fixed step
    EXPECT_TRUE(Ref<GameObject>(car));
    EXPECT_EQ(car.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Of(j, "body").back(), "OnDestroy");

    Destroy(car);
    w.Frame(0.001);
    EXPECT_FALSE(wheelRef);
    // The second Update and LateUpdate belong to the frame after Destroy(car): the child gets that
    // whole frame before it is disabled and destroyed.
    EXPECT_EQ(Of(j, "wheel"), (V{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update",
                                 "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST(Destroy, DestroyingAChildDetachesItFromItsParent) {
    TestWorld w;
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent.transform());
    Destroy(child);
    w.Frame();
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST(Destroy, DestroyRequestedFromOnDestroyHappensSameFrame) {
    TestWorld w;
    struct Chain : Component {
        Ref<GameObject> next;
        // Runs while the end-of-frame destruction is under way, so the request for the next object
        // arrives late and must still be handled before that frame ends.
        void OnDestroy() override {
            if (next) Destroy(*next);
        }
    };
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    a.AddComponent<Chain>().next = b;
    Ref<GameObject> bRef(b);
    Destroy(a);
    w.Frame();
    EXPECT_FALSE(bRef);
}

TEST(Transform, WorldPoseFollowsParentAndReparentingKeepsIt) {
    TestWorld w;
    auto& parent = GameObject::Create("p");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(math::Euler(0, 90, 0));
    auto& child = GameObject::Create("c", &parent.transform());
    child.transform().setLocalPosition({0, 0, 2});  // 2 m ahead of the parent
    const Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 12.0f, 1e-4f);  // a +90 yaw turns forward (+Z) to +X
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // With true the world pose is kept: the local position changes from (0, 0, 2) to (12, 0, 0)
    // and the yaw becomes the child's own.
    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90.0f, 1e-3f);
    // A cycle is refused.
    parent.transform().SetParent(&child.transform());
    // The parent now hangs under the child, so this call would close a loop; it leaves the child a
    // root.
    child.transform().SetParent(&parent.transform());
    EXPECT_EQ(child.transform().parent(), nullptr);
}

TEST(Transform, EulerRoundTripsAndLookRotationFacesTarget) {
    // Angles come back in the 0 to 360 range, so 350 must not return as -10.
    for (Vector3 e : {Vector3(10, 20, 30), Vector3(0, 270, 0), Vector3(350, 45, 5)}) {
        const Vector3 back = math::EulerAngles(math::Euler(e));
        EXPECT_NEAR(back.x, e.x, 1e-3f);
        EXPECT_NEAR(back.y, e.y, 1e-3f);
        EXPECT_NEAR(back.z, e.z, 1e-3f);
    }
    TestWorld w;
    auto& g = GameObject::Create("g");
    g.transform().LookAt({0, 0, -5});
    EXPECT_NEAR(glm::dot(g.transform().forward(), Vector3(0, 0, -1)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace cabbie
