#pragma once
// A passenger seated in the taxi, whose figure sits on a child placed in the seat while the
// passenger itself stands at the taxi's boarding point. Once lifted out of the taxi to step out,
// the figure moves from the seat to the boarding point, out through the open door, while the
// step-out plays, so that it rises beside the car rather than through its roof and walks off
// along the pavement rather than through the car.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Transform;

class SeatedPassenger final : public Component {
public:
    Ref<Transform> figure;
    float stepOutTime = 1.2f;  // s, as long as the step-out

    void Update() override;

private:
    std::optional<Vector3> seat_;  // the figure's place in the seat, once out of the taxi
    float out_ = 0.0f;             // s since the passenger left the taxi
};

}  // namespace cabbie
