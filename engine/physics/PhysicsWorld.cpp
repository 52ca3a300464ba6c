#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace cabbie {

namespace {

using namespace physics_detail;

// A mirrored object has a negative scale, but shapes need positive sizes.
Vector3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

// Tells a real move from float noise: positions within 0.01 mm by default and each quaternion
// component within 1e-6.
bool SamePose(Vector3 p0, Quaternion q0, Vector3 p1, Quaternion q1, float metres = 1e-5f) {
    const Vector3 d = p0 - p1;
    if (glm::dot(d, d) > metres * metres) return false;
    // Component-wise: a dot product of unit quaternions is not reliably 1 in floats.
    const glm::vec4 a(q0.x, q0.y, q0.z, q0.w), b(q1.x, q1.y, q1.z, q1.w);
    // q and -q are the same rotation, so either a small difference or a small sum will do.
    const glm::vec4 same = glm::abs(a - b), opposite = glm::abs(a + b);
    constexpr float kEps = 1e-6f;
    return glm::all(glm::lessThan(same, glm::vec4(kEps))) ||
           glm::all(glm::lessThan(opposite, glm::vec4(kEps)));
}

// A collider's shape centre and axes in its body's frame (unscaled axes, metres).
void ColliderOnBody(const Collider& c, const Rigidbody& rb, Vector3& position,
                    Quaternion& rotation) {
    const Transform& ct = c.transform();
    PoseOnBody(ct, rb.transform(), position, rotation);
    // PoseOnBody leaves out the body's own scale, so it is applied here: a child 2 units out on a
    // body scaled 1.5 sits 3 m out. The shape's offset is scaled by the collider's own scale and
    // turned with it.
    position = rb.transform().lossyScale() * position +
               rotation * (c.shapeOffset() * ct.lossyScale());
}

}  // namespace

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<Internals>()) {
    world_ = &bt_->world;
    layerMasks_.fill(kAllLayers);
    bt_->filter.masks = &layerMasks_;
    world_->getPairCache()->setOverlapFilterCallback(&bt_->filter);
    world_->setGravity(bt::To(gravity_));
    // Static colliders are re-bounded when they move (SyncBeforeStep), not every step.
    world_->setForceUpdateAllAabbs(false);
    // The broadphase re-files 1% of its still objects every step that one of them came to rest:
    // in a city of thousands, with a few settling every step, that is a steady cost for a tree
    // the wheels' rays no longer walk. One a step keeps it tidy.
    bt_->broadphase.m_fupdates = 0;
    // Same inputs, same results: no random solver order.
    world_->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
}

PhysicsWorld::~PhysicsWorld() {
    // The engine tears the scene down before its modules, so these lists are normally empty;
    // whatever is left must not stay inside a world that is going away.
    for (Rigidbody* rb : bodies_)
        if (rb->body_->isInWorld()) world_->removeRigidBody(rb->body_.get());
    for (Collider* c : standalone_) {
        if (c->standalone_) world_->removeCollisionObject(c->standalone_.get());
        // A transform that outlives the world must not call back into it.
        if (c->transform().listener() == this) c->transform().SetListener(nullptr);
    }
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().EnsureModule<PhysicsWorld>(); }

// Bodies carry their own gravity, with the world's switched off in RebuildBody, so each one has to
// be updated here. This also wakes the dynamic ones.
void PhysicsWorld::setGravity(Vector3 g) {
    gravity_ = g;
    world_->setGravity(bt::To(g));
    for (Rigidbody* rb : bodies_) UpdateBodyFlags(*rb);
}

// Both bits change together because the pair filter reads the row of whichever object comes first.
// Layer numbers wrap at 32, so 33 means layer 1.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    if (ignore) {
        layerMasks_[a] &= ~LayerBit(b);
        layerMasks_[b] &= ~LayerBit(a);
    } else {
        layerMasks_[a] |= LayerBit(b);
        layerMasks_[b] |= LayerBit(a);
    }
    // Existing pairs were admitted under the old matrix.
    for (Rigidbody* rb : bodies_)
        if (rb->body_->isInWorld()) RefilterObject(*rb->body_);
    for (Collider* c : standalone_) RefilterObject(*c->standalone_);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !(layerMasks_[a & 31] & LayerBit(b));
}

void PhysicsWorld::RefilterObject(btCollisionObject& object) {
    ++bodyVersion_;
    ++stillVersion_;
    // The broadphase keeps pairs it has admitted and only looks again at new overlaps: taking
    // the object out and putting it back makes it ask the filter afresh.
    if (!object.getBroadphaseHandle()) return;
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        world_->removeRigidBody(body);
        world_->addRigidBody(body);
        if (!body->isStaticOrKinematicObject()) body->activate(true);
    } else {
        world_->removeCollisionObject(&object);
        world_->addCollisionObject(&object);
    }
}

// ---- registration ----

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& c) const {
    // The nearest registered body wins, starting with the collider's own object. Unregistered ones
    // are passed over, so AddRigidbody and RemoveRigidbody must update registered_ before they
    // ask.
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>())
            if (rb->registered_) return rb;
    return nullptr;
}

// Sorts a collider into one of two places: a movable solid under a body joins its compound,
// anything else gets a collision object of its own. A second call does nothing.
void PhysicsWorld::AddCollider(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    c.shape_ = c.BuildShape(AbsScale(c.transform()));
    c.proxy_ = std::make_unique<PhysicsProxy>();
    c.proxy_->collider = &c;
    Rigidbody* rb = FindBodyFor(c);
    if (rb && !c.isTrigger_ && c.CanMove()) {
        AttachToBody(c, *rb);
        return;
    }
    if (rb && !c.CanMove() && !c.isTrigger_)
        Debug::LogWarning("mesh collider '{}' cannot move with a body; it stays static",
                          c.gameObject().name());
    MakeStandalone(c);
    // The trigger stays alone but remembers its body. The pair filter then keeps it from meeting
    // that same body, and lets it meet static colliders, which a trigger without a body does not.
    if (c.isTrigger_) c.proxy_->body = rb;
}

void PhysicsWorld::AttachToBody(Collider& c, Rigidbody& rb) {
    c.body_ = &rb;
    rb.colliders_.push_back(&c);
    // Appended last, so the new collider takes the last child index.
    RebuildBody(rb);
}

void PhysicsWorld::MakeStandalone(Collider& c) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape_.get());
    object->setUserPointer(c.proxy_.get());
    object->setFriction(c.friction_);
    object->setRestitution(c.bounciness_);
    c.proxy_->layer = c.gameObject().layer();
    if (c.isTrigger_) {
        c.proxy_->kind = PhysicsProxy::Kind::Trigger;
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        c.proxy_->kind = PhysicsProxy::Kind::Static;
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->forceActivationState(ISLAND_SLEEPING);
    }
    const Transform& t = c.transform();
    c.syncedPosition_ = t.position();
    c.syncedRotation_ = t.rotation();
    const Vector3 centre = c.syncedRotation_ * (c.ShapeCentre() * t.lossyScale());
    object->setWorldTransform(bt::Pose(c.syncedPosition_ + centre, c.syncedRotation_));
    c.standalone_ = std::move(object);
    if (c.proxy_->kind == PhysicsProxy::Kind::Static) ++stillVersion_;
    world_->addCollisionObject(c.standalone_.get());
    c.standaloneSlot_ = standalone_.size();
    standalone_.push_back(&c);
    WatchStatic(c);
}

// The static list's order means nothing (the pairs keep their own order), so the last entry
// takes the leaver's place: a city of thousands of statics unloads without shifting the list
// once per collider.
void PhysicsWorld::DropStandalone(Collider& c) {
    // Ray neighbourhoods may hold it: they gather afresh.
    if (!c.proxy_ || c.proxy_->kind != PhysicsProxy::Kind::Trigger) ++stillVersion_;
    const std::size_t slot = c.standaloneSlot_;
    if (slot >= standalone_.size() || standalone_[slot] != &c) return;
    standalone_[slot] = standalone_.back();
    standalone_[slot]->standaloneSlot_ = slot;
    standalone_.pop_back();
}

void PhysicsWorld::RemoveCollider(Collider& c, bool deliverExits) {
    if (!c.registered_) return;
    if (Rigidbody* rb = c.body_) {
        std::erase(rb->colliders_, &c);
        c.body_ = nullptr;
        RebuildBody(*rb);
    } else if (c.standalone_) {
        world_->removeCollisionObject(c.standalone_.get());
        c.standalone_.reset();
        DropStandalone(c);
        UnwatchStatic(c);
    }
    c.registered_ = false;
    c.shape_.reset();
    c.proxy_.reset();
    if (deliverExits) DropPairsOf(c);
}

void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
    if (rb.registered_) return;
    ++bodyVersion_;
    rb.registered_ = true;
    bodies_.push_back(&rb);
    const Transform& t = rb.transform();
    rb.previousPosition_ = rb.currentPosition_ = rb.writtenPosition_ = t.position();
    rb.previousRotation_ = rb.currentRotation_ = rb.writtenRotation_ = t.rotation();
    // Take over the colliders that now belong to this body.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(true)) {
        if (!c->registered_ || FindBodyFor(*c) != &rb || c->body_ == &rb) continue;
        if (c->isTrigger_) {
            c->proxy_->body = &rb;
            continue;
        }
        if (!c->CanMove()) continue;
        if (Rigidbody* other = c->body_) {
            std::erase(other->colliders_, c);
            RebuildBody(*other);
        } else if (c->standalone_) {
            world_->removeCollisionObject(c->standalone_.get());
            c->standalone_.reset();
            DropStandalone(*c);
            UnwatchStatic(*c);
        }
        c->body_ = &rb;
        rb.colliders_.push_back(c);
    }
    if (delivering_) UndoStaticImpacts(rb);
    for (WheelCollider* w : wheels_)
        if (w->attachedRigidbody() == &rb && w->body_ != &rb) {
            if (w->body_) --w->body_->wheelCount_;
            w->body_ = &rb;
            ++rb.wheelCount_;
        }
    RebuildBody(rb);
}

void PhysicsWorld::UndoStaticImpacts(Rigidbody& rb) {
    // A static collider given a body in a collision hook (a cone hit by the taxi) was an
    // immovable wall for the step just taken: whatever hit it gets its speed back, and the
    // next step settles the impact between the two bodies.
    for (Collider* c : rb.colliders_) {
        const int id = c->GetInstanceID();
        // Inside a hook, contacts_ holds the pairs of the step just taken.
        for (const Contact& contact : contacts_) {
            if (contact.idA != id && contact.idB != id) continue;
            auto& other = static_cast<Collider&>(contact.idA == id ? *contact.b : *contact.a);
            Rigidbody* hitter = other.IsDestroyed() ? nullptr : other.attachedRigidbody();
            // Kinematic bodies do not lose speed in the solver, so there is nothing to give back.
            if (!hitter || hitter == &rb || hitter->isKinematic_) continue;
            hitter->body_->setLinearVelocity(bt::To(hitter->stepStartVelocity_));
            hitter->body_->setAngularVelocity(bt::To(hitter->stepStartAngularVelocity_));
        }
    }
}

// The body leaves Bullet and the lists first; then its colliders, triggers and wheels are given
// new owners.
void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
    if (!rb.registered_) return;
    ++bodyVersion_;
    if (rb.body_->isInWorld()) world_->removeRigidBody(rb.body_.get());
    rb.registered_ = false;
    std::erase(bodies_, &rb);
    // Its colliders fall back to a body further up, or become static where they are.
    const std::vector<Collider*> orphans = std::move(rb.colliders_);
    // Emptied so that the removed body no longer refers to colliders owned elsewhere.
    rb.colliders_.clear();
    for (Collider* c : orphans) {
        c->body_ = nullptr;
        if (Rigidbody* parent = FindBodyFor(*c)) AttachToBody(*c, *parent);
        else MakeStandalone(*c);
    }
    // Triggers are not in colliders_, so those tied to this body are found through their proxies.
    for (Collider* c : standalone_)
        if (c->proxy_->kind == PhysicsProxy::Kind::Trigger && c->proxy_->body == &rb)
            c->proxy_->body = FindBodyFor(*c);
    for (WheelCollider* w : wheels_)
        if (w->body_ == &rb) {
            w->body_ = w->attachedRigidbody();
            if (w->body_) ++w->body_->wheelCount_;
        }
    rb.wheelCount_ = 0;
}

// Builds the compound, centre of mass, flags and pose anew from the current collider list. The
// body is out of the world meanwhile, because Bullet must not hold pairs and boxes of the old
// shape.
void PhysicsWorld::RebuildBody(Rigidbody& rb) {
    if (!rb.registered_) return;
    ++bodyVersion_;
    btRigidBody& body = *rb.body_;
    if (body.isInWorld()) world_->removeRigidBody(&body);
    btCompoundShape& compound = *rb.compound_;
    // Taken from the back, where a removal moves no other child.
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);

    const Transform& t = rb.transform();
    const Vector3 bodyPosition = t.position();
    const Quaternion bodyRotation = t.rotation();
    struct Child {
        Vector3 position;
        Quaternion rotation;
        float volume;
    };
    std::vector<Child> children;
    children.reserve(rb.colliders_.size());
    Vector3 weighted(0.0f);
    float totalVolume = 0.0f;
    for (Collider* c : rb.colliders_) {
        Vector3 position;
        Quaternion rotation;
        ColliderOnBody(*c, rb, position, rotation);
        // The floor keeps a collider with no volume from causing a division by zero.
        const float volume = std::max(1e-6f, c->Volume(AbsScale(c->transform())));
        children.push_back({position, rotation, volume});
        weighted += position * volume;
        totalVolume += volume;
    }
    // Weighted by volume: 3 m³ at height 0 and 1 m³ at height 2 give 2 / 4 = 0.5. A centre set by
    // hand is left alone.
    if (rb.autoCentreOfMass_)
        rb.centerOfMass_ = totalVolume > 0.0f ? weighted / totalVolume : Vector3(0.0f);
    // FollowMovedChildren compares with these to notice a part that has moved.
    for (std::size_t i = 0; i < children.size(); ++i) {
        rb.colliders_[i]->onBodyPosition_ = children[i].position;
        rb.colliders_[i]->onBodyRotation_ = children[i].rotation;
    }
    // Bullet puts a body's origin at its centre of mass, so children are shifted by it. Children
    // go in by list order, on which ResolveCollider depends.
    for (std::size_t i = 0; i < children.size(); ++i)
        compound.addChildShape(
            bt::Pose(children[i].position - rb.centerOfMass_, children[i].rotation),
            rb.colliders_[i]->shape_.get());

    // A body without colliders still needs a shape; it gets the placeholder and is marked inert so
    // that pairs and queries pass it by.
    const bool empty = rb.colliders_.empty();
    body.setCollisionShape(empty ? static_cast<btCollisionShape*>(&bt_->placeholder) : &compound);
    rb.ApplyMassProperties();

    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (rb.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (empty) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    if (!empty) {
        // Bullet keeps one friction and one restitution per object here, so the first collider
        // decides for the whole body.
        body.setFriction(rb.colliders_.front()->friction_);
        body.setRestitution(rb.colliders_.front()->bounciness_);
    }
    // A dynamic body resumes from its simulated pose, since its transform may show an interpolated
    // one; a kinematic body follows its transform.
    const Quaternion q = rb.isKinematic_ ? bodyRotation : rb.currentRotation_;
    const Vector3 p = rb.isKinematic_ ? bodyPosition : rb.currentPosition_;
    const btTransform pose = bt::Pose(p + q * rb.centerOfMass_, q);
    body.setWorldTransform(pose);
    // Set to the same pose so that Bullet does not read the rebuild as motion.
    body.setInterpolationWorldTransform(pose);
    rb.proxy_->layer = rb.gameObject().layer();
    rb.proxy_->movable = !rb.isKinematic_;
    rb.proxy_->collider = nullptr;
    rb.proxy_->inert = empty;

    world_->addRigidBody(&body);
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Comes after addRigidBody, which gives a dynamic body the world's gravity while the flag is
    // not yet set.
    body.setGravity(rb.useGravity_ && !rb.isKinematic_ ? bt::To(gravity_) : btVector3(0, 0, 0));
    if (rb.isKinematic_) body.forceActivationState(DISABLE_DEACTIVATION);
    else {
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
}

void PhysicsWorld::UpdateBodyFlags(Rigidbody& rb) { RebuildBody(rb); }

// The count is raised only if the wheel has a body; AddRigidbody links it if a body comes later.
void PhysicsWorld::AddWheel(WheelCollider& w) {
    if (w.registered_) return;
    w.registered_ = true;
    wheels_.push_back(&w);
    w.body_ = w.attachedRigidbody();
    if (w.body_) ++w.body_->wheelCount_;
}

void PhysicsWorld::RemoveWheel(WheelCollider& w) {
    if (!w.registered_) return;
    w.registered_ = false;
    std::erase(wheels_, &w);
    if (w.body_) --w.body_->wheelCount_;
    w.body_ = nullptr;
}

// ---- stepping ----

void PhysicsWorld::BeginFrame() {
    // The blend is the share of a step already waiting: 0.005 s of a 0.02 s step gives 0.25.
    // Nothing moves in a frame without elapsed time.
    const Clock& clock = Engine::Current().GetClock();
    // No step this frame: still move interpolated bodies along.
    if (clock.fixedAccumulator + 1e-9 < clock.fixedDeltaTime && clock.deltaTime > 0.0)
        Interpolate(static_cast<float>(clock.fixedAccumulator / clock.fixedDeltaTime));
}

void PhysicsWorld::FixedStep(double dt) {
    const float step = static_cast<float>(dt);
    SyncBeforeStep(step);
    for (std::size_t i = 0; i < wheels_.size(); ++i) wheels_[i]->Simulate(step);
    world_->stepSimulation(step, 0, step);
    ++stepCount_;
    SyncAfterStep();
    CollectContacts();
    DeliverEvents();
    DeliverStays();
    const Clock& clock = Engine::Current().GetClock();
    if (clock.fixedAccumulator + 1e-9 < clock.fixedDeltaTime)
        Interpolate(static_cast<float>(clock.fixedAccumulator / clock.fixedDeltaTime));
}

// Brings into Bullet what game code changed since the last step: layers, moved parts, moved bodies
// and drag, then the queued standalone colliders.
void PhysicsWorld::SyncBeforeStep(float dt) {
    for (Rigidbody* rb : bodies_) {
        btRigidBody& body = *rb->body_;
        if (rb->proxy_->layer != rb->gameObject().layer()) {
            rb->proxy_->layer = rb->gameObject().layer();
            RefilterObject(body);
            if (!rb->isKinematic_) body.activate(true);  // what held it up may be gone
        }
        const Transform& t = rb->transform();
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        FollowMovedChildren(*rb);
        if (rb->isKinematic_) {
            // Bullet derives a kinematic body's velocity from last step's pose to this one: a
            // sweep (MovePosition) keeps that, a jump (a Transform write) has none.
            const btTransform pose = bt::Pose(p + q * rb->centerOfMass_, q);
            body.setWorldTransform(pose);
            if (!rb->sweepNextStep_) body.setInterpolationWorldTransform(pose);
            rb->sweepNextStep_ = false;
            rb->previousPosition_ = rb->currentPosition_ = rb->writtenPosition_ = p;
            rb->previousRotation_ = rb->currentRotation_ = rb->writtenRotation_ = q;
            // ImpactVelocity therefore counts a kinematic body as standing still.
            rb->stepStartVelocity_ = rb->stepStartAngularVelocity_ = Vector3(0.0f);
            continue;
        }
        // writtenPosition_ and writtenRotation_ hold what physics last put in the transform, so a
        // difference means that someone else wrote to it.
        if (!SamePose(p, q, rb->writtenPosition_, rb->writtenRotation_)) {
            // Game code moved the object: the body jumps there, keeping its velocity.
            const btTransform pose = bt::Pose(p + q * rb->centerOfMass_, q);
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            body.activate(true);
            rb->previousPosition_ = rb->currentPosition_ = rb->writtenPosition_ = p;
            rb->previousRotation_ = rb->currentRotation_ = rb->writtenRotation_ = q;
        }
        // Taken before the solver runs; CollectContacts uses it for impact speeds and
        // UndoStaticImpacts to restore a hitter.
        rb->stepStartVelocity_ = bt::From(body.getLinearVelocity());
        rb->stepStartAngularVelocity_ = bt::From(body.getAngularVelocity());
        // Drag as a fraction of velocity lost per second, in Bullet's damping terms.
        const auto damping = [dt](float drag) {
            // Bullet multiplies velocity by (1 - damping)^dt, so this solves for the damping that
            // leaves 1 - dt * drag. Drag 2 at 0.02 s keeps 0.96 per step; 0.96^50 is about 0.13,
            // so damping is about 0.87. Drag of 1 / dt or more stops the body.
            const float keep = std::max(0.0f, 1.0f - dt * drag);
            return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
        };
        body.setDamping(damping(rb->drag_), damping(rb->angularDrag_));
    }
    if (syncQueue_.empty()) return;
    std::vector<Collider*> queue;
    // Swapped out first, so a move reported during the loop waits in the fresh queue.
    queue.swap(syncQueue_);
    // The order in which transforms reported moves does not matter to Bullet this way; updates
    // follow the order in which colliders became standalone.
    std::sort(queue.begin(), queue.end(), [](const Collider* a, const Collider* b) {
        return a->standaloneOrder_ < b->standaloneOrder_;
    });
    for (Collider* c : queue) {
        // Cleared before the sync so that a move reported from here on can queue the collider
        // again.
        c->syncQueued_ = false;
        SyncStatic(*c);
    }
}

void PhysicsWorld::SyncStatic(Collider& c) {
    btCollisionObject& object = *c.standalone_;
    if (c.proxy_->layer != c.gameObject().layer()) {
        c.proxy_->layer = c.gameObject().layer();
        RefilterObject(object);
    }
    const Transform& t = c.transform();
    t.localToWorldMatrix();  // read, so that the transform tells of its next move
    // Checked against its own local pose and its parent's frame first: a parent that moved and
    // came back, or a sibling's move, leaves it where it was.
    const Transform* parent = t.parent();
    const Matrix4 parentMatrix = parent ? parent->localToWorldMatrix() : Matrix4(1.0f);
    if (parent == c.syncedParent_ && t.localPosition() == c.syncedLocalPosition_ &&
        t.localRotation() == c.syncedLocalRotation_ && parentMatrix == c.syncedParentMatrix_)
        return;
    c.syncedParent_ = parent;
    c.syncedLocalPosition_ = t.localPosition();
    c.syncedLocalRotation_ = t.localRotation();
    c.syncedParentMatrix_ = parentMatrix;
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    if (SamePose(p, q, c.syncedPosition_, c.syncedRotation_)) return;
    c.syncedPosition_ = p;
    c.syncedRotation_ = q;
    const Vector3 centre = q * (c.ShapeCentre() * t.lossyScale());
    object.setWorldTransform(bt::Pose(p + centre, q));
    world_->updateSingleAabb(&object);
    if (c.proxy_->kind == PhysicsProxy::Kind::Static) ++stillVersion_;
}

void PhysicsWorld::QueueStaticSync(Collider& c) {
    // The flag keeps a collider from being queued twice, however many moves are reported.
    if (c.syncQueued_) return;
    c.syncQueued_ = true;
    syncQueue_.push_back(&c);
}

void PhysicsWorld::OnTransformChanged(Transform& t) {
    const auto it = watched_.find(&t);
    if (it == watched_.end()) return;
    // One transform can carry several standalone colliders, and all of them follow.
    for (Collider* c : it->second) QueueStaticSync(*c);
}

// Call once standalone_ exists, because the sync queued here reads it.
void PhysicsWorld::WatchStatic(Collider& c) {
    Transform& t = c.transform();
    watched_[&t].push_back(&c);
    t.SetListener(this);
    c.standaloneOrder_ = nextStandaloneOrder_++;
    QueueStaticSync(c);
}

void PhysicsWorld::UnwatchStatic(Collider& c) {
    // A queued collider must come out of the queue, since SyncStatic would use the object that is
    // being removed.
    if (c.syncQueued_) {
        std::erase(syncQueue_, &c);
        c.syncQueued_ = false;
    }
    Transform& t = c.transform();
    const auto it = watched_.find(&t);
    if (it == watched_.end()) return;
    std::erase(it->second, &c);
    // The listener stays while other standalone colliders on the same transform need it.
    if (!it->second.empty()) return;
    watched_.erase(it);
    if (t.listener() == this) t.SetListener(nullptr);
}

// The child index used below is the list index, so this holds as long as each change to colliders_
// is followed by a rebuild.
void PhysicsWorld::FollowMovedChildren(Rigidbody& rb) {
    // A collider on a child object that game code moved (a door, a lifted part) moves within
    // the compound; the centre of mass stays where it was.
    if (rb.colliders_.size() == 1 && &rb.colliders_.front()->gameObject() == &rb.gameObject())
        return;
    bool moved = false;
    for (std::size_t i = 0; i < rb.colliders_.size(); ++i) {
        Collider& c = *rb.colliders_[i];
        Vector3 position;
        Quaternion rotation;
        ColliderOnBody(c, rb, position, rotation);
        if (SamePose(position, rotation, c.onBodyPosition_, c.onBodyRotation_)) continue;
        c.onBodyPosition_ = position;
        c.onBodyRotation_ = rotation;
        // The false puts off the compound's bounds, which are worked out once after the loop.
        rb.compound_->updateChildTransform(static_cast<int>(i),
                                           bt::Pose(position - rb.centerOfMass_, rotation), false);
        moved = true;
    }
    if (moved) {
        rb.compound_->recalculateLocalAabb();
        // The broadphase box must take in the moved part too.
        if (rb.body_->isInWorld()) world_->updateSingleAabb(rb.body_.get());
    }
}

// Reads poses back from Bullet after the step. Bodies without interpolation get their transform
// here; the others wait for Interpolate.
void PhysicsWorld::SyncAfterStep() {
    for (Rigidbody* rb : bodies_) {
        if (rb->isKinematic_) continue;
        btRigidBody& body = *rb->body_;
        const btVector3 w = body.getAngularVelocity();
        // Slows the spin but keeps its axis: at 14 rad/s with a limit of 7, the vector is halved.
        // The squares are compared to avoid a root for bodies within the limit.
        if (w.length2() > rb->maxAngularVelocity_ * rb->maxAngularVelocity_)
            body.setAngularVelocity(w * (rb->maxAngularVelocity_ / w.length()));
        const btTransform& pose = body.getWorldTransform();
        const Quaternion q = bt::From(pose.getRotation());
        // Bullet reports the centre of mass; this undoes the offset added in RebuildBody to get
        // the object's origin.
        const Vector3 p = bt::From(pose.getOrigin()) - q * rb->centerOfMass_;
        // Moves the window along by one step: interpolation runs between the pose before this step
        // and the one after it.
        rb->previousPosition_ = rb->currentPosition_;
        rb->previousRotation_ = rb->currentRotation_;
        rb->currentPosition_ = p;
        rb->currentRotation_ = q;
        if (!rb->interpolate_ && !SamePose(p, q, rb->writtenPosition_, rb->writtenRotation_)) {
            rb->transform().SetPositionAndRotation(p, q);
            // Read back rather than copied, because going through a parent's frame can round the
            // values, and the next SyncBeforeStep would take that for a move.
            rb->writtenPosition_ = rb->transform().position();
            rb->writtenRotation_ = rb->transform().rotation();
        }
    }
}

void PhysicsWorld::Interpolate(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (Rigidbody* rb : bodies_) {
        if (rb->isKinematic_ || !rb->interpolate_) continue;
        // Game code moved it since the last write: the next step jumps the body there, and
        // drawing it between its old poses would undo the move.
        if (!SamePose(rb->transform().position(), rb->transform().rotation(), rb->writtenPosition_, rb->writtenRotation_))
            continue;
        const Vector3 p = glm::mix(rb->previousPosition_, rb->currentPosition_, alpha);
        const Quaternion q = glm::slerp(rb->previousRotation_, rb->currentRotation_, alpha);
        if (SamePose(p, q, rb->writtenPosition_, rb->writtenRotation_)) continue;
        rb->transform().SetPositionAndRotation(p, q);
        rb->writtenPosition_ = rb->transform().position();
        rb->writtenRotation_ = rb->transform().rotation();
    }
}

}  // namespace cabbie
