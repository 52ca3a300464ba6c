#include "game/garage/CarStance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace cabbie::garage {

float CarStance::frontLift() const { return (front_ - kStockTravel) * kRideHeightPerTravel; }
float CarStance::rearLift() const { return (rear_ - kStockTravel) * kRideHeightPerTravel; }

void CarStance::SetFrontSuspensionDistances(float metres) {
    front_ = std::max(0.0f, metres);
    Place();
}
void CarStance::SetRearSuspensionDistances(float metres) {
    rear_ = std::max(0.0f, metres);
    Place();
}
void CarStance::SetFrontCambers(float degrees) {
    frontCamber_ = degrees;
    Place();
}
void CarStance::SetRearCambers(float degrees) {
    rearCamber_ = degrees;
    Place();
}

// The poses the car was built in are its stock stance; every change is laid over them.
void CarStance::Remember() {
    if (remembered_) return;
    remembered_ = true;
    for (const Ref<Transform>& t : raised)
        raisedPoses_.push_back(t ? Pose{t->localPosition(), t->localRotation()} : Pose{});
    for (std::size_t i = 0; i < wheels.size(); ++i)
        if (const Transform* w = wheels[i].get()) wheelPoses_[i] = {w->localPosition(), w->localRotation()};
}

void CarStance::Place() {
    Remember();
    // The body pitches about the point between the axles as the two ends ride at their heights.
    const float lift = 0.5f * (frontLift() + rearLift());
    const float pitch = wheelBase > 0.0f ? glm::degrees(std::atan2(rearLift() - frontLift(), wheelBase)) : 0.0f;
    const Quaternion tilt = math::AngleAxis(pitch, math::kRight);
    for (std::size_t i = 0; i < raised.size() && i < raisedPoses_.size(); ++i)
        if (Transform* t = raised[i].get()) {
            t->setLocalPosition(tilt * raisedPoses_[i].position + Vector3(0.0f, lift, 0.0f));
            t->setLocalRotation(tilt * raisedPoses_[i].rotation);
        }
    // The top of each wheel leans inwards, opposite on the two sides.
    for (std::size_t i = 0; i < wheels.size(); ++i)
        if (Transform* w = wheels[i].get()) {
            const bool front = i < 2, left = i % 2 == 0;
            const float camber = (front ? frontCamber_ : rearCamber_) * (left ? -1.0f : 1.0f);
            w->setLocalRotation(math::AngleAxis(camber, math::kForward) * wheelPoses_[i].rotation);
        }
}

}  // namespace cabbie::garage
