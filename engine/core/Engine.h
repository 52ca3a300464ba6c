#pragma once
// Owns the clock, scenes, scheduled calls, routines, random generator, log and the modules
// (physics, store, renderer, audio, input...). One engine is current at a time; the static
// facades (Time, Random, SceneManager, Prefs) read it. Each test makes a fresh one.
#include <cstdint>
#include <filesystem>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace cabbie {

struct EngineOptions {
    std::optional<std::uint64_t> seed;  // none: seeded from the clock
    std::filesystem::path logFile;      // empty: no log file
    std::filesystem::path dataDirectory;  // the player's files; empty: none (tests)
    bool logToStderr = true;
    double fixedDeltaTime = 0.02;  // s
    // Longest frame the game's logic takes in one go (s); 0: no limit. A longer frame plays
    // as equal sub-frames no longer than this, each a whole frame of logic, and only the last
    // draws: a slow machine then takes the game's decisions as often as a fast one.
    double logicFrameLimit = 0.0;
    // Faults a shipped game only logs (reading an input name nothing defines) throw instead,
    // so a test fails where the fault is. Tests turn it on.
    bool strictChecks = false;
};

// A template: a named builder of an object tree (what a level calls a prefab).
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one frame that took `realSeconds`: fixed steps, Update, routines and scheduled
    // calls, LateUpdate, UI, render, end of frame. Past the logic-frame limit, all but the
    // render run once per sub-frame.
    void Step(double realSeconds);
    // How many sub-frames a frame of `realSeconds` plays as at the clock's time scale.
    int SubFramesOf(double realSeconds) const;

    // Asks the main loop to stop; Shutdown() then calls OnApplicationQuit on live components.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void Shutdown();
    void SetApplicationFocus(bool focused);

    Clock& GetClock() { return clock_; }
    LogHub& Log() { return log_; }
    const std::filesystem::path& dataDirectory() const { return options_.dataDirectory; }
    bool strictChecks() const { return options_.strictChecks; }
    RandomGenerator& GetRandom() { return random_; }
    SceneSystem& Scenes() { return scenes_; }
    RoutineRunner& Routines() { return routines_; }
    InvokeScheduler& Invokes() { return invokes_; }

    template <class M, class... A>
    M& AddModule(A&&... args) {
        static_assert(std::is_base_of_v<EngineModule, M>);
        auto module = std::make_unique<M>(std::forward<A>(args)...);
        M& ref = *module;
        modules_.push_back(std::move(module));
        return ref;
    }
    // The module of type M, made with its default constructor if there is none yet.
    template <class M>
    M& EnsureModule() {
        if (M* m = Module<M>()) return *m;
        return AddModule<M>();
    }
    template <class M>
    M* Module() const {
        // Asked many times a frame (PhysicsWorld::Current for every ray): a found module is
        // kept by type (main loop only). Modules are only ever added, at the end, so a kept
        // answer stays right.
        const void* key = &kModuleKey<M>;
        for (const auto& [k, module] : foundModules_)
            if (k == key) return static_cast<M*>(module);
        for (const auto& m : modules_)
            if (auto* found = dynamic_cast<M*>(m.get())) {
                foundModules_.emplace_back(key, found);
                return found;
            }
        return nullptr;
    }

    // Every module that implements interface I (a module may implement several).
    template <class I>
    std::vector<I*> ModulesOf() const {
        std::vector<I*> out;
        for (const auto& m : modules_)
            if (auto* found = dynamic_cast<I*>(m.get())) out.push_back(found);
        return out;
    }

    // Objects.
    GameObject& NewGameObject(std::string name, Transform* parent);
    GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    void Destroy(Object& target, float delay = 0.0f);
    void DestroyImmediate(Object& target);
    void DontDestroyOnLoad(GameObject& object);
    void Reparent(Transform& child, Transform* parent, bool worldPositionStays);
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Objects carrying `tag` (not "Untagged"), in creation order; destroyed ones linger until
    // the end of the frame.
    std::span<GameObject* const> Tagged(std::string_view tag) const;

    // Defers waking new components until the outermost scope ends (used while a template or
    // a scene step builds a tree, so Awake sees the finished tree).
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : e_(e) { ++e_.buildDepth_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& e_;
    };

    // Work off the main loop: the job runs on a worker, its result is handed over on the main
    // loop (where a routine awaiting it resumes).
    template <class T>
    std::shared_ptr<AsyncResult<T>> RunOnWorker(std::function<T()> job);
    // Thread-safe: queues `f` to run on the main loop at the start of the next frame.
    void PostToMainThread(std::function<void()> f);

    int NextInstanceId() { return ++nextInstanceId_; }

    // Called by components and objects; not for game code.
    void OnComponentAttached(Component& c);
    void WakeTree(GameObject& root);
    void SetComponentEnabled(Component& c, bool enabled);
    void PropagateActivation(GameObject& root, bool nowActive);
    void DestroyNow(Object& target);
    void UnloadObjectsOf(const Scene& scene);
    void Retag(GameObject& g, std::string_view from, std::string_view to);
    // Something that decides activeInHierarchy changed: kept answers are void.
    void NoteHierarchyChanged() { ++hierarchyEpoch_; }

private:
    void RunFrame(double realSeconds, int part, int parts);
    void RunStarts();
    void RunHook(void (Component::*hook)(), unsigned skipBit);
    void EnableHook(Component& c);
    void DisableHook(Component& c);
    void JoinHooks(Component& c);
    void LeaveHooks(Component& c);
    static bool MadeBefore(const Component* a, const Component* b);  // registry order
    void DestroyObjectTree(GameObject& g);
    void DestroyComponent(Component& c);
    void ProcessDestroys();
    void Compact();
    void DrainMainThreadQueue();
    void SetSceneOfTree(GameObject& g, Scene* scene);

    EngineOptions options_;
    Engine* previous_ = nullptr;
    Clock clock_;
    LogHub log_;
    RandomGenerator random_;
    InvokeScheduler invokes_;
    RoutineRunner routines_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Component*> registry_;  // every attached component, null once destroyed
    // FindObjectsOfType's kept casts, per type asked for: the registry indices (and cast
    // pointers) of the components of that type among the first `scanned`. Registry entries
    // only ever go null or join at the end until a compaction, which drops every scan.
    struct TypeScan {
        const void* key = nullptr;
        std::size_t scanned = 0;
        std::vector<std::pair<std::size_t, void*>> hits;
    };
    mutable std::vector<TypeScan> typeScans_;
    TypeScan& ScanOf(const void* key) const {
        for (TypeScan& scan : typeScans_)
            if (scan.key == key) return scan;
        return typeScans_.emplace_back(TypeScan{key, 0, {}});
    }
    // Per frame hook, the live components (enabled, in an active tree) that may have their own,
    // in registry order: a class found to have none leaves the list, and so does a component
    // switched off, so a city of still or hidden things costs nothing per frame. A component
    // that comes live while a pass of a hook runs joins that hook's list after the pass.
    std::array<std::vector<Component*>, 3> hookCandidates_;
    std::array<std::vector<Component*>, 3> joiningHooks_;
    std::array<bool, 3> leftDuringPass_{};
    int runningHook_ = -1;  // slot of the hook whose pass is under way
    std::map<std::string, std::vector<GameObject*>, std::less<>> tagged_;
    std::uint64_t hierarchyEpoch_ = 1;
    std::vector<std::weak_ptr<Object>> pendingStart_;
    struct PendingDestroy {
        std::weak_ptr<Object> target;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<GameObject*> pendingWake_;
    int buildDepth_ = 0;
    bool needsCompaction_ = false;
    bool startsMayBeDue_ = false;  // an OnEnable ran since the last pass over pendingStart_
    bool quitRequested_ = false;
    bool shutDown_ = false;
    int nextInstanceId_ = 0;
    std::mutex mainQueueMutex_;
    std::vector<std::function<void()>> mainQueue_;
    std::vector<std::jthread> workers_;
    // Calls `f` on every module, by index: a module may make another one on demand while it
    // runs (the store, analytics), which must not pull the list from under the loop.
    template <class F>
    void ForEachModule(F&& f) {
        for (std::size_t i = 0; i < modules_.size(); ++i) f(*modules_[i]);
    }
    std::vector<std::unique_ptr<EngineModule>> modules_;
    // One address per type, to key foundModules_ and typeScans_ without comparing type names.
    template <class M>
    static constexpr char kModuleKey = 0;
    mutable std::vector<std::pair<const void*, void*>> foundModules_;
    SceneSystem scenes_;  // last: its scenes refer to the engine's objects
};

// Free functions in the words game code uses.
GameObject& Instantiate(const Template& t, Vector3 position = Vector3(0.0f),
                        Quaternion rotation = math::Identity(), Transform* parent = nullptr);
void Destroy(Object& target, float delay = 0.0f);
void Destroy(Transform& target, float delay = 0.0f);
void DestroyImmediate(Object& target);
void DontDestroyOnLoad(GameObject& object);

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    // A component's type never changes, so each one is cast once per type asked for: the
    // scan of a type goes on from where it stopped, and the active checks read its hits only.
    TypeScan& scan = ScanOf(&kModuleKey<T>);
    for (; scan.scanned < registry_.size(); ++scan.scanned)
        if (Component* c = registry_[scan.scanned]; c && !c->IsDestroyed())
            if (T* t = dynamic_cast<T*>(c)) scan.hits.push_back({scan.scanned, t});
    std::vector<T*> out;
    for (const auto& [index, found] : scan.hits) {
        const Component* c = registry_[index];
        if (!c || c->IsDestroyed()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        out.push_back(static_cast<T*>(found));
    }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = Engine::Current().FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

template <class T>
std::shared_ptr<AsyncResult<T>> Engine::RunOnWorker(std::function<T()> job) {
    auto op = std::make_shared<AsyncResult<T>>();
    workers_.emplace_back([this, op, job = std::move(job)] {
        std::optional<T> value;
        try {
            value = job();
        } catch (const std::exception& e) {
            Debug::LogError("Exception: worker job failed: {}", e.what());
        }
        PostToMainThread([op, value = std::move(value)]() mutable {
            op->result = std::move(value);
            op->Complete();
        });
    });
    return op;
}

}  // namespace cabbie
