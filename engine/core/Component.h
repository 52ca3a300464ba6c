#pragma once
// One behaviour of a game object. The engine calls its hooks at fixed moments of the frame;
// it is live while it is enabled and its object is active in the hierarchy.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace cabbie {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct RoutineTask;

class Component : public Object {
public:
    Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Hooks, each called by the engine at its moment of the frame.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions do nothing but note that the class has none of its own, so the engine
    // stops calling them: a city of thousands of still objects costs nothing per frame.
    virtual void FixedUpdate() { noHooks_ |= kNoFixedUpdate; }
    virtual void Update() { noHooks_ |= kNoUpdate; }
    virtual void LateUpdate() { noHooks_ |= kNoLateUpdate; }
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // Every fixed step while a trigger overlap lasts, the step it began included. Like the
    // per-frame hooks, the base version notes that the class has none and is not called again.
    virtual void OnTriggerStay(Collider&) { noHooks_ |= kNoTriggerStay; }
    bool hearsTriggerStay() const { return (noHooks_ & kNoTriggerStay) == 0; }
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool) {}

    // Scheduled calls by name, in game time. The name must have been registered.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Routines run until they finish, are stopped, or this component is disabled.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

protected:
    // Makes a method callable by name through Invoke and InvokeRepeating.
    void RegisterInvoke(std::string name, std::function<void()> method);
    template <class C>
    void RegisterInvoke(std::string name, void (C::*method)()) {
        C* self = static_cast<C*>(this);
        RegisterInvoke(std::move(name), [self, method] { (self->*method)(); });
    }

private:
    static constexpr unsigned kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4, kNoTriggerStay = 8;
    unsigned noHooks_ = 0;

    friend class Engine;
    friend class GameObject;
    friend class InvokeScheduler;
    friend class RoutineRunner;

    struct InvokeMethod {
        std::string name;
        std::function<void()> call;
        unsigned epoch = 0;  // bumped by CancelInvoke(name): older pending calls are void
        int pending = 0;     // scheduled calls still to come
    };
    int FindMethod(std::string_view name) const;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledHookRan_ = false;  // OnEnable ran and OnDisable has not yet
    std::size_t registryIndex_ = 0;
    std::deque<InvokeMethod> methods_;  // a deque: registering never moves a method being called
    unsigned invokeEpoch_ = 0;  // bumped by CancelInvoke(): every pending call is void
    std::vector<RoutineTask*> routines_;
};

}  // namespace cabbie

#include "engine/core/GameObject.h"

namespace cabbie {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace cabbie
