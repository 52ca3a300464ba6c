#pragma once
// How a parked garage car stands on its wheels: the suspension travel sets how high the body
// rides over each axle and the camber leans the wheels, as the taxi stands in play with the
// same values. The garage's suspension page writes these; the car has no physics while it
// stands on the turntable.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie::garage {

// The body rides half the travel higher for every metre of it: the suspension settles at half
// its travel at rest, in the garage as on the road.
inline constexpr float kRideHeightPerTravel = 0.5f;
inline constexpr float kStockTravel = 0.1f;  // m, the first-visit suspension the car is modelled on

class CarStance final : public Component {
public:
    std::vector<Ref<Transform>> raised;  // body, doors, plate, sign: move as one on the springs
    std::array<Ref<Transform>, 4> wheels{};  // FL, FR, RL, RR
    float wheelBase = 2.6f;  // m, front axle to rear axle

    void SetFrontSuspensionDistances(float metres);
    void SetRearSuspensionDistances(float metres);
    void SetFrontCambers(float degrees);
    void SetRearCambers(float degrees);

    float frontSuspension() const { return front_; }
    float rearSuspension() const { return rear_; }
    float frontCamber() const { return frontCamber_; }
    float rearCamber() const { return rearCamber_; }
    // How far the body stands above its modelled height over the front and rear axles, m.
    float frontLift() const;
    float rearLift() const;

private:
    struct Pose {
        Vector3 position{0.0f};
        Quaternion rotation = math::Identity();
    };
    void Place();
    void Remember();

    float front_ = kStockTravel, rear_ = kStockTravel;
    float frontCamber_ = 0.0f, rearCamber_ = 0.0f;
    std::vector<Pose> raisedPoses_;
    std::array<Pose, 4> wheelPoses_{};
    bool remembered_ = false;
};

}  // namespace cabbie::garage
