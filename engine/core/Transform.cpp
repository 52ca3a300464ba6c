/*
 * Computes world poses from local ones and keeps the parent and child links in order. The local
 * pose is what is stored: world setters convert into the parent's space and end in the local
 * setters, which mark the subtree stale. The world matrix is rebuilt on the next read, pulling in
 * the parents' matrices first, and its inverse follows by version number. Rotation and scale are
 * not cached but multiplied up the parent chain at each call.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace cabbie {

bool Transform::IsDestroyed() const { return owner_->IsDestroyed(); }

std::shared_ptr<Transform> Transform::Shared() {
    // Shares the game object's lifetime: a Ref<Transform> dies with its object.
    return std::shared_ptr<Transform>(owner_->Shared(), this);
}

Vector3 Transform::position() const {
    return parent_ ? Vector3(localToWorldMatrix()[3]) : localPosition_;
}

void Transform::MarkMoved() {
    // Stopping here is sound because building a child's matrix also refreshes every transform
    // above it, so nothing below a stale transform can be fresh. Marking a parent without walking
    // its children would break that.
    if (worldStale_) return;
    worldStale_ = true;
    NotifyListener();
    for (Transform* child : children_) child->MarkMoved();
}

void Transform::SetParentLink(Transform* parent) {
    parent_ = parent;
    worldStale_ = false;  // so that the walk below reaches the whole subtree
    MarkMoved();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    // Multiplied component by component, so it is only an approximation when a rotated child sits
    // under a parent with uneven scale.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(Vector3 p) {
    // The parent's inverse matrix undoes its scale and rotation as well as its position, so a
    // parent scaled to zero has no usable inverse here.
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::setRotation(Quaternion q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Matrix4 Transform::localToWorldMatrix() const {
    if (!worldStale_) return world_;
    // Applied right to left: scale, then rotation, then translation, so the local position is not
    // affected by this transform's own scale.
    const Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(Matrix4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldStale_ = false;
    ++worldVersion_;
    return world_;
}

Matrix4 Transform::worldToLocalMatrix() const {
    localToWorldMatrix();  // brings worldVersion_ up to date (it is 1 or more from then on)
    if (inverseVersion_ != worldVersion_) {
        inverseWorld_ = glm::inverse(world_);
        inverseVersion_ = worldVersion_;
    }
    return inverseWorld_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

void Transform::Translate(Vector3 delta, bool local) {
    // A local delta is turned by the world rotation but not scaled: 1 unit forward is 1 world unit
    // even under a scaled parent.
    setPosition(position() + (local ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 degrees, bool local) {
    // The side of the product picks the axes: the turn on the right acts about the transform's own
    // axes, on the left about the world's.
    const Quaternion turn = math::Euler(degrees);
    if (local)
        setLocalRotation(localRotation_ * turn);
    else
        setRotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = math::AngleAxis(degrees, axis);
    // Turns the offset from the point, then adds the point back: from (3,0,0), 180 degrees about y
    // around (2,0,0) ends at (1,0,0). The rotation below gets the same turn, so the same side
    // keeps facing the point.
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    setRotation(math::LookRotation(worldTarget - position(), up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A null parent is allowed and skips the cycle check.
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    Engine::Current().Reparent(*this, parent, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    if (at == siblings.end()) return;
    siblings.erase(at);
    // Clamped after the removal, so the index is the final place: in A, B, C, moving A to 1 gives
    // B, A, C, and any index from 2 up gives B, C, A.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Follows the first child that matches each name and does not go back to try a later one of the
// same name. An empty path returns this transform, and a trailing slash is ignored, but a leading
// or doubled slash looks for a child with an empty name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children_)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace cabbie
