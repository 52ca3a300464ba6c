/*
 * Forwards each call to the world that PhysicsWorld::Current() returns, looked up again on every
 * call, so no pointer is kept here that could outlast an engine. The ray and sphere queries leave
 * out the world's hitTriggers and ignore arguments, which then take the defaults declared there.
 */
#pragma once
// Static facade over the current engine's physics world, in the words game code uses.
#include <span>

#include "engine/physics/PhysicsWorld.h"

namespace cabbie {

struct Physics {
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = 1e5f, LayerMask mask = kAllLayers) {
        return PhysicsWorld::Current().Raycast(origin, direction, hit, maxDistance, mask);
    }
    // Chosen when the third argument is not a RaycastHit; the full hit is still worked out, then
    // dropped.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = 1e5f,
                        LayerMask mask = kAllLayers) {
        RaycastHit ignored;
        return Raycast(origin, direction, ignored, maxDistance, mask);
    }
    static bool RaycastBodies(Vector3 origin, Vector3 direction, RaycastHit& hit,
                              float maxDistance = 1e5f, LayerMask mask = kAllLayers) {
        return PhysicsWorld::Current().RaycastBodies(origin, direction, hit, maxDistance, mask);
    }
    // Returns how many entries of results were filled, at most results.size(); a return equal to
    // that size may mean that more colliders overlap.
    static int OverlapSphere(Vector3 centre, float radius, std::span<Collider*> results,
                             LayerMask mask = kAllLayers) {
        return PhysicsWorld::Current().OverlapSphere(centre, radius, results, mask);
    }
    static bool CheckSphere(Vector3 centre, float radius, LayerMask mask = kAllLayers) {
        return PhysicsWorld::Current().CheckSphere(centre, radius, mask);
    }
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
    }
    static bool GetIgnoreLayerCollision(int a, int b) {
        return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b);
    }
    static Vector3 gravity() { return PhysicsWorld::Current().gravity(); }
    static void setGravity(Vector3 g) { PhysicsWorld::Current().setGravity(g); }
};

}  // namespace cabbie
