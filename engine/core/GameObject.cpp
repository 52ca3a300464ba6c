#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace cabbie {

GameObject::GameObject(Key, std::string name) : transform_(*this) { name_ = std::move(name); }

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().NewGameObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    if (IsDestroyed() || !activeSelf_) return false;
    if (const Transform* p = transform_.parent()) return p->gameObject().activeInHierarchy();
    return scene_ && scene_->isLoaded();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || IsDestroyed()) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now) Engine::Current().PropagateActivation(*this, now);
}

Component& GameObject::Attach(std::shared_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    Engine::Current().OnComponentAttached(c);
    return c;
}

namespace {
template <class F>
void ForEachLive(F&& f) {
    for (const auto& g : Engine::Current().objects())
        if (g->activeInHierarchy())
            if (f(*g)) return;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    GameObject* found = nullptr;
    ForEachLive([&](GameObject& g) {
        if (g.name() != first) return false;
        if (slash == std::string_view::npos) {
            found = &g;
            return true;
        }
        if (g.transform().parent()) return false;  // a path starts at a root object
        Transform* t = g.transform().Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject().activeInHierarchy()) {
            found = &t->gameObject();
            return true;
        }
        return false;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachLive([&](GameObject& g) {
        if (!g.CompareTag(tag)) return false;
        found = &g;
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachLive([&](GameObject& g) {
        if (g.CompareTag(tag)) out.push_back(&g);
        return false;
    });
    return out;
}

}  // namespace cabbie
