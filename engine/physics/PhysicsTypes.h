#pragma once
// Values the physics world hands to game code: contacts, collisions, ray hits, force modes.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class btCollisionObject;

namespace cabbie {

class Collider;
class Rigidbody;
class GameObject;

// How AddForce and AddTorque treat their argument.
enum class ForceMode {
    Force,           // N (or N·m), applied over the coming step, scaled by mass
    Acceleration,    // m/s² (or rad/s²), applied over the coming step, ignoring mass
    Impulse,         // N·s, changes velocity at once, scaled by mass
    VelocityChange,  // m/s, changes velocity at once, ignoring mass
};

// A bit per layer (0..31); bit n set means layer n is included.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask LayerBit(int layer) { return 1u << (layer & 31); }

struct ContactPoint {
    Vector3 point{0.0f};   // world position of the contact (m)
    Vector3 normal{0.0f};  // world normal, pointing from the other collider toward this one
    float separation = 0.0f;  // m, negative when penetrating
};

// What a collision hook receives: always seen from the receiving side, so `collider` is the
// other party.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if it has one
    Collider* thisCollider = nullptr;
    Vector3 relativeVelocity{0.0f};  // m/s, the other's velocity minus this one's at the contact
    std::vector<ContactPoint> contacts;  // empty on exit

    GameObject& gameObject() const;
};

struct RaycastHit {
    Vector3 point{0.0f};   // m, world
    Vector3 normal{0.0f};  // world surface normal
    float distance = 0.0f; // m from the ray's origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
};

class PhysicsWorld;

// The still pieces (static colliders) round a short ray that is cast again and again from
// about the same place, as a wheel's ground ray is: found through the broadphase once and kept
// until the ray leaves the box they were gathered in, or a still piece comes, goes or moves.
class RayNeighbourhood {
private:
    friend class PhysicsWorld;
    std::vector<btCollisionObject*> still_;
    Vector3 low_{0.0f}, high_{-1.0f};  // the box gathered in; empty at first
    const PhysicsWorld* world_ = nullptr;
    std::uint64_t version_ = 0;
};

}  // namespace cabbie
