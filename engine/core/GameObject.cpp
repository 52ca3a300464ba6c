/*
 * Creates game objects, works out whether they are active and searches for them by name, path or
 * tag. The engine holds the object and tag lists, so creation, retagging, activation and attaching
 * go through Engine::Current(). Each object caches its ancestors' activity against the engine's
 * hierarchy counter, and the searches use that to skip inactive objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace cabbie {

// Keeps the address of the counter, not its value, so the counter must outlive the object.
GameObject::GameObject(Key, std::string name, const std::uint64_t& hierarchyEpoch)
    : transform_(*this), hierarchyEpoch_(&hierarchyEpoch) {
    name_ = std::move(name);
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().NewGameObject(std::move(name), parent);
}

// Called once the object's own flag and destroyed state have passed, so the cache holds just the
// ancestors' part. A root is active only in a loaded scene.
bool GameObject::RefreshActiveInHierarchy() const {
    const Transform* p = transform_.parent();
    activeCached_ = p ? p->gameObject().activeInHierarchy() : scene_ && scene_->isLoaded();
    activeEpoch_ = *hierarchyEpoch_;
    return activeCached_;
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    // The engine is given both the old and the new tag, so this must come before tag_ is
    // overwritten.
    Engine::Current().Retag(*this, tag_, tag);
    tag_ = std::move(tag);
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || IsDestroyed()) return;
    // Read before the flag flips. Under an inactive parent both readings are false, so the flag
    // changes but nothing is propagated.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    // Without this, descendants would keep answering from caches stamped with the old count.
    Engine::Current().NoteHierarchyChanged();
    const bool now = activeInHierarchy();
    if (was != now) Engine::Current().PropagateActivation(*this, now);
}

Component& GameObject::Attach(std::shared_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // The owner and the list entry are set first, so the engine sees a fully attached component.
    Engine::Current().OnComponentAttached(c);
    return c;
}

namespace {
// `match` is asked first: a name or tag compare is cheaper than the activation check.
template <class M, class F>
void ForEachLive(M&& match, F&& f) {
    for (const auto& g : Engine::Current().objects())
        if (match(*g) && g->activeInHierarchy())
            if (f(*g)) return;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    GameObject* found = nullptr;
    ForEachLive([&](const GameObject& g) { return g.name() == first; }, [&](GameObject& g) {
        if (slash == std::string_view::npos) {
            found = &g;
            return true;
        }
        if (g.transform().parent()) return false;  // a path starts at a root object
        Transform* t = g.transform().Find(nameOrPath.substr(slash + 1));
        // Only the root is known to be active here. If "car/door" leads to an inactive door, the
        // search goes on to the next root named car.
        if (t && t->gameObject().activeInHierarchy()) {
            found = &t->gameObject();
            return true;
        }
        return false;
    });
    return found;
}

namespace {
// Tagged objects are looked up in the engine's lists (kept in creation order, like the
// object list), so a search costs the objects that carry the tag, not the whole city.
template <class F>
void ForEachLiveWithTag(std::string_view tag, F&& f) {
    Engine& engine = Engine::Current();
    if (tag == GameObject::kUntagged) {
        ForEachLive([&](const GameObject& g) { return g.CompareTag(tag); }, f);
        return;
    }
    for (GameObject* g : engine.Tagged(tag))
        if (g->activeInHierarchy())
            if (f(*g)) return;
}
}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachLiveWithTag(tag, [&](GameObject& g) {
        found = &g;
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachLiveWithTag(tag, [&](GameObject& g) {
        out.push_back(&g);
        return false;
    });
    return out;
}

}  // namespace cabbie
