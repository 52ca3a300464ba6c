#pragma once
// Internal to engine/physics: Bullet's dynamics world fitted to a city. The city has thousands
// of static pieces against a few dozen things that move, and Bullet's per-step passes (the
// kinematic poses, the bounding boxes, the islands) go through every collision object. Here
// they go through the moving ones only, in the world's own order, so they do what Bullet's
// passes do for them; the static pieces are re-bounded when they are moved.
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace cabbie::physics_detail {

// The world's rigid bodies and triggers, kept in the order of the world's object array (the
// order Bullet's own passes visit them in).
class MovingObjects {
public:
    void Add(btCollisionObject* object);
    void Remove(btCollisionObject* object);
    const std::vector<btCollisionObject*>& InWorldOrder();

private:
    std::vector<btCollisionObject*> objects_;
    // Where each object sits in objects_: a level's unload removes thousands of static pieces,
    // each asked about here, and the movers number in the thousands with the city's triggers.
    std::unordered_map<const btCollisionObject*, std::size_t> slots_;
    bool sorted_ = true;
};

// Bullet's island bookkeeping over the moving objects only: a static piece never joins an
// island, and what Bullet would write on it (no island, no solver body) is what it holds from
// the start.
class CityIslandManager final : public btSimulationIslandManager {
public:
    explicit CityIslandManager(MovingObjects& movers) : movers_(movers) {}
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* world) override;

private:
    MovingObjects& movers_;
};

class CityDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    CityDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                      btConstraintSolver* solver, btCollisionConfiguration* configuration);
    CityDynamicsWorld(const CityDynamicsWorld&) = delete;
    CityDynamicsWorld& operator=(const CityDynamicsWorld&) = delete;

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;
    void updateAabbs() override;

    // s of its motion a kinematic body's broadphase box reaches ahead (see UpdateKinematicAabb).
    static constexpr btScalar kKinematicLead = 0.25f;

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    void UpdateKinematicAabb(btRigidBody& body);

    MovingObjects movers_;
    CityIslandManager islands_{movers_};
};

}  // namespace cabbie::physics_detail
