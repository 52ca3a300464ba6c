// Answers the engine keeps between frames instead of recomputing: activeInHierarchy, the
// objects carrying a tag, which components have per-frame hooks, who is waiting to start.
// Each must follow every change that can alter it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::Journal;
using testkit::Of;
using testkit::Recorder;
using testkit::TestWorld;
using V = std::vector<std::string>;

// A three-level tree: root > middle > leaf, all active.
struct Tree {
    GameObject* root;
    GameObject* middle;
    GameObject* leaf;
};
Tree MakeTree() {
    GameObject& root = GameObject::Create("Root");
    GameObject& middle = GameObject::Create("Middle", &root.transform());
    GameObject& leaf = GameObject::Create("Leaf", &middle.transform());
    return {&root, &middle, &leaf};
}

TEST(ActiveInHierarchy, FollowsEveryChangeAboveTheObject) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        bool leafActive;
    };
    const Case cases[] = {
        {"root deactivated", [](Tree& t) { t.root->SetActive(false); }, false},
        {"root deactivated and back", [](Tree& t) {
             t.root->SetActive(false);
             t.root->SetActive(true);
         }, true},
        {"middle deactivated", [](Tree& t) { t.middle->SetActive(false); }, false},
        {"moved under an inactive object", [](Tree& t) {
             GameObject& off = GameObject::Create("Off");
             off.SetActive(false);
             t.leaf->transform().SetParent(&off.transform());
         }, false},
        {"moved out from under an inactive middle", [](Tree& t) {
             t.middle->SetActive(false);
             t.leaf->transform().SetParent(nullptr);
         }, true},
        {"middle destroyed at once", [](Tree& t) { DestroyImmediate(*t.middle); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        Tree t = MakeTree();
        ASSERT_TRUE(t.leaf->activeInHierarchy());  // asked first, so an answer is kept
        c.change(t);
        EXPECT_EQ(t.leaf->activeInHierarchy(), c.leafActive);
    }
}

TEST(ActiveInHierarchy, ObjectsOfASceneBeingBuiltComeAliveWhenItIsActivated) {
    TestWorld w;
    GameObject* lamp = nullptr;
    w.engine().Scenes().Register({"Street", -1, {[&] { lamp = &GameObject::Create("Lamp"); },
                                                 [] { GameObject::Create("Bench"); }}});
    auto op = SceneManager::LoadSceneAsync("Street", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    w.Frame();
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->activeInHierarchy());  // built, but its scene is not loaded yet
    for (int i = 0; i < 5 && !op->isDone(); ++i) w.Frame();
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(lamp->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Lamp"), lamp);
}

TEST(TaggedObjects, FoundInCreationOrderWhateverOrderTheyWereTagged) {
    TestWorld w;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& c = GameObject::Create("c");
    c.setTag("Stop");
    a.setTag("Stop");
    b.setTag("Stop");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Stop"), (std::vector<GameObject*>{&a, &b, &c}));
    EXPECT_EQ(GameObject::FindWithTag("Stop"), &a);
}

TEST(TaggedObjects, RetaggedInactiveAndDestroyedObjectsDropOut) {
    TestWorld w;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& c = GameObject::Create("c");
    GameObject& plain = GameObject::Create("plain");
    for (GameObject* g : {&a, &b, &c}) g->setTag("Stop");
    a.setTag("Start");
    b.SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Stop"), (std::vector<GameObject*>{&c}));
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Start"), (std::vector<GameObject*>{&a}));
    b.SetActive(true);
    Destroy(c);
    w.Frame();
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Stop"), (std::vector<GameObject*>{&b}));
    // Back to the default tag: found again with the untagged objects, in creation order.
    a.setTag("Untagged");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Start"), (std::vector<GameObject*>{}));
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged"), (std::vector<GameObject*>{&a, &plain}));
}

// Overrides FixedUpdate only: the engine must keep calling it after finding it has no Update.
class FixedOnly : public Component {
public:
    explicit FixedOnly(int& steps) : steps_(&steps) {}
    void FixedUpdate() override { ++*steps_; }

private:
    int* steps_;
};

TEST(FrameHooks, AClassWithoutUpdateStillGetsItsFixedUpdate) {
    TestWorld w;
    int steps = 0;
    GameObject::Create("f").AddComponent<FixedOnly>(steps);
    for (int i = 0; i < 5; ++i) w.Frame(0.02);
    EXPECT_EQ(steps, 5);
}

TEST(FrameHooks, ComponentDestroyedByAnEarlierOneInThePassIsNotCalled) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    auto& killer = GameObject::Create("k").AddComponent<Recorder>(j, "k");
    GameObject& victim = GameObject::Create("v");
    victim.AddComponent<Recorder>(j, "v");
    w.Frame(0.001);
    j.clear();
    killer.onUpdate = [&] { DestroyImmediate(victim); };
    w.Frame(0.001);
    EXPECT_EQ(Of(j, "v"), (V{"OnDisable", "OnDestroy"}));
}

TEST(Starts, ObjectActivatedAfterTheStartsOfAFrameStartsNextFrame) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    auto& waker = GameObject::Create("w").AddComponent<Recorder>(j, "w");
    GameObject& sleeper = GameObject::Create("s");
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>(j, "s");
    for (int i = 0; i < 3; ++i) w.Frame(0.001);  // nothing to start meanwhile
    EXPECT_EQ(Of(j, "s"), V{});
    waker.onUpdate = [&] { sleeper.SetActive(true); };
    w.Frame(0.001);
    EXPECT_EQ(Of(j, "s"), (V{"Awake", "OnEnable"}));  // too late for this frame's Start
    j.clear();
    waker.onUpdate = nullptr;
    w.Frame(0.001);
    EXPECT_EQ(Of(j, "s"), (V{"Start", "Update", "LateUpdate"}));
}

TEST(Starts, DisabledComponentStartsWhenEnabled) {
    Journal j;  // outlives the world: teardown hooks still write to it
    TestWorld w;
    auto& r = GameObject::Create("r").AddComponent<Recorder>(j, "r");
    r.setEnabled(false);
    w.Frames(3, 0.001);
    j.clear();
    r.setEnabled(true);
    w.Frame(0.001);
    EXPECT_EQ(Of(j, "r"), (V{"OnEnable", "Start", "Update", "LateUpdate"}));
}

}  // namespace
}  // namespace cabbie
