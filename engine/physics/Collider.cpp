#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace cabbie {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();  // moves between the body's compound and a trigger object of its own
}

void Collider::setFriction(float f) {
    friction_ = f;
    ShapeChanged();
}

void Collider::setBounciness(float b) {
    bounciness_ = b;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (body_) return body_;
    if (proxy_ && proxy_->body) return proxy_->body;
    return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* w = Engine::Current().Module<PhysicsWorld>()) w->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (!registered_) return;
    // Pairs are kept by collider, so re-registering does not repeat enter events.
    PhysicsWorld& world = PhysicsWorld::Current();
    world.RemoveCollider(*this, false);
    world.AddCollider(*this);
}

}  // namespace cabbie
