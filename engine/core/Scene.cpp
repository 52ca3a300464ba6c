/*
 * Keeps the registered scene definitions and the live scenes, and changes scenes through a queue.
 * `Load` and `Unload` merely append a request and hand back its operation; `Advance` later works
 * from the front of the queue, so requests never overtake one another. While a build step runs,
 * `building_` makes `target()` return the new scene, and `Activate` then marks it loaded and wakes
 * its objects. The persistent scene is left out of lookups, counts and unloading.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace cabbie {

// Scans the engine's whole object list, so the cost grows with all objects and not just this
// scene's. The result is a snapshot.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& g : Engine::Current().objects())
        if (!g->IsDestroyed() && g->scene() == this && !g->transform().parent())
            roots.push_back(g.get());
    return roots;
}

SceneSystem::SceneSystem(Engine& engine) : engine_(engine) {
    persistent_ = &NewScene("DontDestroyOnLoad", -1);
    persistent_->loaded_ = true;
    // Objects made before any scene load (tests, start-up) live in an untitled scene that
    // the first single load replaces.
    active_ = &NewScene("Untitled", -1);
    active_->loaded_ = true;
}

SceneSystem::~SceneSystem() = default;

Scene& SceneSystem::NewScene(std::string name, int buildIndex) {
    // Held by pointer so that a scene's address survives growth of the vector; `active_`,
    // `building_` and pending loads keep raw pointers. A new scene starts unloaded, which hides it
    // from lookups until it is activated.
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex, nextHandle_++));
    return *scenes_.back();
}

// Names are unique: registering a name again replaces the earlier definition in its place.
void SceneSystem::Register(SceneDefinition definition) {
    for (auto& d : definitions_)
        if (d.name == definition.name) {
            d = std::move(definition);
            return;
        }
    definitions_.push_back(std::move(definition));
}

const SceneDefinition* SceneSystem::Definition(std::string_view name) const {
    for (const auto& d : definitions_)
        if (d.name == name) return &d;
    return nullptr;
}

const SceneDefinition* SceneSystem::Definition(int buildIndex) const {
    // Scenes loadable by name only share the index -1, so a negative index must match none of
    // them.
    for (const auto& d : definitions_)
        if (buildIndex >= 0 && d.buildIndex == buildIndex) return &d;
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneSystem::Load(std::string_view name, LoadSceneMode mode,
                                                  bool async) {
    // Resolved at the call, so an unknown name fails here and never enters the queue.
    const SceneDefinition* d = Definition(name);
    if (!d) {
        Debug::LogError("Scene '{}' couldn't be loaded because it has not been added to the "
                        "build settings",
                        name);
        return nullptr;
    }
    return Enqueue(d, mode, async);
}

std::shared_ptr<AsyncOperation> SceneSystem::Load(int buildIndex, LoadSceneMode mode, bool async) {
    const SceneDefinition* d = Definition(buildIndex);
    if (!d) {
        Debug::LogError("Scene with build index {} couldn't be loaded: no such scene", buildIndex);
        return nullptr;
    }
    return Enqueue(d, mode, async);
}

std::shared_ptr<AsyncOperation> SceneSystem::Enqueue(const SceneDefinition* d, LoadSceneMode mode,
                                                     bool async) {
    PendingLoad load{d, {}, mode, async, std::make_shared<AsyncOperation>()};
    // Copied before the move, which leaves `load.operation` empty.
    auto op = load.operation;
    pending_.push_back(std::move(load));
    return op;
}

std::shared_ptr<AsyncOperation> SceneSystem::Unload(std::string_view name) {
    if (!GetByName(name)) {
        Debug::LogError("Scene '{}' is not loaded and cannot be unloaded", name);
        return nullptr;
    }
    // The null definition marks this as an unload; the mode and async values are not read for it.
    PendingLoad load{nullptr, std::string(name), LoadSceneMode::Additive, true,
                     std::make_shared<AsyncOperation>()};
    auto op = load.operation;
    pending_.push_back(std::move(load));
    return op;
}

void SceneSystem::Advance() {
    // Loads finish in the order they were asked for; an asynchronous one takes a step a frame,
    // a plain one (and any plain ones queued behind it) finishes now.
    while (!pending_.empty()) {
        // A build step may queue further loads while the front entry is in use: `push_back` on a
        // deque keeps references to its elements valid.
        if (!AdvanceOne(pending_.front())) return;
        pending_.pop_front();
    }
}

bool SceneSystem::AdvanceOne(PendingLoad& load) {
    if (!load.definition) {
        // Looked up again, because a request ahead in the queue may have removed the scene since
        // `Unload` checked. The operation completes either way.
        if (Scene* s = GetByName(load.unloadName)) UnloadScene(*s);
        load.operation->Complete();
        return true;
    }
    const SceneDefinition& d = *load.definition;
    // Created on the first visit and reused when an asynchronous load comes back for its next
    // step.
    if (!load.scene) load.scene = &NewScene(d.name, d.buildIndex);
    const std::size_t total = d.steps.size();
    const bool allAtOnce = !load.async;
    while (load.nextStep < total) {
        building_ = load.scene;
        {
            Engine::BuildScope scope(engine_);
            d.steps[load.nextStep]();
        }
        building_ = nullptr;
        ++load.nextStep;
        load.operation->SetProgress(0.9f * static_cast<float>(load.nextStep) /
                                    static_cast<float>(total));
        // An asynchronous load leaves after the last step too: three steps report 0.3, 0.6 and 0.9
        // over three calls, and activation comes in the fourth at the earliest.
        if (!allAtOnce) return false;
    }
    load.operation->SetProgress(0.9f);
    // A load held back here stays at the front, so everything queued behind it waits as well.
    if (!load.operation->allowSceneActivation) return false;
    Activate(load);
    return true;
}

void SceneSystem::Activate(PendingLoad& load) {
    Scene& scene = *load.scene;
    if (load.mode == LoadSceneMode::Single) {
        // Set before the others go, so that `UnloadScene` does not choose or create a replacement
        // active scene. `loadedScenes` returns a copy, which the erasing inside the loop cannot
        // disturb.
        active_ = &scene;
        for (Scene* s : loadedScenes())
            if (s != &scene) UnloadScene(*s);
    }
    // Marked loaded before its objects wake, so code run by the activation can already find the
    // scene by name.
    scene.loaded_ = true;
    engine_.NoteHierarchyChanged();
    for (GameObject* root : scene.GetRootGameObjects())
        if (root->activeSelf()) engine_.PropagateActivation(*root, true);
    // Completed last: whoever waits on the operation finds the scene's active roots already
    // activated.
    load.operation->Complete();
}

void SceneSystem::UnloadScene(Scene& scene) {
    if (&scene == persistent_) return;
    engine_.UnloadObjectsOf(scene);
    scene.loaded_ = false;
    engine_.NoteHierarchyChanged();
    if (active_ == &scene) {
        // The first other loaded scene becomes active; with none, an empty one.
        Scene* next = nullptr;
        // Takes the oldest one that qualifies. A scene still being built has `loaded_` false and
        // is passed over.
        for (auto& s : scenes_)
            if (s.get() != &scene && s.get() != persistent_ && s->loaded_) {
                next = s.get();
                break;
            }
        if (!next) {
            next = &NewScene("Untitled", -1);
            next->loaded_ = true;
        }
        active_ = next;
    }
    // Frees the scene, so `scene` and other pointers to it are dead from here on; this has to stay
    // the last step.
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

bool SceneSystem::SetActive(Scene& scene) {
    if (!scene.loaded_ || &scene == persistent_) return false;
    active_ = &scene;
    return true;
}

Scene* SceneSystem::GetByName(std::string_view name) {
    // With two loaded scenes of one name, the one created first is found.
    for (auto& s : scenes_)
        if (s->loaded_ && s.get() != persistent_ && s->name_ == name) return s.get();
    return nullptr;
}

Scene* SceneSystem::GetByBuildIndex(int buildIndex) {
    for (auto& s : scenes_)
        if (s->loaded_ && s.get() != persistent_ && s->buildIndex_ == buildIndex) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneSystem::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        if (s->loaded_ && s.get() != persistent_) out.push_back(s.get());
    return out;
}

int SceneSystem::loadedCount() const { return static_cast<int>(loadedScenes().size()); }

// ---- facade ----

namespace {
// Asks for the current engine at each call, so the facade holds no state of its own.
SceneSystem& S() { return Engine::Current().Scenes(); }
}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // The operation is dropped, so an unknown name shows up in the log alone. The present scene is
    // still active when this returns.
    S().Load(name, mode, false);
}
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    S().Load(buildIndex, mode, false);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    return S().Load(name, mode, true);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return S().Load(buildIndex, mode, true);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return S().Unload(name);
}
Scene& SceneManager::GetActiveScene() { return S().active(); }
bool SceneManager::SetActiveScene(Scene& scene) { return S().SetActive(scene); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return S().GetByName(name); }
int SceneManager::sceneCount() { return S().loadedCount(); }
// Counts all registered definitions, including those without a build index.
int SceneManager::sceneCountInBuildSettings() { return S().registeredCount(); }

}  // namespace cabbie
