/*
 * Runs the frame and the life cycle of objects and components. RunFrame fixes the order: posted
 * jobs, starts, fixed steps, Update, timed calls, routines, LateUpdate, drawing, then destruction
 * and clean-up. Hooks can create, disable or destroy things at any point, so the lists being
 * walked are copied, swapped out or read by index, and destroyed objects are only marked. Their
 * memory goes in Compact at the end of the frame, which is why the plain pointers in the hook, tag
 * and registry lists hold until then.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <random>

namespace cabbie {

namespace {
// The engine the static facades read. Set by the newest engine and restored when it goes,
// so a test can make a fresh engine per case.
Engine* g_current = nullptr;

// Without a given seed, two draws from the random device make one: the first fills the upper 32
// bits, the second the lower.
std::uint64_t SeedFrom(const EngineOptions& o) {
    if (o.seed) return *o.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
}  // namespace

// The options are moved into options_ first, so the later initialisers read the member and not the
// emptied parameter. This engine becomes current only in the body, after its members are built.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      previous_(g_current),
      log_(options_.logFile, options_.logToStderr),
      random_(SeedFrom(options_)),
      routines_(clock_),
      scenes_(*this) {
    clock_.fixedDeltaTime = options_.fixedDeltaTime;
    g_current = this;
}

Engine::~Engine() {
    // Tear the scene down while this engine is still current: OnDisable and OnDestroy hooks
    // may read time or the store, and colliders leave the physics world.
    for (auto& g : std::vector<std::shared_ptr<GameObject>>(objects_))
        if (!g->IsDestroyed() && !g->transform().parent()) DestroyNow(*g);
    // The objects are destroyed by now but still allocated. Routines and the lists of plain
    // pointers are cleared before objects_ frees what they refer to.
    routines_.Reap();
    Compact();
    tagged_.clear();
    for (auto& list : hookCandidates_) list.clear();
    objects_.clear();
    workers_.clear();  // joins the workers before the queue they post to goes away
    foundModules_.clear();
    modules_.clear();
    // Restored last, so hooks and module destructors run above still reach this engine through
    // Current().
    g_current = previous_;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// ---- the frame ----

void Engine::Step(double realSeconds) {
    const int parts = SubFramesOf(realSeconds);
    for (int part = 0; part < parts; ++part) RunFrame(realSeconds, part, parts);
}

int Engine::SubFramesOf(double realSeconds) const {
    const double limit = options_.logicFrameLimit;
    // The real time is capped before the time scale applies. With a limit of 0.05 s and a scale of
    // 2, a frame of 0.04 s within the cap counts as 0.08 s and plays as 2 parts; at scale 0 it is
    // still 1 part.
    const double game = std::clamp(realSeconds, 0.0, Clock::kMaximumDeltaTime) * clock_.timeScale;
    if (limit <= 0.0 || game <= limit) return 1;
    // A hair under a whole number of limits is that number: 0.25 s at 1/60 s is 15 parts.
    constexpr double kShareEpsilon = 1e-6;
    return static_cast<int>(std::ceil(game / limit - kShareEpsilon));
}

void Engine::RunFrame(double realSeconds, int part, int parts) {
    clock_.BeginFrame(realSeconds, part, parts);
    DrainMainThreadQueue();
    ForEachModule([&](EngineModule& m) { m.BeginFrame(); });

    // What starts before the frame's fixed steps starts as the frame's time begins: the
    // timers it sets count from there, as the steps that follow do.
    clock_.timerAnchor = clock_.time - clock_.deltaTime;
    // Catches what went live since the last pass, such as objects made by the jobs just drained,
    // so they get the fixed steps below.
    RunStarts();
    clock_.timerAnchor = -1.0;
    constexpr double kStepEpsilon = 1e-9;
    // The tolerance lets a step run when rounding leaves the accumulator a hair short of it. With
    // 0.05 s gathered and steps of 0.02 s, two steps run and 0.01 s is left for a later frame.
    while (clock_.fixedAccumulator + kStepEpsilon >= clock_.fixedDeltaTime) {
        clock_.BeginFixedStep();
        ForEachModule([&](EngineModule& m) { m.BeginFixedStep(); });
        RunHook(&Component::FixedUpdate, Component::kNoFixedUpdate);
        ForEachModule([&](EngineModule& m) { m.FixedStep(clock_.fixedDeltaTime); });
        clock_.EndFixedStep();
    }

    // A second pass, so that what came live during the fixed steps has had its Start before this
    // frame's Update.
    RunStarts();
    RunHook(&Component::Update, Component::kNoUpdate);
    invokes_.RunDue(clock_);
    routines_.ResumeDue();
    // Runs after timed calls and routines, so LateUpdate sees what they changed this frame.
    RunHook(&Component::LateUpdate, Component::kNoLateUpdate);
    ForEachModule([&](EngineModule& m) { m.UiPass(); });
    if (clock_.lastPart()) ForEachModule([&](EngineModule& m) { m.Render(); });

    routines_.ResumeEndOfFrame();
    // Comes after the end-of-frame routines, so an object whose destruction was requested earlier
    // in the frame still takes part in all of the steps above.
    ProcessDestroys();
    scenes_.Advance();
    ForEachModule([&](EngineModule& m) { m.EndFrame(); });
    routines_.Reap();
    // Last, because it frees memory: references to objects destroyed during the frame hold up to
    // here.
    Compact();
}

void Engine::RunStarts() {
    // A waiting component can start only once it is awake, enabled and in an active tree,
    // and it gets there through EnableHook: with no OnEnable since the last pass, none can.
    if (!startsMayBeDue_) return;
    // Cleared before the pass, so an OnEnable caused by one of these Starts sets it again for the
    // next pass.
    startsMayBeDue_ = false;
    std::vector<std::weak_ptr<Object>> waiting;
    // Start may attach components, which appends to pendingStart_. Swapping the list out keeps
    // this loop steady and leaves the newcomers for the next pass.
    waiting.swap(pendingStart_);
    for (auto& w : waiting) {
        auto alive = w.lock();
        if (!alive || alive->IsDestroyed()) continue;
        auto& c = static_cast<Component&>(*alive);
        if (c.started_) continue;
        if (c.awoken_ && c.isActiveAndEnabled()) {
            // Set before the call, so Start runs once even if it disables and enables its own
            // component.
            c.started_ = true;
            c.Start();
        } else {
            pendingStart_.push_back(std::move(w));  // starts once it is first live
        }
    }
}

namespace {
// Turns the skip bits 1, 2 and 4 into list slots 0, 1 and 2. JoinHooks relies on the reverse, 1 <<
// slot, so the bits and slots must change together.
constexpr std::size_t HookSlot(unsigned skipBit) { return skipBit == 1 ? 0 : (skipBit == 2 ? 1 : 2); }
}  // namespace

// The hook and the skip bit must belong together, as the bit picks the list. A class without its
// own version is called once: the base version sets the bit, and the component leaves the list
// after the pass.
void Engine::RunHook(void (Component::*hook)(), unsigned skipBit) {
    const std::size_t slot = HookSlot(skipBit);
    std::vector<Component*>& list = hookCandidates_[slot];
    // The list stands still while the pass runs: components that come live wait for the next
    // pass (and their Start), those switched off are skipped here and leave it afterwards.
    runningHook_ = static_cast<int>(slot);
    bool dropped = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if ((c->noHooks_ & skipBit) != 0) {
            dropped = true;
            continue;
        }
        // A listed component whose Start has not run yet is passed over but keeps its place for a
        // later pass.
        if (c->started_ && !c->IsDestroyed() && c->isActiveAndEnabled()) {
            (c->*hook)();
            dropped = dropped || (c->noHooks_ & skipBit) != 0;
        }
    }
    runningHook_ = -1;
    if (dropped || leftDuringPass_[slot])
        std::erase_if(list, [skipBit](const Component* c) {
            // A component switched off and on again within the pass has enabledHookRan_ set once
            // more, so it stays in place here, and JoinHooks below finds it and adds no duplicate.
            return (c->noHooks_ & skipBit) != 0 || !c->enabledHookRan_ || c->IsDestroyed();
        });
    leftDuringPass_[slot] = false;
    std::vector<Component*> joining;
    // With runningHook_ back at -1, JoinHooks now inserts into the list itself instead of queuing
    // again.
    joining.swap(joiningHooks_[slot]);
    for (Component* c : joining)
        if (c->enabledHookRan_ && !c->IsDestroyed()) JoinHooks(*c);
}

bool Engine::MadeBefore(const Component* a, const Component* b) {
    return a->registryIndex_ < b->registryIndex_;
}

// Inserts by registry index, which keeps hooks running in order of attachment: with 2, 5 and 9
// listed, 7 goes in before 9. Joining twice is harmless, as an entry already there is left alone.
void Engine::JoinHooks(Component& c) {
    for (std::size_t slot = 0; slot < hookCandidates_.size(); ++slot) {
        if ((c.noHooks_ & (1u << slot)) != 0) continue;
        if (runningHook_ == static_cast<int>(slot)) {
            joiningHooks_[slot].push_back(&c);
            continue;
        }
        std::vector<Component*>& list = hookCandidates_[slot];
        const auto at = std::lower_bound(list.begin(), list.end(), &c, MadeBefore);
        if (at == list.end() || *at != &c) list.insert(at, &c);
    }
}

void Engine::LeaveHooks(Component& c) {
    for (std::size_t slot = 0; slot < hookCandidates_.size(); ++slot) {
        if (runningHook_ == static_cast<int>(slot)) {
            // Erasing now would shift the entries under RunHook's index and make it skip one. The
            // flag has RunHook erase after its pass instead.
            leftDuringPass_[slot] = true;
            continue;
        }
        std::vector<Component*>& list = hookCandidates_[slot];
        const auto at = std::lower_bound(list.begin(), list.end(), &c, MadeBefore);
        if (at != list.end() && *at == &c) list.erase(at);
    }
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before the hooks run, so a Shutdown called from within OnApplicationQuit returns at
    // once.
    shutDown_ = true;
    // The count is taken up front, so components attached by a quit hook are not called. Reading
    // by index also survives the registry growing under the loop.
    const std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && !c->IsDestroyed() && c->awoken_ && c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
}

void Engine::SetApplicationFocus(bool focused) {
    const std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && !c->IsDestroyed() && c->awoken_ && c->isActiveAndEnabled())
            c->OnApplicationFocus(focused);
    }
}

// ---- main-thread queue ----

void Engine::PostToMainThread(std::function<void()> f) {
    std::lock_guard lock(mainQueueMutex_);
    mainQueue_.push_back(std::move(f));
}

void Engine::DrainMainThreadQueue() {
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard lock(mainQueueMutex_);
        // Jobs run after the lock is released, so a job can post another without deadlock. That
        // one waits for the next frame's drain.
        jobs.swap(mainQueue_);
    }
    for (auto& f : jobs) f();
}

// ---- objects ----

GameObject& Engine::NewGameObject(std::string name, Transform* parent) {
    auto object = std::make_shared<GameObject>(GameObject::Key{}, std::move(name), hierarchyEpoch_);
    GameObject& g = *object;
    // A default only: with a parent, Reparent replaces it by the parent's scene.
    g.scene_ = &scenes_.target();
    objects_.push_back(std::move(object));
    if (parent) Reparent(g.transform(), parent, false);
    return g;
}

GameObject& Engine::Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    // Holds back Awake and OnEnable until the tree is built. They run as this scope closes, before
    // the caller gets the root, or at the end of an outer scope if there is one. Start waits for a
    // later RunStarts.
    BuildScope scope(*this);
    GameObject& root = NewGameObject(t.name, parent);
    // Placed before the builder runs, so the builder finds the root where it will stand.
    root.transform().SetPositionAndRotation(position, rotation);
    if (t.build) t.build(root);
    return root;
}

Engine::BuildScope::~BuildScope() {
    // Inner scopes only count down, so a template that instantiates others while building wakes
    // everything together at the outermost end.
    if (--e_.buildDepth_ > 0) return;
    // Wake in creation order once the whole tree exists.
    while (!e_.pendingWake_.empty()) {
        std::vector<GameObject*> list;
        // Taking the list out first lets an Awake open a scope of its own: that scope wakes just
        // what it queued, and this loop carries on undisturbed.
        list.swap(e_.pendingWake_);
        // Cleared for the whole batch before any hook runs, so an object can be queued again by
        // one of those hooks.
        for (GameObject* g : list) g->wakePending_ = false;
        for (GameObject* g : list) {
            if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
            // The size is read afresh each round because Awake may add components to its own
            // object. Each component gets Awake and then OnEnable before the next one's Awake.
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                Component& c = *g->components_[i];
                if (c.IsDestroyed()) continue;
                if (!c.awoken_) {
                    c.awoken_ = true;
                    c.Awake();
                }
                // Awake may have disabled or destroyed the component, or already brought about its
                // OnEnable, so all of this is checked after the call.
                if (c.enabled_ && !c.enabledHookRan_ && c.isActiveAndEnabled()) e_.EnableHook(c);
            }
        }
    }
}

void Engine::OnComponentAttached(Component& c) {
    // The index is the component's place in creation order. It is what JoinHooks sorts by and what
    // DestroyComponent uses to clear the entry.
    c.registryIndex_ = registry_.size();
    registry_.push_back(&c);
    // Queued even while inactive, since RunStarts puts back what cannot start yet. The weak
    // pointer lets a component die before its Start.
    pendingStart_.push_back(c.weak_from_this());
    GameObject& g = c.gameObject();
    if (!g.activeInHierarchy()) return;  // wakes when the object is first activated
    if (buildDepth_ > 0) {
        if (!g.wakePending_) {
            g.wakePending_ = true;
            pendingWake_.push_back(&g);
        }
        return;
    }
    // Outside a build scope the component wakes within this call. The flag goes up before Awake so
    // that nothing Awake triggers can run it a second time.
    c.awoken_ = true;
    c.Awake();
    if (!c.IsDestroyed() && c.enabled_ && c.isActiveAndEnabled()) EnableHook(c);
}

void Engine::WakeTree(GameObject& root) {
    if (root.IsDestroyed() || !root.activeInHierarchy()) return;
    // Within a build scope objects are only queued. The descent below still goes on, because the
    // scope's end wakes the objects in its list and does not visit their children.
    if (buildDepth_ > 0) {
        if (!root.wakePending_) {
            root.wakePending_ = true;
            pendingWake_.push_back(&root);
        }
    } else {
        for (std::size_t i = 0; i < root.components_.size(); ++i) {
            Component& c = *root.components_[i];
            if (c.IsDestroyed()) continue;
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            // Awake may have deactivated the object again.
            if (c.enabled_ && !c.enabledHookRan_ && c.isActiveAndEnabled()) EnableHook(c);
        }
    }
    // A copy, since the hooks may reparent or destroy children while the loop runs. A child
    // destroyed meanwhile is still allocated, and WakeTree turns it away.
    const std::vector<Transform*> children(root.transform().children().begin(),
                                           root.transform().children().end());
    for (Transform* child : children)
        if (child->gameObject().activeSelf()) WakeTree(child->gameObject());
}

// Expects the active state to have changed already, as WakeTree and the OnDisable hooks read it.
// Children switched off themselves are left out both ways, since their parent's state does not
// change theirs.
void Engine::PropagateActivation(GameObject& root, bool nowActive) {
    if (nowActive) {
        WakeTree(root);
        return;
    }
    for (std::size_t i = 0; i < root.components_.size(); ++i) DisableHook(*root.components_[i]);
    const std::vector<Transform*> children(root.transform().children().begin(),
                                           root.transform().children().end());
    for (Transform* child : children)
        if (child->gameObject().activeSelf()) PropagateActivation(child->gameObject(), false);
}

void Engine::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled || c.IsDestroyed()) return;
    c.enabled_ = enabled;
    // On an inactive object only the flag changes. WakeTree reads it when the object is activated.
    if (!c.gameObject().activeInHierarchy()) return;
    if (enabled) {
        if (buildDepth_ > 0 && !c.awoken_) return;  // the build scope wakes it
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        if (!c.enabledHookRan_ && c.isActiveAndEnabled()) EnableHook(c);
    } else {
        DisableHook(c);
    }
}

void Engine::EnableHook(Component& c) {
    // The flag and the hook lists are set before OnEnable, so an OnEnable that disables its own
    // component finds them in place and DisableHook can undo them.
    c.enabledHookRan_ = true;
    startsMayBeDue_ = true;
    JoinHooks(c);
    c.OnEnable();
}

void Engine::DisableHook(Component& c) {
    if (!c.enabledHookRan_) return;
    // Cleared before OnDisable, which keeps the hook paired with one OnEnable and stops it from
    // re-entering when it disables the component again.
    c.enabledHookRan_ = false;
    LeaveHooks(c);
    c.OnDisable();
    // A disabled component has nothing pending: its calls and routines end here.
    c.CancelInvoke();
    routines_.StopAll(c);
}

void Engine::Destroy(Object& target, float delay) {
    // Only records the request, to be met by ProcessDestroys at the end of a frame. At time 12 a
    // delay of 1.5 is due at 13.5, and a negative delay counts as none. The weak pointer allows
    // the target to go sooner by other means.
    pendingDestroy_.push_back({target.weak_from_this(), clock_.time + std::max(0.0f, delay)});
}

void Engine::DestroyImmediate(Object& target) { DestroyNow(target); }

void Engine::DestroyNow(Object& target) {
    if (target.IsDestroyed()) return;
    if (auto* g = dynamic_cast<GameObject*>(&target)) {
        // Only the root of the tree is cut from its parent. The links inside the tree stay, and
        // DestroyObjectTree follows them.
        if (Transform* parent = g->transform_.parent_) {
            auto& siblings = parent->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &g->transform_),
                           siblings.end());
            g->transform_.SetParentLink(nullptr);
        }
        NoteHierarchyChanged();
        DestroyObjectTree(*g);
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        DestroyComponent(*c);
    }
}

// An object's own components go before its children, so a parent's OnDestroy runs ahead of theirs.
// The object is marked last, and the hooks below it still see it as not destroyed.
void Engine::DestroyObjectTree(GameObject& g) {
    if (g.IsDestroyed()) return;
    for (std::size_t i = 0; i < g.components_.size(); ++i) DestroyComponent(*g.components_[i]);
    const std::vector<Transform*> children(g.transform_.children_);
    for (Transform* child : children) DestroyObjectTree(child->gameObject());
    g.destroyed_ = true;
    NoteHierarchyChanged();
    needsCompaction_ = true;
}

void Engine::DestroyComponent(Component& c) {
    if (c.IsDestroyed()) return;
    // Before the destroyed mark, so OnDisable runs while the component still counts as live, and
    // ahead of OnDestroy.
    DisableHook(c);
    c.destroyed_ = true;  // before OnDestroy: it cannot destroy itself twice
    if (c.awoken_) c.OnDestroy();
    // DisableHook returns early if OnEnable never ran, yet Awake may already have set a timed call
    // or routine. These lines end those too.
    c.CancelInvoke();
    routines_.StopAll(c);
    // The entry is nulled and not erased, so other components keep their indices and loops over
    // the registry are not shifted. Compact closes the gap.
    if (c.registryIndex_ < registry_.size() && registry_[c.registryIndex_] == &c)
        registry_[c.registryIndex_] = nullptr;
    needsCompaction_ = true;
}

void Engine::ProcessDestroys() {
    // Destroys requested by OnDestroy hooks with no delay still happen this frame.
    for (bool again = true; again;) {
        again = false;
        std::vector<PendingDestroy> due;
        // Requests not yet due stay in front in their order, and the due ones move out before any
        // hook runs, as hooks may add requests. At time 5, one due at 5 is taken and one due at
        // 5.3 stays.
        auto split = std::stable_partition(
            pendingDestroy_.begin(), pendingDestroy_.end(),
            [&](const PendingDestroy& d) { return d.due > clock_.time + 1e-9; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(pendingDestroy_.end()));
        pendingDestroy_.erase(split, pendingDestroy_.end());
        for (auto& d : due)
            if (auto alive = d.target.lock()) {
                DestroyNow(*alive);
                // Another round follows whenever a target was still alive, because its hooks may
                // have asked for more.
                again = true;
            }
    }
}

void Engine::Compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    // The lists of plain pointers first: erasing from objects_ frees what they point at.
    for (auto& list : hookCandidates_)
        std::erase_if(list, [](const Component* c) { return c->IsDestroyed(); });
    for (auto it = tagged_.begin(); it != tagged_.end();) {
        std::erase_if(it->second, [](const GameObject* g) { return g->IsDestroyed(); });
        it = it->second.empty() ? tagged_.erase(it) : std::next(it);
    }
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& g) { return g->IsDestroyed(); });
    for (auto& g : objects_)
        std::erase_if(g->components_,
                      [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); });
    std::erase(registry_, nullptr);
    // Closing the gaps renumbers the components: of A, null, C, the last goes from 2 to 1. Their
    // relative order holds, so the hook lists stay sorted.
    for (std::size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
    // The kept scans store registry indices, which the renumbering has just made void.
    typeScans_.clear();
}

// The span looks into the live list and copies nothing, so a Retag involving this tag or a Compact
// can invalidate it. A tag nobody carries gives an empty span.
std::span<GameObject* const> Engine::Tagged(std::string_view tag) const {
    const auto it = tagged_.find(tag);
    if (it == tagged_.end()) return {};
    return it->second;
}

void Engine::Retag(GameObject& g, std::string_view from, std::string_view to) {
    if (from != GameObject::kUntagged)
        if (auto it = tagged_.find(from); it != tagged_.end()) std::erase(it->second, &g);
    if (to == GameObject::kUntagged) return;
    auto it = tagged_.find(to);
    if (it == tagged_.end()) it = tagged_.emplace(std::string(to), std::vector<GameObject*>{}).first;
    // Creation order is instance id order.
    auto& list = it->second;
    // Keeps the list sorted however late a tag is given: with ids 3 and 8 listed, object 5 goes
    // between them.
    const auto at = std::upper_bound(list.begin(), list.end(), g.GetInstanceID(),
                                     [](int id, const GameObject* o) { return id < o->GetInstanceID(); });
    list.insert(at, &g);
}

void Engine::Reparent(Transform& child, Transform* parent, bool worldPositionStays) {
    GameObject& g = child.gameObject();
    // The active state and world placement are read before the link changes, as both depend on the
    // old parent.
    const bool wasActive = g.activeInHierarchy();
    const Vector3 worldPosition = child.position();
    const Quaternion worldRotation = child.rotation();
    const Vector3 worldScale = child.lossyScale();
    if (Transform* old = child.parent_) {
        auto& siblings = old->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &child), siblings.end());
    }
    child.SetParentLink(parent);
    NoteHierarchyChanged();
    if (parent) {
        parent->children_.push_back(&child);
        // The whole tree moves to the new parent's scene. Detaching, with a null parent, leaves
        // the scene as it was.
        SetSceneOfTree(g, parent->gameObject().scene_);
    }
    if (worldPositionStays) {
        child.setPosition(worldPosition);
        child.setRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
        // Local scale is world scale over parent scale: 2 under a parent of 4 gives 0.5. The floor
        // prevents a division by zero under a parent scaled to 0.
        child.setLocalScale(worldScale / glm::max(parentScale, Vector3(1e-6f)));
    }
    const bool nowActive = g.activeInHierarchy();
    // Hooks run last, once links, scene and placement are settled, and only if the move changed
    // whether the object is active.
    if (wasActive != nowActive) PropagateActivation(g, nowActive);
}

void Engine::SetSceneOfTree(GameObject& g, Scene* scene) {
    NoteHierarchyChanged();
    g.scene_ = scene;
    for (Transform* child : g.transform_.children_) SetSceneOfTree(child->gameObject(), scene);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: {}", object.name());
        return;
    }
    // UnloadObjectsOf picks objects by their scene, so a tree moved to the persistent scene
    // outlasts the unloading of the one it came from.
    SetSceneOfTree(object, &scenes_.persistent());
}

// Walks a copy, since the hooks may create objects and grow objects_. Only roots are picked, as
// DestroyNow takes their children along.
void Engine::UnloadObjectsOf(const Scene& scene) {
    for (auto& g : std::vector<std::shared_ptr<GameObject>>(objects_))
        if (!g->IsDestroyed() && g->scene_ == &scene && !g->transform().parent()) DestroyNow(*g);
}

// ---- free functions ----

GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return Engine::Current().Instantiate(t, position, rotation, parent);
}
void Destroy(Object& target, float delay) { Engine::Current().Destroy(target, delay); }
void Destroy(Transform& target, float delay) {
    // Given a transform, this destroys the whole object and not the transform alone.
    Engine::Current().Destroy(target.gameObject(), delay);
}
void DestroyImmediate(Object& target) { Engine::Current().DestroyImmediate(target); }
void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }

}  // namespace cabbie
