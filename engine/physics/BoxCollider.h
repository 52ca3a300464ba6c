/*
 * A box collider given by edge lengths and a local centre, which the base class reads apart from
 * the shape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace cabbie {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vector3 size, Vector3 center = Vector3(0.0f)) : size_(size), center_(center) {}

    Vector3 size() const { return size_; }  // m, full edge lengths in local axes
    void setSize(Vector3 s);
    Vector3 center() const { return center_; }  // m, local
    void setCenter(Vector3 c);
    float Volume(Vector3 scale) const override;

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 ShapeCentre() const override { return center_; }

    // The default is a 1 m cube centred on the object's origin.
    Vector3 size_{1.0f};
    Vector3 center_{0.0f};
};

}  // namespace cabbie
