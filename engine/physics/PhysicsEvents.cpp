// Trigger and collision hooks: the touching pairs of each step are compared with those of the
// step before, and each start and end is delivered once to both sides; every trigger pair
// still touching is then told it stays.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternals.h"

namespace cabbie {

GameObject& Collision::gameObject() const { return collider->gameObject(); }

namespace physics_detail {

// Static and trigger proxies name their collider directly. A body's proxy stands for several, and
// RebuildBody adds compound children in the order of the collider list, so child index i is
// colliders()[i]. An index of -1 or out of range falls back to the first collider; a body without
// colliders gives null.
Collider* ResolveCollider(const btCollisionObject* o, int childIndex) {
    const PhysicsProxy* p = ProxyOf(o);
    if (!p) return nullptr;
    if (p->kind != PhysicsProxy::Kind::Body) return p->collider;
    const auto colliders = p->body->colliders();
    if (colliders.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < static_cast<int>(colliders.size()))
        return colliders[static_cast<std::size_t>(childIndex)];
    return colliders.front();
}

}  // namespace physics_detail

using namespace physics_detail;

namespace {

// Velocity of a point of the body as the step began: the speed of an impact, before the
// solver took it away.
Vector3 ImpactVelocity(const Rigidbody* rb, Vector3 point) {
    if (!rb) return Vector3(0.0f);
    // Linear velocity plus spin times the arm from the centre of mass: spinning at 2 rad/s about
    // y, a point 1 m along x moves at -2 m/s along z.
    return rb->stepStartVelocity() +
           glm::cross(rb->stepStartAngularVelocity(), point - rb->worldCenterOfMass());
}

// Orders pairs by the first id, then the second. The sort and the merge in CollectContacts must
// share this order, or pairs would be missed in the comparison.
bool KeyLess(int a0, int b0, int a1, int b1) { return a0 < a1 || (a0 == a1 && b0 < b1); }

}  // namespace

// Builds this step's sorted list of touching pairs from Bullet's manifolds, then walks it beside
// the last step's list to queue enters and exits. The hooks run later, in DeliverEvents.
void PhysicsWorld::CollectContacts() {
    // Pairs that DropPairsOf took out since the last step are already gone from this list, so they
    // do not get a second exit here.
    previousContacts_.swap(contacts_);
    contacts_.clear();
    btDispatcher& dispatcher = bt_->dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const PhysicsProxy* pa = ProxyOf(m->getBody0());
        const PhysicsProxy* pb = ProxyOf(m->getBody1());
        if (!pa || !pb) continue;
        const bool trigger =
            pa->kind == PhysicsProxy::Kind::Trigger || pb->kind == PhysicsProxy::Kind::Trigger;
        // A trigger needs real overlap while solids may be 5 mm apart: a distance of 0.003 counts
        // for two solids but not for a trigger.
        const float limit = trigger ? 0.0f : kContactSlop;
        // Bullet keeps manifold points whose surfaces are still apart, so a manifold with points
        // is not yet a touch; one point within the limit is needed.
        int first = -1;
        for (int k = 0; k < n && first < 0; ++k)
            if (m->getContactPoint(k).getDistance() <= limit) first = k;
        if (first < 0) continue;
        const btManifoldPoint& p0 = m->getContactPoint(first);
        Collider* a = ResolveCollider(m->getBody0(), p0.m_index0);
        Collider* b = ResolveCollider(m->getBody1(), p0.m_index1);
        if (!a || !b || a == b) continue;

        Contact c;
        c.trigger = trigger;
        c.idA = a->GetInstanceID();
        c.idB = b->GetInstanceID();
        c.a = a->Shared();
        c.b = b->Shared();
        // Bullet's normal on B points from B toward A.
        float sign = 1.0f;
        // The lower id goes first so that a pair has the same key whichever way round Bullet
        // reports it. Ids 9 and 4 become 4 and 9, and the normal is negated so that it still
        // points from b toward a.
        if (c.idA > c.idB) {
            std::swap(c.idA, c.idB);
            std::swap(c.a, c.b);
            std::swap(a, b);
            sign = -1.0f;
        }
        for (int k = 0; k < n && c.pointCount < 4; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > limit) continue;
            ContactPoint& out = c.points[static_cast<std::size_t>(c.pointCount++)];
            // Takes the point on the surface of the collider now called b, which is Bullet's A
            // after a swap.
            out.point = bt::From(sign > 0 ? p.getPositionWorldOnB() : p.getPositionWorldOnA());
            out.normal = bt::From(p.m_normalWorldOnB) * sign;
            out.separation = p.getDistance();
        }
        // There is a first point to read, because the search above found at least one within the
        // limit.
        const Vector3 at = c.points[0].point;
        const Rigidbody* ra = a->attachedRigidbody();
        const Rigidbody* rb = b->attachedRigidbody();
        c.relativeVelocity = ImpactVelocity(rb, at) - ImpactVelocity(ra, at);
        contacts_.push_back(std::move(c));
    }
    // The merge below needs sorted input, and sorting also makes the order of events independent
    // of the order of Bullet's manifolds.
    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& x, const Contact& y) {
        return KeyLess(x.idA, x.idB, y.idA, y.idB);
    });
    // Two colliders can share more than one manifold; they still count as one pair with one enter
    // and one exit.
    contacts_.erase(std::unique(contacts_.begin(), contacts_.end(),
                                [](const Contact& x, const Contact& y) {
                                    return x.idA == y.idA && x.idB == y.idB;
                                }),
                    contacts_.end());

    const auto event = [this](const Contact& c, bool enter) {
        PendingEvent e;
        e.contact = c;
        e.enter = enter;
        e.objectA = static_cast<Collider&>(*c.a).gameObject().Shared();
        e.objectB = static_cast<Collider&>(*c.b).gameObject().Shared();
        if (!enter) e.contact.pointCount = 0;
        events_.push_back(std::move(e));
    };
    // Merge of two sorted lists. With 1-2 and 1-5 before and 1-5 and 3-4 now: 1-2 is smaller than
    // 1-5, so it exits; 1-5 is in both and is passed over; 3-4 is left over and enters.
    std::size_t i = 0, j = 0;
    while (i < previousContacts_.size() || j < contacts_.size()) {
        if (j == contacts_.size() ||
            (i < previousContacts_.size() &&
             KeyLess(previousContacts_[i].idA, previousContacts_[i].idB, contacts_[j].idA,
                     contacts_[j].idB))) {
            event(previousContacts_[i++], false);
        } else if (i == previousContacts_.size() ||
                   KeyLess(contacts_[j].idA, contacts_[j].idB, previousContacts_[i].idA,
                           previousContacts_[i].idB)) {
            event(contacts_[j++], true);
        } else {
            ++i;
            ++j;
        }
    }
}

// Queues the exits of a collider that is leaving the world. Its pairs are removed from contacts_
// as well, so the next CollectContacts does not report them as ended again.
void PhysicsWorld::DropPairsOf(const Collider& c) {
    const int id = c.GetInstanceID();
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->idA != id && it->idB != id) {
            ++it;
            continue;
        }
        PendingEvent e;
        e.contact = std::move(*it);
        e.contact.pointCount = 0;
        e.enter = false;
        e.objectA = static_cast<Collider&>(*e.contact.a).gameObject().Shared();
        e.objectB = static_cast<Collider&>(*e.contact.b).gameObject().Shared();
        events_.push_back(std::move(e));
        // Erasing in place keeps the list sorted, which the next merge relies on.
        it = contacts_.erase(it);
    }
}

namespace {

struct EventView {
    bool trigger;
    bool enter;
    Vector3 relativeVelocity;
    std::span<const ContactPoint> points;
};

// The components that hear about a contact of `self`: those on its object and, for a
// collider on a child, those on the body's object.
void CollectListeners(Collider& self, std::vector<std::shared_ptr<Object>>& out) {
    out.clear();
    if (self.IsDestroyed()) return;
    GameObject& own = self.gameObject();
    if (own.IsDestroyed()) return;
    // Copies shared pointers, so a hook may add or remove components while Deliver is still
    // walking the list.
    for (const auto& c : own.components()) out.push_back(c);
    if (Rigidbody* rb = self.attachedRigidbody())
        if (&rb->gameObject() != &own)
            for (const auto& c : rb->gameObject().components()) out.push_back(c);
}

// Tells one side of a pair about the other; DeliverEvents calls it twice with the roles exchanged.
// One Collision is built and shared by all listeners, and for triggers it stays empty because
// those hooks take just the other collider.
void Deliver(Collider& self, Collider& other, const EventView& e,
             std::vector<std::shared_ptr<Object>>& listeners) {
    CollectListeners(self, listeners);
    if (listeners.empty()) return;
    Collision collision;
    if (!e.trigger) {
        collision.collider = &other;
        collision.thisCollider = &self;
        collision.rigidbody = other.IsDestroyed() ? nullptr : other.attachedRigidbody();
        collision.relativeVelocity = e.relativeVelocity;
        collision.contacts.assign(e.points.begin(), e.points.end());
    }
    for (const auto& object : listeners) {
        auto& c = static_cast<Component&>(*object);
        // Asked again for each listener, since an earlier hook in this loop may have destroyed or
        // disabled it.
        if (c.IsDestroyed() || !c.isActiveAndEnabled()) continue;
        if (e.trigger) {
            if (e.enter) c.OnTriggerEnter(other);
            else c.OnTriggerExit(other);
        } else {
            if (e.enter) c.OnCollisionEnter(collision);
            else c.OnCollisionExit(collision);
        }
    }
}

// Whether a component that hears of `self`'s contacts wants OnTriggerStay. Allocates nothing:
// it runs for every touching trigger pair on every step.
bool HasStayListener(const Collider& self) {
    if (self.IsDestroyed() || self.gameObject().IsDestroyed()) return false;
    const auto wants = [](const GameObject& g) {
        for (const auto& c : g.components())
            if (c->hearsTriggerStay() && !c->IsDestroyed()) return true;
        return false;
    };
    if (wants(self.gameObject())) return true;
    const Rigidbody* rb = self.attachedRigidbody();
    return rb && &rb->gameObject() != &self.gameObject() && wants(rb->gameObject());
}

void DeliverStay(Collider& self, Collider& other, std::vector<std::shared_ptr<Object>>& listeners) {
    CollectListeners(self, listeners);
    for (const auto& object : listeners) {
        auto& c = static_cast<Component&>(*object);
        if (c.hearsTriggerStay() && !c.IsDestroyed() && c.isActiveAndEnabled()) c.OnTriggerStay(other);
    }
}

}  // namespace

void PhysicsWorld::DeliverStays() {
    // A snapshot of the pairs: the hooks may switch colliders off, which drops their pairs.
    stays_.clear();
    for (const Contact& c : contacts_) {
        if (!c.trigger) continue;
        const auto& a = static_cast<const Collider&>(*c.a);
        const auto& b = static_cast<const Collider&>(*c.b);
        if (HasStayListener(a) || HasStayListener(b)) {
            stays_.push_back(c.a);
            stays_.push_back(c.b);
        }
    }
    if (stays_.empty()) return;
    delivering_ = true;
    std::vector<std::shared_ptr<Object>> listeners;
    // An earlier hook of this step may have ended the overlap.
    const auto live = [](const Collider& a, const Collider& b) {
        return !a.IsDestroyed() && !b.IsDestroyed() && a.isActiveAndEnabled() && b.isActiveAndEnabled();
    };
    for (std::size_t i = 0; i + 1 < stays_.size(); i += 2) {
        auto& a = static_cast<Collider&>(*stays_[i]);
        auto& b = static_cast<Collider&>(*stays_[i + 1]);
        if (live(a, b)) DeliverStay(a, b, listeners);
        if (live(a, b)) DeliverStay(b, a, listeners);
    }
    delivering_ = false;
    stays_.clear();
}

void PhysicsWorld::DeliverEvents() {
    if (events_.empty()) return;
    // Hooks may add bodies, toggle colliders or destroy objects; their own events wait for
    // the next step.
    std::vector<PendingEvent> events;
    events.swap(events_);
    // While this is set, AddRigidbody runs UndoStaticImpacts for a body created inside a hook.
    delivering_ = true;
    std::vector<std::shared_ptr<Object>> listeners;
    std::vector<ContactPoint> flipped;
    for (const PendingEvent& e : events) {
        auto& a = static_cast<Collider&>(*e.contact.a);
        auto& b = static_cast<Collider&>(*e.contact.b);
        // A hook earlier in this batch may have switched a collider off (a stop disables its
        // volume on arrival); a switched-off collider starts no more contacts.
        if (e.enter && (a.IsDestroyed() || b.IsDestroyed() || !a.isActiveAndEnabled() || !b.isActiveAndEnabled()))
            continue;
        // A view into the event's own array, valid for both deliveries because the local batch
        // outlives them.
        const std::span<const ContactPoint> points(e.contact.points.data(),
                                                   static_cast<std::size_t>(e.contact.pointCount));
        // Seen from a: the other is b, normals point from b toward a.
        Deliver(a, b, {e.contact.trigger, e.enter, e.contact.relativeVelocity, points}, listeners);
        // For b the same contact is seen from the far side: points stay, normals and relative
        // velocity change sign. A relative velocity of (0, 0, -12) for a is (0, 0, 12) for b.
        flipped.assign(points.begin(), points.end());
        for (ContactPoint& p : flipped) p.normal = -p.normal;
        Deliver(b, a, {e.contact.trigger, e.enter, -e.contact.relativeVelocity, flipped},
                listeners);
    }
    delivering_ = false;
}

}  // namespace cabbie
