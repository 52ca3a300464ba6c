// Ray casts and overlap tests against the world.
#include <algorithm>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternals.h"

namespace cabbie {

using namespace physics_detail;

namespace {

// Reads the layer of the collider's own object, so two colliders of one body can answer
// differently to the same mask.
bool LayerIn(const Collider& c, LayerMask mask) { return mask & LayerBit(c.gameObject().layer()); }

// Skips triggers (unless asked) and one body; the layer test is per collider, on the hit.
bool Admit(const btCollisionObject* o, bool hitTriggers, const Rigidbody* ignore) {
    const PhysicsProxy* p = ProxyOf(o);
    if (!p || p->inert) return false;
    // Triggers are settled by hitTriggers alone; the ignored body is compared only for solid
    // bodies, below.
    if (p->kind == PhysicsProxy::Kind::Trigger) return hitTriggers;
    if (ignore && p->kind == PhysicsProxy::Kind::Body && p->body == ignore) return false;
    return true;
}

// Remembers which collider the nearest hit belongs to, beside the point, normal and fraction the
// base class records. Whatever addSingleResult returns is the fraction up to which Bullet goes on
// looking.
struct ClosestRay final : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, LayerMask mask, bool triggers,
               const Rigidbody* ignore)
        : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers), ignore(ignore) {}
    // Asked by the world's own ray walk in Raycast. rayTestSingle goes straight to the shape
    // without asking, so RaycastNear and RaycastBodies must sort out their objects before calling
    // it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Admit(static_cast<const btCollisionObject*>(proxy->m_clientObject), triggers,
                     ignore);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // Bullet may report a hit no nearer than the best so far; it must not take the name.
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        // For a compound Bullet puts the child's number into m_triangleIndex; for a triangle mesh
        // the same field is a triangle. Hence only a Body's index is passed on as a child.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const PhysicsProxy* p = ProxyOf(r.m_collisionObject);
        Collider* c = ResolveCollider(r.m_collisionObject,
                                      p && p->kind == PhysicsProxy::Kind::Body ? child : -1);
        // Returning the old fraction leaves the ray at its full reach, so a collider on a
        // masked-out layer does not hide one behind it.
        if (!c || !LayerIn(*c, mask)) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    LayerMask mask;
    bool triggers;
    const Rigidbody* ignore;
    Collider* collider = nullptr;
};

// Gathers the distinct colliders the probe touches, in the order Bullet reports them, not by
// distance.
struct SphereOverlap final : btCollisionWorld::ContactResultCallback {
    SphereOverlap(std::span<Collider*> out, LayerMask mask, bool triggers)
        : out(out), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Once the results have overflowed, the remaining objects are turned away before their
        // shapes are tested.
        if (full) return false;
        return Admit(static_cast<const btCollisionObject*>(proxy->m_clientObject), triggers,
                     nullptr);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* probe, int,
                             int, const btCollisionObjectWrapper* other, int, int index) override {
        // Bullet also reports points that are merely close; a positive distance means a gap, zero
        // or less a touch.
        if (cp.getDistance() > 0.0f) return 0;
        const btCollisionObject* o = other->getCollisionObject();
        if (o == probeObject) {  // Bullet may hand the pair over either way round
            o = probe->getCollisionObject();
            index = cp.m_index0;
        }
        const PhysicsProxy* p = ProxyOf(o);
        Collider* c = ResolveCollider(o, p && p->kind == PhysicsProxy::Kind::Body ? index : -1);
        if (!c || !LayerIn(*c, mask)) return 0;
        // One collider can give several contact points, such as one for each triangle of a mesh,
        // but takes only one slot.
        for (int i = 0; i < count; ++i)
            if (out[static_cast<std::size_t>(i)] == c) return 0;
        // Filling the last slot does not set `full`; that takes a further, different collider,
        // which is left out.
        if (count < static_cast<int>(out.size())) out[static_cast<std::size_t>(count++)] = c;
        else full = true;
        return 0;
    }
    std::span<Collider*> out;
    LayerMask mask;
    bool triggers;
    // Must be set before the test. Otherwise a pair handed over the other way round would resolve
    // to the probe, which has no proxy, and the touch would be lost.
    const btCollisionObject* probeObject = nullptr;
    int count = 0;
    bool full = false;
};

// The ray's end points, or nothing for a ray that cannot hit anything.
struct RaySpan {
    btVector3 from, to;
    float length;  // m
};

// The direction may have any length but zero: (0, 0, 2) with maxDistance 10 ends 10 m along z, not
// 20.
std::optional<RaySpan> SpanOf(Vector3 origin, Vector3 direction, float maxDistance) {
    const float length = glm::length(direction);
    if (length < 1e-9f || maxDistance <= 0.0f) return std::nullopt;
    // Keeps the end point finite when the caller passes an unlimited distance. The capped value is
    // also returned as the length, so that fractions still convert to metres.
    maxDistance = std::min(maxDistance, 1e5f);
    return RaySpan{bt::To(origin), bt::To(origin + direction / length * maxDistance), maxDistance};
}

// Turns the fraction into metres: 0.25 of a 40 m ray is 10 m. On a miss `hit` is left untouched.
bool Report(const ClosestRay& ray, float length, RaycastHit& hit) {
    if (!ray.hasHit() || !ray.collider) return false;
    hit.point = bt::From(ray.m_hitPointWorld);
    hit.normal = glm::normalize(bt::From(ray.m_hitNormalWorld));
    hit.distance = ray.m_closestHitFraction * length;
    hit.collider = ray.collider;
    hit.rigidbody = ray.collider->attachedRigidbody();
    return true;
}

// The segment against a body made of boxes, worked out exactly, each box a slab test in its
// own frame; false (and nothing tested) when the body has other shapes, which Bullet's general
// ray test then takes. A ray starting inside a box does not hit it, as with Bullet's convex
// casts.
bool RayBoxes(const btCollisionObject& body, const btVector3& from, const btVector3& to,
              ClosestRay& ray) {
    const btCollisionShape* shape = body.getCollisionShape();
    if (!shape->isCompound()) return false;
    const auto& compound = *static_cast<const btCompoundShape*>(shape);
    // All children are checked before any is tested, so a false return has reported nothing and
    // the caller can run the general test from the start.
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (compound.getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const auto& box = *static_cast<const btBoxShape*>(compound.getChildShape(i));
        const btTransform pose = body.getWorldTransform() * compound.getChildTransform(i);
        const btVector3 origin = pose.invXform(from);
        // A direction is only rotated, not shifted. As the pose has no scale, fractions along the
        // segment mean the same in the box's frame as in the world.
        const btVector3 segment = pose.getBasis().transpose() * (to - from);
        const btVector3 half = box.getHalfExtentsWithMargin();
        // Where the segment (0 at `from`, 1 at `to`) enters and leaves the box's slabs.
        btScalar enter = -BT_LARGE_FLOAT, exit = 1;
        // The axis whose slab is entered last; the ray comes in through that face, which gives the
        // normal.
        int face = -1;
        bool missed = false;
        for (int k = 0; k < 3 && !missed; ++k) {
            // Parallel to this pair of faces, the segment never crosses them: it is either between
            // them all along or misses the box. This also avoids dividing by almost zero.
            if (std::abs(segment[k]) < btScalar(1e-12)) {
                missed = std::abs(origin[k]) > half[k];
                continue;
            }
            // With half 1, origin -5 and segment 10 the faces are crossed at 0.4 and 0.6, so the
            // slab is entered at 0.4. From origin 0 they lie at -0.1 and 0.1, and the negative
            // entry marks a start inside.
            const btScalar a = (-half[k] - origin[k]) / segment[k];
            const btScalar b = (half[k] - origin[k]) / segment[k];
            if (std::min(a, b) > enter) {
                enter = std::min(a, b);
                face = k;
            }
            // As `exit` starts at 1, a box beyond the segment's end gets an entry above its exit
            // and is dropped.
            exit = std::min(exit, std::max(a, b));
        }
        // Behind, beside, beyond, or from inside: no hit on this box.
        if (missed || face < 0 || enter < 0 || enter > exit || enter > ray.m_closestHitFraction)
            continue;
        btVector3 normal(0, 0, 0);
        // Moving up the axis the ray enters by the low face, whose normal points down, and the
        // other way round.
        normal[face] = segment[face] > 0 ? -1 : 1;
        btCollisionWorld::LocalShapeInfo part;
        part.m_shapePart = -1;
        // The child's number goes where ClosestRay looks for it, as in Bullet's own compound test.
        part.m_triangleIndex = i;
        btCollisionWorld::LocalRayResult result(&body, &part, pose.getBasis() * normal, enter);
        // Reported through the callback so that the layer mask and the nearest-hit rule apply here
        // too; the normal is already in world space.
        ray.addSingleResult(result, true);
    }
    return true;
}

// The ray as Bullet's own broadphase walk tests boxes against it.
struct RaySlab {
    btVector3 inverse;
    unsigned signs[3];
    explicit RaySlab(const RaySpan& span) {
        const btVector3 along = (span.to - span.from) / span.length;
        // An axis the ray does not move along gets a huge inverse instead of a division by zero.
        inverse = btVector3(along.x() != 0 ? 1 / along.x() : BT_LARGE_FLOAT,
                            along.y() != 0 ? 1 / along.y() : BT_LARGE_FLOAT,
                            along.z() != 0 ? 1 / along.z() : BT_LARGE_FLOAT);
        // Picks, per axis, which of the box's two corners the ray reaches first.
        for (int k = 0; k < 3; ++k) signs[k] = inverse[k] < 0;
    }
    // `reach` is in metres, because RaySlab's direction has unit length; a hit fraction must be
    // multiplied by the span's length first.
    bool Meets(const RaySpan& span, const btVector3& min, const btVector3& max,
               btScalar reach) const {
        const btVector3 bounds[2] = {min, max};
        btScalar enter = 0;
        return btRayAabb2(span.from, inverse, signs, bounds, enter, 0, reach);
    }
};

// The static colliders whose broadphase boxes touch a box.
struct StillInBox final : btBroadphaseAabbCallback {
    explicit StillInBox(std::vector<btCollisionObject*>& out) : out(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const PhysicsProxy* p = ProxyOf(object);
        // Bodies are left out since they move; RaycastNear takes those from BodyBoxes, so this
        // list can outlast many steps.
        if (p && !p->inert && p->kind == PhysicsProxy::Kind::Static) out.push_back(object);
        return true;
    }
    std::vector<btCollisionObject*>& out;
};

}  // namespace

// Refilled by the first ray after a step or a change of bodyVersion_; later rays read the same
// list. The reference holds the current boxes only until the next refill.
const std::vector<BodyBox>& PhysicsWorld::BodyBoxes() const {
    auto& boxes = bt_->bodyBoxes;
    if (bt_->bodyBoxesStep != stepCount_ || bt_->bodyBoxesVersion != bodyVersion_) {
        boxes.clear();
        for (const Rigidbody* rb : bodies_) {
            btRigidBody* body = rb->body_.get();
            const btBroadphaseProxy* proxy = body->getBroadphaseHandle();
            // A body without a broadphase handle is not in the world, and Admit drops inert ones.
            if (proxy && Admit(body, false, nullptr))
                boxes.push_back({body, proxy->m_aabbMin, proxy->m_aabbMax});
        }
        bt_->bodyBoxesStep = stepCount_;
        bt_->bodyBoxesVersion = bodyVersion_;
    }
    return boxes;
}

// Serves rays cast again and again around one place. The caller's `near` holds the static objects
// around the last gathering, and the broadphase is searched again only when the ray leaves that
// box, the world differs or stillVersion_ has changed. Mask and ignored body are applied per ray,
// so they may vary between calls with the same `near`.
bool PhysicsWorld::RaycastNear(Vector3 origin, Vector3 direction, RaycastHit& hit,
                               float maxDistance, LayerMask mask, const Rigidbody* ignore,
                               RayNeighbourhood& near) const {
    const auto span = SpanOf(origin, direction, maxDistance);
    if (!span) return false;
    const Vector3 from = bt::From(span->from), to = bt::From(span->to);
    const Vector3 low = glm::min(from, to), high = glm::max(from, to);
    if (near.world_ != this || near.version_ != stillVersion_ ||
        glm::any(glm::lessThan(low, near.low_)) || glm::any(glm::greaterThan(high, near.high_))) {
        near.world_ = this;
        near.version_ = stillVersion_;
        // The margin lets the next rays move a little without a new search.
        near.low_ = low - Vector3(kNeighbourhoodReach);
        near.high_ = high + Vector3(kNeighbourhoodReach);
        // StillInBox only appends, so the old list must go first.
        near.still_.clear();
        StillInBox gather(near.still_);
        world_->getBroadphase()->aabbTest(bt::To(near.low_), bt::To(near.high_), gather);
    }
    // What Bullet's ray walk would test: every still piece and body whose box the ray meets,
    // each against its shape; the nearest hit wins.
    ClosestRay ray(span->from, span->to, mask, false, ignore);
    const RaySlab slab(*span);
    const btTransform fromPose(btQuaternion::getIdentity(), span->from);
    const btTransform toPose(btQuaternion::getIdentity(), span->to);
    for (btCollisionObject* object : near.still_) {
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        if (!proxy || !slab.Meets(*span, proxy->m_aabbMin, proxy->m_aabbMax, span->length)) continue;
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), ray);
    }
    // rayTestSingle does not consult the callback's `ignore`, so the body is skipped by hand.
    const btCollisionObject* skipped = ignore ? ignore->body_.get() : nullptr;
    for (const BodyBox& box : BodyBoxes()) {
        if (box.object == skipped || !slab.Meets(*span, box.min, box.max, span->length)) continue;
        btCollisionWorld::rayTestSingle(fromPose, toPose, box.object,
                                        box.object->getCollisionShape(),
                                        box.object->getWorldTransform(), ray);
    }
    return Report(ray, span->length, hit);
}

// Goes through Bullet's own broadphase walk, and is the one ray of the three that can return
// triggers.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, bool hitTriggers, const Rigidbody* ignore) const {
    const auto span = SpanOf(origin, direction, maxDistance);
    if (!span) return false;
    ClosestRay ray(span->from, span->to, mask, hitTriggers, ignore);
    world_->rayTest(span->from, span->to, ray);
    return Report(ray, span->length, hit);
}

bool PhysicsWorld::RaycastBodies(Vector3 origin, Vector3 direction, RaycastHit& hit,
                                 float maxDistance, LayerMask mask, const Rigidbody* ignore) const {
    const auto span = SpanOf(origin, direction, maxDistance);
    if (!span) return false;
    // No body is given to ignore, as the loop below skips it.
    ClosestRay ray(span->from, span->to, mask, false, nullptr);
    const RaySlab slab(*span);
    const btTransform fromPose(btQuaternion::getIdentity(), span->from);
    const btTransform toPose(btQuaternion::getIdentity(), span->to);
    const btCollisionObject* skipped = ignore ? ignore->body_.get() : nullptr;
    for (const BodyBox& box : BodyBoxes()) {
        if (box.object == skipped) continue;
        // The broadphase box first, as Bullet's own ray walk does, up to the best hit so far.
        if (!slab.Meets(*span, box.min, box.max, ray.m_closestHitFraction * span->length))
            continue;
        btCollisionObject& body = *box.object;
        if (!RayBoxes(body, span->from, span->to, ray))
            btCollisionWorld::rayTestSingle(fromPose, toPose, &body, body.getCollisionShape(),
                                            body.getWorldTransform(), ray);
    }
    return Report(ray, span->length, hit);
}

// Returns how many results were written, at most results.size(); entries past that count keep
// their old values.
int PhysicsWorld::OverlapSphere(Vector3 centre, float radius, std::span<Collider*> results,
                                LayerMask mask, bool hitTriggers) const {
    if (results.empty() || radius <= 0.0f) return 0;
    btSphereShape sphere(radius);
    // The probe is never added to the world; it and its shape live only for this call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::To(centre)));
    SphereOverlap overlap(results, mask, hitTriggers);
    overlap.probeObject = &probe;
    world_->contactTest(&probe, overlap);
    return overlap.count;
}

bool PhysicsWorld::CheckSphere(Vector3 centre, float radius, LayerMask mask,
                               bool hitTriggers) const {
    // One slot is enough for a yes or no, and a second collider found sets `full`, which ends the
    // search early.
    Collider* one[1] = {nullptr};
    return OverlapSphere(centre, radius, one, mask, hitTriggers) > 0;
}

}  // namespace cabbie
