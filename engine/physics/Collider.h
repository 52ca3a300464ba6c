#pragma once
// A collision shape on a game object. Under a Rigidbody (on the same object or a parent) it
// becomes part of that body's compound shape; otherwise it is a static collider. A trigger
// never pushes anything: it only reports what enters and leaves it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btCollisionObject;

namespace cabbie {

class PhysicsWorld;
class Rigidbody;
struct PhysicsProxy;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Surface grip (0 ice .. 1 rubber) and bounce (0 .. 1) of this collider.
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // Approximate volume (m³), used to place the body's automatic centre of mass.
    virtual float Volume(Vector3 scale) const = 0;
    // Offset of the shape from the object's origin, in the object's local axes (unscaled).
    Vector3 shapeOffset() const { return ShapeCentre(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Rebuilds the Bullet shape after a change of size or centre.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    // The shape in this collider's own frame, its centre not included, with `scale` applied.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
    // Offset of the shape from the object's origin, in the object's local axes (unscaled).
    virtual Vector3 ShapeCentre() const { return Vector3(0.0f); }
    // Triangle meshes cannot move with a dynamic body.
    virtual bool CanMove() const { return true; }

    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;

    // State owned by the physics world.
    bool registered_ = false;
    Rigidbody* body_ = nullptr;  // set while part of a body's compound
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> standalone_;  // static or trigger object
    std::unique_ptr<PhysicsProxy> proxy_;
    std::uint64_t standaloneOrder_ = 0;  // when it joined the world's static list
    std::size_t standaloneSlot_ = 0;     // its place in that list, for removal in constant time
    bool syncQueued_ = false;
    // The local pose and parent frame last synced: unchanged, the world pose is unchanged,
    // found without walking the hierarchy.
    const Transform* syncedParent_ = nullptr;
    Vector3 syncedLocalPosition_{0.0f};
    Quaternion syncedLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Matrix4 syncedParentMatrix_{1.0f};
    Vector3 syncedPosition_{0.0f};
    // Where the collider sits on its body (object space of the body, before the centre of
    // mass is taken off), to notice a child collider that moved.
    Vector3 onBodyPosition_{0.0f};
    Quaternion onBodyRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace cabbie
