#pragma once
// Scenes: registered by build index and name, loaded singly or additively, at once or over
// several frames with progress.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace cabbie {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// How to make a scene: build steps run one per frame by an asynchronous load (all at once by
// a plain load). Each step creates objects; they wake when the scene is activated.
struct SceneDefinition {
    std::string name;
    int buildIndex = -1;  // -1: loadable by name only
    std::vector<std::function<void()>> steps;
};

class Scene {
public:
    Scene(std::string name, int buildIndex, int handle)
        : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneSystem;
    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = false;
};

class Engine;

class SceneSystem {
public:
    explicit SceneSystem(Engine& engine);
    ~SceneSystem();

    void Register(SceneDefinition definition);
    const SceneDefinition* Definition(std::string_view name) const;
    const SceneDefinition* Definition(int buildIndex) const;
    int registeredCount() const { return static_cast<int>(definitions_.size()); }

    // A plain load completes at the end of this frame; an asynchronous one builds a step a
    // frame. Unknown scenes log an error and return nullptr.
    std::shared_ptr<AsyncOperation> Load(std::string_view name, LoadSceneMode mode, bool async);
    std::shared_ptr<AsyncOperation> Load(int buildIndex, LoadSceneMode mode, bool async);
    std::shared_ptr<AsyncOperation> Unload(std::string_view name);

    Scene& active() { return *active_; }
    bool SetActive(Scene& scene);
    Scene* GetByName(std::string_view name);
    Scene* GetByBuildIndex(int buildIndex);
    Scene& persistent() { return *persistent_; }
    // Loaded scenes, not counting the one that holds objects kept across loads.
    int loadedCount() const;
    std::vector<Scene*> loadedScenes() const;
    // The scene new objects belong to: the one being built, else the active one.
    Scene& target() { return building_ ? *building_ : *active_; }

    // End-of-frame work: advances the pending loads and unloads.
    void Advance();
    bool busy() const { return !pending_.empty(); }

private:
    struct PendingLoad {
        const SceneDefinition* definition;  // nullptr: an unload
        std::string unloadName;
        LoadSceneMode mode;
        bool async;
        std::shared_ptr<AsyncOperation> operation;
        Scene* scene = nullptr;
        std::size_t nextStep = 0;
    };
    std::shared_ptr<AsyncOperation> Enqueue(const SceneDefinition* definition, LoadSceneMode mode,
                                            bool async);
    bool AdvanceOne(PendingLoad& load);
    void Activate(PendingLoad& load);
    void UnloadScene(Scene& scene);
    Scene& NewScene(std::string name, int buildIndex);

    Engine& engine_;
    std::vector<SceneDefinition> definitions_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    Scene* building_ = nullptr;
    std::deque<PendingLoad> pending_;
    int nextHandle_ = 1;
};

// Static facade over the current engine's scenes.
struct SceneManager {
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static int sceneCountInBuildSettings();
};

}  // namespace cabbie
