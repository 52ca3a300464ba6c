/*
 * A capsule collider described by radius, full height, axis and local centre, with the shape and
 * its centre handed to the base class separately.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace cabbie {

class CapsuleCollider final : public Collider {
public:
    // The values follow the x, y, z component order of Vector3.
    enum class Axis { X = 0, Y = 1, Z = 2 };
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Axis direction = Axis::Y,
                    Vector3 center = Vector3(0.0f))
        : radius_(radius), height_(height), direction_(direction), center_(center) {}

    float radius() const { return radius_; }  // m
    void setRadius(float r);
    float height() const { return height_; }  // m, end to end including both caps
    void setHeight(float h);
    Axis direction() const { return direction_; }
    void setDirection(Axis a);
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    float Volume(Vector3 scale) const override;

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 ShapeCentre() const override { return center_; }

    float radius_ = 0.5f;
    // With the default radius the caps take 2 * 0.5 = 1 m of this, leaving a 1 m straight middle.
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
    Vector3 center_{0.0f};
};

}  // namespace cabbie
