#include "engine/physics/CityDynamicsWorld.h"

#include <algorithm>

namespace cabbie::physics_detail {

namespace {

// A standalone static piece: it sleeps for good and only moves when the game moves it.
bool StaysStill(const btCollisionObject& object) {
    return !btRigidBody::upcast(&object) &&
           (object.getCollisionFlags() & btCollisionObject::CF_STATIC_OBJECT);
}

bool Contains(const btVector3& outerMin, const btVector3& outerMax, const btVector3& innerMin,
              const btVector3& innerMax) {
    return outerMin.x() <= innerMin.x() && outerMin.y() <= innerMin.y() &&
           outerMin.z() <= innerMin.z() && outerMax.x() >= innerMax.x() &&
           outerMax.y() >= innerMax.y() && outerMax.z() >= innerMax.z();
}

}  // namespace

void MovingObjects::Add(btCollisionObject* object) {
    // Bullet appends new objects, so this keeps the order unless a removal shuffled it.
    if (slots_.try_emplace(object, objects_.size()).second) objects_.push_back(object);
}

void MovingObjects::Remove(btCollisionObject* object) {
    const auto it = slots_.find(object);
    if (it == slots_.end()) return;
    // The last object fills the hole (Bullet does the same in its own array, which then has
    // another order anyway).
    const std::size_t slot = it->second;
    slots_.erase(it);
    if (slot + 1 != objects_.size()) {
        objects_[slot] = objects_.back();
        slots_[objects_[slot]] = slot;
    }
    objects_.pop_back();
    sorted_ = false;
}

const std::vector<btCollisionObject*>& MovingObjects::InWorldOrder() {
    if (!sorted_) {
        std::sort(objects_.begin(), objects_.end(),
                  [](const btCollisionObject* a, const btCollisionObject* b) {
                      return a->getWorldArrayIndex() < b->getWorldArrayIndex();
                  });
        for (std::size_t i = 0; i < objects_.size(); ++i) slots_[objects_[i]] = i;
        sorted_ = true;
    }
    return objects_;
}

void CityIslandManager::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    int index = 0;
    for (btCollisionObject* object : movers_.InWorldOrder()) {
        if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
        object->setCompanionId(-1);
        object->setHitFraction(1);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
}

void CityIslandManager::storeIslandActivationState(btCollisionWorld*) {
    int index = 0;
    for (btCollisionObject* object : movers_.InWorldOrder()) {
        if (!object->isStaticOrKinematicObject()) {
            object->setIslandTag(getUnionFind().find(index));
            getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
            object->setCompanionId(-1);
            ++index;
        } else {
            object->setIslandTag(-1);
            object->setCompanionId(-2);
        }
    }
}

CityDynamicsWorld::CityDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                     btConstraintSolver* solver,
                                     btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // Bullet made its own island manager in its own allocator; ours replaces it.
    if (m_ownsIslandManager) {
        m_islandManager->~btSimulationIslandManager();
        btAlignedFree(m_islandManager);
    }
    m_islandManager = &islands_;
    m_ownsIslandManager = false;
}

void CityDynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    if (object->getWorldArrayIndex() >= 0 && !StaysStill(*object)) movers_.Add(object);
}

void CityDynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    // A rigid body goes through removeRigidBody.
    if (!btRigidBody::upcast(object)) movers_.Remove(object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void CityDynamicsWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    if (body->isInWorld()) movers_.Add(body);
}

void CityDynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    if (body->isInWorld()) movers_.Add(body);
}

void CityDynamicsWorld::removeRigidBody(btRigidBody* body) {
    movers_.Remove(body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void CityDynamicsWorld::saveKinematicState(btScalar timeStep) {
    // Each body saves its own pose, so the order does not matter.
    for (btCollisionObject* object : movers_.InWorldOrder())
        if (btRigidBody* body = btRigidBody::upcast(object);
            body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
}

void CityDynamicsWorld::updateAabbs() {
    if (getForceUpdateAllAabbs()) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    for (btCollisionObject* object : movers_.InWorldOrder()) {
        if (!object->isActive()) continue;
        btRigidBody* body = btRigidBody::upcast(object);
        // A trigger without a body of its own (a sign's volume, a zone) is re-bounded when its
        // transform moves, as the static pieces are: most never move, and a city has hundreds.
        if (!body) continue;
        if (body->isKinematicObject()) UpdateKinematicAabb(*body);
        else updateSingleAabb(object);
    }
}

// A kinematic body (a traffic car on its lane) touches nothing static, so its broadphase box
// only has to find bodies and triggers. Bullet re-fits a moving box, and seeks its overlaps
// through the whole city, every step it leaves its 5 cm margin, which a driving car does every
// step. Its box here reaches a quarter second ahead along its motion and is re-fitted only
// when the body leaves it: pairs may be found a little early, contacts are worked out from the
// shapes as before.
void CityDynamicsWorld::UpdateKinematicAabb(btRigidBody& body) {
    btVector3 low, high;
    body.getCollisionShape()->getAabb(body.getWorldTransform(), low, high);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    low -= threshold;
    high += threshold;
    btBroadphaseProxy* proxy = body.getBroadphaseHandle();
    if (!proxy || (high - low).length2() >= btScalar(1e12)) {
        updateSingleAabb(&body);  // Bullet's own handling of a body gone astray
        return;
    }
    if (!Contains(proxy->m_aabbMin, proxy->m_aabbMax, low, high)) {
        const btVector3 ahead = body.getLinearVelocity() * kKinematicLead;
        const btVector3 pad(0.25f, 0.25f, 0.25f);
        btVector3 fatLow = low, fatHigh = high;
        fatLow.setMin(low + ahead);
        fatHigh.setMax(high + ahead);
        low = fatLow - pad;
        high = fatHigh + pad;
    } else {
        low = proxy->m_aabbMin;
        high = proxy->m_aabbMax;
    }
    // Set even when unchanged: that keeps the box among the broadphase's moving ones.
    getBroadphase()->setAabb(proxy, low, high, getDispatcher());
}

}  // namespace cabbie::physics_detail
