#pragma once
// A named thing in a scene: a transform, a tag and layer, an active flag and its components.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace cabbie {

class Component;
class Scene;

class GameObject final : public Object {
public:
    // Made through Create() or Instantiate(); the engine owns every game object.
    struct Key {
    private:
        friend class Engine;
        Key() = default;
    };
    GameObject(Key, std::string name, const std::uint64_t& hierarchyEpoch);
    ~GameObject() override;

    // A new object in the scene being built, else the active scene. Its components wake when
    // they are added, unless a template or scene build is in progress (then at its end).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    static constexpr std::string_view kUntagged = "Untagged";
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        const int clamped = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
        if (clamped == layer_) return;
        layer_ = clamped;
        transform_.NotifyListener();
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        if (IsDestroyed() || !activeSelf_) return false;
        if (activeEpoch_ == *hierarchyEpoch_) return activeCached_;
        return RefreshActiveInHierarchy();
    }
    void SetActive(bool active);
    Scene* scene() const { return scene_; }

    template <class T, class... A>
    T& AddComponent(A&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    std::span<const std::shared_ptr<Component>> components() const { return components_; }

    // The first active object with this name; a path "a/b" walks from a root object named a.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    Component& Attach(std::shared_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    bool RefreshActiveInHierarchy() const;

    Transform transform_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    Scene* scene_ = nullptr;
    bool wakePending_ = false;  // queued to wake at the end of a build scope
    // activeInHierarchy is asked for every component every frame and walks up to the root:
    // the answer is kept until the engine's count of hierarchy changes (activation, parents,
    // scene loads, destroys) moves on.
    const std::uint64_t* hierarchyEpoch_;
    mutable std::uint64_t activeEpoch_ = 0;
    mutable bool activeCached_ = false;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace cabbie

#include "engine/core/Component.h"

namespace cabbie {

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_shared<T>(std::forward<A>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_.children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace cabbie
