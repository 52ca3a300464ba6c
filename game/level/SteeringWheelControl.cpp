/*
 * Turns a finger's movement round the wheel into a steering angle, publishes it as a virtual input
 * axis and draws the wheel at that angle. A press records the pointer and its bearing, drags add
 * the change in bearing, and after release Update runs the angle back to zero. Each change of
 * angle goes through SetAngle, so the axis and the drawing follow one value.
 */
#include "game/level/SteeringWheelControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "packages/vehicle/InputVehicleSource.h"

namespace cabbie {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Difference a - b wrapped into -180..180 degrees.
float Wrap(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    // From 170 to -170 the raw difference is -340, which comes back as 20, the short way round.
    return degrees;
}

// A ring between two radii, as quads between neighbouring points.
void Ring(std::vector<UiVertex>& v, std::vector<std::uint32_t>& idx, Vector2 centre, float inner, float outer,
          Vector4 colour, int segments = 48) {
    for (int s = 0; s < segments; ++s) {
        const auto base = static_cast<std::uint32_t>(v.size());
        // Each quad has its own four corners, outer then inner at s and at s + 1; the last quad
        // ends at a full turn, which closes the ring.
        for (int k : {s, s + 1}) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(segments);
            const Vector2 dir{std::sin(a), -std::cos(a)};
            v.push_back({centre + dir * outer, {0, 0}, colour});
            v.push_back({centre + dir * inner, {0, 0}, colour});
        }
        // With an inner radius of 0, corners 1 and 3 meet at the centre, so the second triangle is
        // empty and the ring becomes a filled disc.
        for (std::uint32_t i : {0u, 1u, 2u, 1u, 3u, 2u}) idx.push_back(base + i);
    }
}

// A thick segment from a to b.
void Bar(std::vector<UiVertex>& v, std::vector<std::uint32_t>& idx, Vector2 a, Vector2 b, float width,
         Vector4 colour) {
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Equal ends give no direction, and the normal below divides by the length.
    if (length <= 0.0f) return;
    const Vector2 n = Vector2(-d.y, d.x) / length * (width * 0.5f);
    const auto base = static_cast<std::uint32_t>(v.size());
    for (Vector2 p : {a + n, b + n, b - n, a - n}) v.push_back({p, {0, 0}, colour});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + i);
}

}  // namespace

float SteeringWheelControl::value() const { return std::clamp(angle_ / maxAngle, -1.0f, 1.0f); }

std::optional<float> SteeringWheelControl::Bearing(Vector2 p) const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect || !rect->laidOut()) return std::nullopt;
    const UiRect& r = rect->screenRect();
    const Vector2 d = p - (r.min + r.size() * 0.5f);
    if (d.x * d.x + d.y * d.y < 1.0f) return std::nullopt;  // the hub: no direction
    return std::atan2(d.x, -d.y) * kDegrees;  // screen y points down
}

void SteeringWheelControl::OnPointerDown(const PointerEventData& e) {
    // The first finger keeps the wheel; a second one is ignored until it lifts.
    if (pointer_) return;
    pointer_ = e.pointerId;
    grabBearing_ = Bearing(e.position).value_or(0.0f);
    grabAngle_ = angle_;
}

void SteeringWheelControl::OnDrag(const PointerEventData& e) {
    if (pointer_ == e.pointerId) Turn(e.position);
}

void SteeringWheelControl::OnPointerUp(const PointerEventData& e) {
    if (pointer_ == e.pointerId) pointer_.reset();
}

void SteeringWheelControl::Turn(Vector2 p) {
    const auto bearing = Bearing(p);
    if (!bearing) return;
    // Follow the finger round in small steps so a turn past the bottom keeps its sign.
    const float step = Wrap(*bearing - grabBearing_);
    // The bearing moves on even while the angle is held at full lock, so turning back acts at
    // once: 20 degrees past 135 and then 10 back gives 125.
    grabBearing_ = *bearing;
    grabAngle_ = std::clamp(grabAngle_ + step, -maxAngle, maxAngle);
    SetAngle(grabAngle_);
}

void SteeringWheelControl::Update() {
    if (pointer_ || angle_ == 0.0f) return;
    // Unscaled time lets the wheel return even when game time is stopped; from 135 degrees at 540
    // a second it takes 0.25 s.
    const float back = returnSpeed * Time::unscaledDeltaTime();
    // Stopping at exactly 0 keeps it from swinging past the centre and lets the check above end
    // the work.
    SetAngle(angle_ > 0.0f ? std::max(0.0f, angle_ - back) : std::min(0.0f, angle_ + back));
}

void SteeringWheelControl::OnDisable() {
    // Dropping the pointer and centring here keeps the axis from holding the last steering value
    // while the wheel is disabled.
    pointer_.reset();
    SetAngle(0.0f);
}

void SteeringWheelControl::SetAngle(float degrees) {
    angle_ = degrees;
    Input::SetVirtualAxis(InputVehicleSource::kWheelAxis, value());
}

void SteeringWheelControl::Paint(UiPaintContext& context, const UiRect& px) {
    const Vector2 centre = px.min + px.size() * 0.5f;
    const float radius = std::min(px.width(), px.height()) * 0.5f;
    if (radius <= 2.0f) return;
    const Vector4 rim = rimColour * tint, mark = markColour * tint;
    Vector4 rimC = rim, markC = mark;
    rimC.a *= context.alpha;
    markC.a *= context.alpha;
    std::vector<UiVertex> v;
    std::vector<std::uint32_t> idx;
    Ring(v, idx, centre, radius * 0.78f, radius, rimC);
    const float turn = angle_ / kDegrees;
    auto dir = [turn](float degrees) {
        const float a = degrees / kDegrees + turn;
        return Vector2{std::sin(a), -std::cos(a)};
    };
    for (float spoke : {90.0f, 180.0f, 270.0f}) Bar(v, idx, centre, centre + dir(spoke) * radius * 0.8f, radius * 0.16f, rimC);
    Ring(v, idx, centre, 0.0f, radius * 0.22f, rimC, 24);
    Bar(v, idx, centre + dir(0.0f) * radius * 0.76f, centre + dir(0.0f) * radius * 1.02f, radius * 0.18f, markC);
    context.mesh.AddTriangles(nullptr, v, idx);
}

}  // namespace cabbie
