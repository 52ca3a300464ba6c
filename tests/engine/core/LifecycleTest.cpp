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

TEST(Lifecycle, FirstFrameOrderWithFixedStepsAndLatePass) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    GameObject::Create("a").AddComponent<Recorder>(j, "a");
    EXPECT_EQ(Of(j, "a"), (V{"Awake", "OnEnable"}));
    j.clear();
    // 0.05 s of game time holds two fixed steps of 0.02 s.
    w.Frame(0.05);
    EXPECT_EQ(Of(j, "a"), (V{"Start", "FixedUpdate", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, AllUpdatesRunBeforeAnyLateUpdate) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    GameObject::Create("a").AddComponent<Recorder>(j, "a");
    GameObject::Create("b").AddComponent<Recorder>(j, "b");
    w.Frame();
    j.clear();
    w.Frame(0.001);  // no fixed step in this frame
    EXPECT_EQ(j, (V{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedMidFrameStartsNextFrame) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    auto& spawner = GameObject::Create("spawner").AddComponent<Recorder>(j, "s");
    bool spawned = false;
    spawner.onUpdate = [&] {
        if (spawned) return;
        spawned = true;
        GameObject::Create("late").AddComponent<Recorder>(j, "late");
    };
    w.Frame(0.001);
    // Woken at once, but no Start, Update or LateUpdate in the frame it was made.
    EXPECT_EQ(Of(j, "late"), (V{"Awake", "OnEnable"}));
    j.clear();
    w.Frame(0.001);
    EXPECT_EQ(Of(j, "late"), (V{"Start", "Update", "LateUpdate"}));
}

// Switched off during an Update pass, a component misses that pass's turn at once; switched on
// again during one, it has its Update from the next pass, and the LateUpdate of this frame;
// through it all the order stays the order the components were made in.
TEST(Lifecycle, SwitchedOffAndOnDuringAPassKeepsTheOrderOfMaking) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    auto& a = GameObject::Create("a").AddComponent<Recorder>(j, "a");
    auto& b = GameObject::Create("b").AddComponent<Recorder>(j, "b");
    auto& c = GameObject::Create("c").AddComponent<Recorder>(j, "c");
    w.Frame(0.001);
    a.onUpdate = [&] { b.gameObject().SetActive(false); };
    j.clear();
    w.Frame(0.001);
    EXPECT_EQ(j, (V{"a.Update", "b.OnDisable", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
    a.onUpdate = nullptr;
    c.onUpdate = [&] {
        b.gameObject().SetActive(true);
        c.onUpdate = nullptr;
    };
    j.clear();
    w.Frame(0.001);
    EXPECT_EQ(j, (V{"a.Update", "c.Update", "b.OnEnable", "a.LateUpdate", "b.LateUpdate",
                    "c.LateUpdate"}));
    j.clear();
    w.Frame(0.001);
    EXPECT_EQ(j, (V{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                    "c.LateUpdate"}));
    // A disabled component, enabled again outside any pass, is back in its place at once.
    b.setEnabled(false);
    b.setEnabled(true);
    c.setEnabled(false);
    j.clear();
    w.Frame(0.001);
    EXPECT_EQ(j, (V{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    auto& g = GameObject::Create("g");
    g.SetActive(false);
    g.AddComponent<Recorder>(j, "g");
    w.Frames(2);
    EXPECT_TRUE(j.empty());
    g.SetActive(true);
    EXPECT_EQ(Of(j, "g"), (V{"Awake", "OnEnable"}));
    w.Frame(0.001);
    g.SetActive(false);
    g.SetActive(true);
    EXPECT_EQ(Of(j, "g"), (V{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable",
                             "OnEnable"}));
}

TEST(Lifecycle, SetActivePropagatesToChildrenButRespectsTheirOwnFlag) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    auto& parent = GameObject::Create("parent");
    auto& on = GameObject::Create("on", &parent.transform());
    auto& off = GameObject::Create("off", &parent.transform());
    off.SetActive(false);
    on.AddComponent<Recorder>(j, "on");
    off.AddComponent<Recorder>(j, "off");
    j.clear();
    parent.SetActive(false);
    EXPECT_FALSE(on.activeInHierarchy());
    EXPECT_TRUE(on.activeSelf());
    EXPECT_EQ(Of(j, "on"), (V{"OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(Of(j, "on"), (V{"OnDisable", "OnEnable"}));
    EXPECT_TRUE(Of(j, "off").empty());
    EXPECT_FALSE(off.activeInHierarchy());
}

TEST(Lifecycle, DisabledComponentGetsNoFrameHooksButStillAwakes) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    auto& g = GameObject::Create("g");
    auto& r = g.AddComponent<Recorder>(j, "r");
    r.setEnabled(false);
    w.Frames(2);
    EXPECT_EQ(Of(j, "r"), (V{"Awake", "OnEnable", "OnDisable"}));
    r.setEnabled(true);
    w.Frame(0.001);
    EXPECT_EQ(Of(j, "r"),
              (V{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST(Lifecycle, TemplateTreeIsCompleteBeforeAnyAwake) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    int childrenSeenInAwake = -1;
    struct Probe : Component {
        int* seen;
        explicit Probe(int* s) : seen(s) {}
        void Awake() override { *seen = transform().childCount(); }
    };
    Template t{"Car", [&](GameObject& root) {
                   root.AddComponent<Probe>(&childrenSeenInAwake);
                   for (const char* n : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"})
                       GameObject::Create(n, &root.transform()).AddComponent<Recorder>(j, n);
               }};
    auto& car = Instantiate(t, Vector3(1, 2, 3), math::Euler(0, 90, 0));
    EXPECT_EQ(childrenSeenInAwake, 4);
    EXPECT_EQ(car.name(), "Car");
    EXPECT_NEAR(car.transform().position().x, 1.0f, 1e-5f);
    EXPECT_EQ(Of(j, "WheelRR"), (V{"Awake", "OnEnable"}));
    ASSERT_NE(car.transform().Find("WheelFL"), nullptr);
}

TEST(Lifecycle, QuitAndFocusReachEveryLiveComponent) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    GameObject::Create("a").AddComponent<Recorder>(j, "a");
    auto& b = GameObject::Create("b");
    b.AddComponent<Recorder>(j, "b");
    b.SetActive(false);
    j.clear();
    w.engine().SetApplicationFocus(false);
    w.engine().Shutdown();
    w.engine().Shutdown();  // once only
    EXPECT_EQ(j, (V{"a.Blur", "a.OnApplicationQuit"}));
}

TEST(Lifecycle, FindByNamePathTagAndType) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    auto& taxi = GameObject::Create("Taxi");
    taxi.setTag("Player");
    auto& door = GameObject::Create("Door", &taxi.transform());
    door.AddComponent<Recorder>(j, "door");
    auto& cone1 = GameObject::Create("Cone");
    cone1.setTag("Cone");
    auto& cone2 = GameObject::Create("Cone");
    cone2.setTag("Cone");
    cone2.SetActive(false);

    EXPECT_EQ(GameObject::Find("Taxi"), &taxi);
    EXPECT_EQ(GameObject::Find("Taxi/Door"), &door);
    EXPECT_EQ(GameObject::Find("Door/Taxi"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &taxi);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Cone").size(), 1u);  // inactive ones are hidden
    EXPECT_EQ(FindObjectOfType<Recorder>(), door.GetComponent<Recorder>());
    EXPECT_EQ(taxi.GetComponentInChildren<Recorder>(), door.GetComponent<Recorder>());
    EXPECT_EQ(door.GetComponentInParent<Recorder>(), door.GetComponent<Recorder>());
    door.SetActive(false);
    EXPECT_EQ(taxi.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(taxi.GetComponentInChildren<Recorder>(true), nullptr);
}

struct Sign : Component {};
struct LitSign : Sign {};

// The kept casts of FindObjectsOfType follow components made after a search, destroyed ones,
// the compaction of the registry at the end of a frame and switched-off objects.
TEST(Lifecycle, FindObjectsOfTypeFollowsTheRegistry) {
    TestWorld w;
    auto& a = GameObject::Create("a").AddComponent<Sign>();
    auto& b = GameObject::Create("b").AddComponent<LitSign>();
    EXPECT_EQ(FindObjectsOfType<Sign>(), (std::vector<Sign*>{&a, &b}));
    EXPECT_EQ(FindObjectsOfType<LitSign>(), (std::vector<LitSign*>{&b}));
    GameObject& cObject = GameObject::Create("c");
    auto& c = cObject.AddComponent<LitSign>();
    EXPECT_EQ(FindObjectsOfType<Sign>(), (std::vector<Sign*>{&a, &b, &c}));
    Destroy(b.gameObject());
    w.Frame();  // destroyed and compacted away
    EXPECT_EQ(FindObjectsOfType<LitSign>(), (std::vector<LitSign*>{&c}));
    auto& d = GameObject::Create("d").AddComponent<Sign>();
    EXPECT_EQ(FindObjectsOfType<Sign>(), (std::vector<Sign*>{&a, &c, &d}));
    cObject.SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Sign>(), (std::vector<Sign*>{&a, &d}));
    EXPECT_EQ(FindObjectsOfType<Sign>(true), (std::vector<Sign*>{&a, &c, &d}));
    DestroyImmediate(a);
    EXPECT_EQ(FindObjectOfType<Sign>(), &d);
}

}  // namespace
}  // namespace cabbie
