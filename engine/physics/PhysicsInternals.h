#pragma once
// Internal to engine/physics: the Bullet objects behind PhysicsWorld and its contact records.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CityDynamicsWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace cabbie {

namespace physics_detail {

constexpr float kContactSlop = 0.005f;  // m: solids this close count as touching

inline PhysicsProxy* ProxyOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsProxy*>(o->getUserPointer()) : nullptr;
}

// Where `t` sits on its ancestor `body` (position in the body's local units, before the body's
// own scale), from local poses alone: world poses may be drawn between steps, and the
// simulation must not depend on how frames are paced.
inline void PoseOnBody(const Transform& t, const Transform& body, Vector3& position,
                       Quaternion& rotation) {
    position = Vector3(0.0f);
    rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    for (const Transform* x = &t; x && x != &body; x = x->parent()) {
        position = x->localPosition() + x->localRotation() * (x->localScale() * position);
        rotation = x->localRotation() * rotation;
    }
}

// The collider behind a collision object; `childIndex` picks the part of a body's compound.
Collider* ResolveCollider(const btCollisionObject* o, int childIndex);

}  // namespace physics_detail

namespace physics_detail {
struct BodyBox {
    btCollisionObject* object;
    btVector3 min, max;
};

inline bool HasBody(const PhysicsProxy& p) { return p.body != nullptr; }

// Which pairs Bullet may even look at: the layer matrix, no body against itself, and only
// pairs where something can move or something is a trigger.
struct PairFilter final : btOverlapFilterCallback {
    const std::array<LayerMask, 32>* masks = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsProxy* a = ProxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const PhysicsProxy* b = ProxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return true;
        if (a->inert || b->inert) return false;
        if (a->body && a->body == b->body) return false;
        if (!HasBody(*a) && !HasBody(*b)) return false;
        if (!((*masks)[a->layer & 31] & LayerBit(b->layer))) return false;
        const bool trigger =
            a->kind == PhysicsProxy::Kind::Trigger || b->kind == PhysicsProxy::Kind::Trigger;
        if (!trigger && !a->movable && !b->movable) return false;
        return true;
    }
};

}  // namespace physics_detail

struct PhysicsWorld::Internals {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics_detail::CityDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    physics_detail::PairFilter filter;
    btSphereShape placeholder{0.01f};  // the shape of a body with no colliders yet
    // The bodies' broadphase boxes side by side, for the body rays: they change only in a step
    // or when bodies come, go or are rebuilt, and are read many times in between.
    std::vector<physics_detail::BodyBox> bodyBoxes;
    long bodyBoxesStep = -1;
    std::uint64_t bodyBoxesVersion = 0;
};

struct PhysicsWorld::Contact {
    int idA = 0, idB = 0;  // collider instance ids, idA < idB
    std::shared_ptr<Object> a, b;
    bool trigger = false;
    Vector3 relativeVelocity{0.0f};  // b's velocity minus a's (m/s)
    std::array<ContactPoint, 4> points{};  // normals point from b toward a
    int pointCount = 0;
};

struct PhysicsWorld::PendingEvent {
    Contact contact;
    bool enter = true;
    // The objects stay readable in the hooks even when they were destroyed meanwhile.
    std::shared_ptr<Object> objectA, objectB;
};

}  // namespace cabbie
