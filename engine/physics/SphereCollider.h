/*
 * Describes a sphere by an unscaled radius and centre; the scale arrives as an argument to Volume
 * and BuildShape, so the stored values don't depend on it.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace cabbie {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vector3 center = Vector3(0.0f))
        : radius_(radius), center_(center) {}

    float radius() const { return radius_; }  // m
    void setRadius(float r);
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    float Volume(Vector3 scale) const override;

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    // BuildShape makes a sphere around its own origin, so the offset has to come from here.
    Vector3 ShapeCentre() const override { return center_; }

    float radius_ = 0.5f;
    Vector3 center_{0.0f};
};

}  // namespace cabbie
