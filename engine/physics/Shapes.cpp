// Bullet shapes of the primitive colliders.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <numbers>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace cabbie {

namespace {
// A sphere has one radius, so uneven scale takes the largest factor: scale (1, 2, 3) turns a
// radius of 0.5 into 1.5.
float MaxComponent(Vector3 v) { return std::max(v.x, std::max(v.y, v.z)); }
}  // namespace

void BoxCollider::setSize(Vector3 s) {
    // Stored before ShapeChanged, here and in the other setters, so whatever runs from that call
    // already reads the new value.
    size_ = s;
    ShapeChanged();
}
void BoxCollider::setCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}
// Unlike BuildShape, this applies no minimum: a box with one side of zero has zero volume but
// still gets a shape 0.01 thick.
float BoxCollider::Volume(Vector3 scale) const {
    const Vector3 s = size_ * scale;
    return s.x * s.y * s.z;
}
std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
    // Bullet takes half extents. The floor works per axis after scaling, so a flat plate keeps its
    // width and only its thin side is raised; with a half side of 0.005 the margin below becomes
    // 0.0025.
    const Vector3 half = glm::max(size_ * scale * 0.5f, Vector3(0.005f));
    auto shape = std::make_unique<btBoxShape>(bt::To(half));
    // Keep the margin inside thin boxes (kerbs, plates) so they stay their true size.
    shape->setMargin(std::min(0.04f, 0.5f * std::min(half.x, std::min(half.y, half.z))));
    return shape;
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}
void SphereCollider::setCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}
float SphereCollider::Volume(Vector3 scale) const {
    const float r = radius_ * MaxComponent(scale);
    return 4.0f / 3.0f * std::numbers::pi_v<float> * r * r * r;
}
std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
    return std::make_unique<btSphereShape>(std::max(0.005f, radius_ * MaxComponent(scale)));
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}
void CapsuleCollider::setHeight(float h) {
    height_ = h;
    ShapeChanged();
}
void CapsuleCollider::setDirection(Axis a) {
    direction_ = a;
    ShapeChanged();
}
void CapsuleCollider::setCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

namespace {
// Radius and cylinder length of a capsule after scaling: the axis scales the length, the
// largest of the other two the radius.
std::pair<float, float> ScaledCapsule(float radius, float height, int axis, Vector3 scale) {
    const float along = scale[axis];
    // The modulo picks the two axes other than the capsule's own: for axis 1 they are 2 and 0.
    // Radius 0.5, height 2 and scale (1, 2, 3) give r = 1.5 and a cylinder of 4 - 3 = 1.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::max(0.005f, radius * across);
    // The height includes both round caps, while Bullet wants only the part between them. A height
    // below the diameter gives 0, which leaves a sphere of radius r.
    const float cylinder = std::max(0.0f, height * along - 2.0f * r);
    return {r, cylinder};
}
}  // namespace

float CapsuleCollider::Volume(Vector3 scale) const {
    // The enum value serves as a component index into the scale, so X, Y and Z must stand for 0, 1
    // and 2.
    const auto [r, cylinder] = ScaledCapsule(radius_, height_, static_cast<int>(direction_), scale);
    const float pi = std::numbers::pi_v<float>;
    return pi * r * r * cylinder + 4.0f / 3.0f * pi * r * r * r;
}
std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    const auto [r, cylinder] = ScaledCapsule(radius_, height_, static_cast<int>(direction_), scale);
    switch (direction_) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        case Axis::Y: break;
    }
    // Bullet's plain capsule stands along Y; this return also covers a value outside the enum.
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace cabbie
