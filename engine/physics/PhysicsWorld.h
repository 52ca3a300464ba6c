#pragma once
// The physics world of one engine, on Bullet. It steps once per fixed step, then delivers the
// trigger and collision hooks of that step. Components register themselves when enabled.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace cabbie {

class Collider;
class Rigidbody;
class WheelCollider;
class Object;

// What a Bullet collision object stands for; its user pointer.
struct PhysicsProxy {
    enum class Kind { Body, Static, Trigger };
    Kind kind = Kind::Static;
    Rigidbody* body = nullptr;      // the body (Kind::Body) or the body a trigger rides on
    Collider* collider = nullptr;   // the collider (Static, Trigger)
    int layer = 0;
    bool movable = false;           // a dynamic body: it can be pushed
    bool inert = false;             // a body with no colliders: it touches nothing
};

namespace physics_detail {
struct BodyBox;
}

class PhysicsWorld final : public EngineModule, private TransformListener {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current engine's world, made on first use.
    static PhysicsWorld& Current();

    void BeginFrame() override;
    void FixedStep(double dt) override;

    Vector3 gravity() const { return gravity_; }  // m/s²
    void setGravity(Vector3 g);

    // Layer collision matrix: all pairs collide until told otherwise.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    LayerMask CollisionMaskOf(int layer) const { return layerMasks_[layer & 31]; }

    // Closest hit along the ray within maxDistance (m). Triggers are skipped unless asked.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e5f,
                 LayerMask mask = kAllLayers, bool hitTriggers = false,
                 const Rigidbody* ignore = nullptr) const;
    // Closest hit on a rigid body's collider (dynamic or kinematic) along the ray, seeing
    // through static colliders and triggers: what moves in the way, whatever stands around it.
    // Looks only through the bodies, not the city's thousands of static pieces.
    bool RaycastBodies(Vector3 origin, Vector3 direction, RaycastHit& hit,
                       float maxDistance = 1e5f, LayerMask mask = kAllLayers,
                       const Rigidbody* ignore = nullptr) const;
    // The same hit as Raycast without triggers, for a caster that keeps `near` from one cast
    // to the next: the still pieces come from it instead of a walk through the broadphase.
    bool RaycastNear(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                     LayerMask mask, const Rigidbody* ignore, RayNeighbourhood& near) const;
    // m round a ray's own box that its neighbourhood reaches
    static constexpr float kNeighbourhoodReach = 4.0f;
    // Colliders touching the sphere, each once, into `results`; returns how many were written
    // (those past the buffer's end are dropped). Allocates nothing.
    int OverlapSphere(Vector3 centre, float radius, std::span<Collider*> results,
                      LayerMask mask = kAllLayers, bool hitTriggers = true) const;
    bool CheckSphere(Vector3 centre, float radius, LayerMask mask = kAllLayers,
                     bool hitTriggers = false) const;

    long stepCount() const { return stepCount_; }
    btDiscreteDynamicsWorld& bullet() { return *world_; }

    // Called by the components.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c, bool deliverExits = true);
    void AddRigidbody(Rigidbody& rb);
    void RemoveRigidbody(Rigidbody& rb);
    void RebuildBody(Rigidbody& rb);
    void UpdateBodyFlags(Rigidbody& rb);
    void AddWheel(WheelCollider& w);
    void RemoveWheel(WheelCollider& w);
    // Re-filters the pairs of an object after its layer or trigger flag changed.
    void RefilterObject(btCollisionObject& object);

private:
    struct Contact;
    struct PendingEvent;
    struct Internals;

    void SyncBeforeStep(float dt);
    void SyncAfterStep();
    void Interpolate(float alpha);
    void CollectContacts();
    void DeliverEvents();
    void DeliverStays();
    void DropPairsOf(const Collider& c);
    void AttachToBody(Collider& c, Rigidbody& rb);
    void MakeStandalone(Collider& c);
    void DropStandalone(Collider& c);
    Rigidbody* FindBodyFor(const Collider& c) const;
    void UndoStaticImpacts(Rigidbody& rb);
    void FollowMovedChildren(Rigidbody& rb);
    void SyncStatic(Collider& c);
    void QueueStaticSync(Collider& c);
    void WatchStatic(Collider& c);
    void UnwatchStatic(Collider& c);
    void OnTransformChanged(Transform& t) override;
    // The bodies' broadphase boxes as they stand after the last step.
    const std::vector<physics_detail::BodyBox>& BodyBoxes() const;

    std::unique_ptr<Internals> bt_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<LayerMask, 32> layerMasks_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> standalone_;
    // Static and trigger colliders stand still by the thousand: each step syncs only those
    // whose transform said it moved (or whose layer changed), in the order they were added.
    std::unordered_map<const Transform*, std::vector<Collider*>> watched_;
    std::vector<Collider*> syncQueue_;
    std::uint64_t nextStandaloneOrder_ = 0;
    std::vector<WheelCollider*> wheels_;
    std::vector<Contact> contacts_, previousContacts_;
    std::vector<PendingEvent> events_;
    std::vector<std::shared_ptr<Object>> stays_;  // trigger pairs with a stay listener, two a pair
    long stepCount_ = 0;
    std::uint64_t bodyVersion_ = 1;  // moves on when bodies come, go or are rebuilt
    std::uint64_t stillVersion_ = 1;  // moves on when a static collider comes, goes or moves
    bool delivering_ = false;  // inside the hooks of a step
};

}  // namespace cabbie
