#pragma once
#include <cstdint>
// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace cabbie {

class GameObject;
class Transform;

// Something outside the hierarchy that keeps a copy of a transform's world pose (the physics
// world's static colliders): it hears when that copy may be out of date.
class TransformListener {
public:
    virtual void OnTransformChanged(Transform& t) = 0;

protected:
    ~TransformListener() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    bool IsDestroyed() const;
    std::shared_ptr<Transform> Shared();

    // Local pose, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        MarkMoved();
    }
    void setLocalRotation(Quaternion q) {
        localRotation_ = glm::normalize(q);
        MarkMoved();
    }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        MarkMoved();
    }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(math::Euler(degrees)); }

    // World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void setPosition(Vector3 p);
    void setRotation(Quaternion q);
    void setEulerAngles(Vector3 degrees) { setRotation(math::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        setPosition(p);
        setRotation(q);
    }

    Vector3 forward() const { return rotation() * math::kForward; }
    Vector3 up() const { return rotation() * math::kUp; }
    Vector3 right() const { return rotation() * math::kRight; }

    Matrix4 localToWorldMatrix() const;
    // Changes whenever the world matrix does: a cache of anything placed by it can check this
    // instead of comparing matrices.
    std::uint32_t worldVersion() const {
        localToWorldMatrix();
        return worldVersion_;
    }
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const {
        return glm::inverse(rotation()) * world;
    }

    // Moves by `delta` in world space (or in local axes when `local`).
    void Translate(Vector3 delta, bool local = false);
    // Turns by Euler degrees about the local axes (or world axes when `!local`).
    void Rotate(Vector3 degrees, bool local = true);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldTarget, Vector3 up = math::kUp);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::span<Transform* const> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Moves this among its siblings (the UI draws later siblings on top). Roots do not move.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Direct child by name, or a path of names "a/b/c".
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    // One listener per transform, told when its world pose may have changed (it or one above
    // it moved, or it changed parents) and when its object's layer changed. Once told, it is
    // told again only after the world pose has been read (a moved subtree stops its walk at a
    // transform already marked): the listener reads the pose when it catches up.
    void SetListener(TransformListener* listener) { listener_ = listener; }
    TransformListener* listener() const { return listener_; }

private:
    friend class Engine;
    friend class GameObject;
    void NotifyListener() {
        if (listener_) listener_->OnTransformChanged(*this);
    }
    // The world matrix is kept until this transform or one above it moves: a still city of
    // thousands of objects costs nothing per frame. A moved transform marks its whole subtree;
    // a subtree already marked stops the walk.
    void MarkMoved();
    void SetParentLink(Transform* parent);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    TransformListener* listener_ = nullptr;
    mutable Matrix4 world_{1.0f};
    mutable bool worldStale_ = true;
    mutable std::uint32_t worldVersion_ = 0;
    // The inverse of world_ as of worldVersion_ == inverseVersion_ (a traffic car's holder is
    // asked for it at every move of the car).
    mutable Matrix4 inverseWorld_{1.0f};
    mutable std::uint32_t inverseVersion_ = 0;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = math::Identity();
    Vector3 localScale_{1.0f};
};

}  // namespace cabbie
