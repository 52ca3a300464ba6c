#pragma once
// Drives the rival taxi of a Job level round its loop of pick points on the road graph, with
// the autopilot's driving: it sets off when the player takes the first call, holds while its
// body is held (boarding a passenger) and while the level holds the controls, and heads for
// the next point of the loop once it has reached one. It knocks over the cones it runs into,
// goes round a car standing in its lane for good and is set back on its wheels when rolled over.
#include <memory>
#include <vector>

#include "content/autopilot/AutopilotDriver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/roads/RoadGraph.h"

namespace cabbie {

class RivalDriver final : public Component {
public:
    // The city's road graph; it outlives the level scene.
    const roads::RoadGraph* graph = nullptr;
    std::vector<Vector3> loop;  // the pick points' lane positions, in driving order
    AutopilotTuning tuning;
    float reachedWithin = 3.0f;  // m from a loop point that counts as there
    float upsetSeconds = 2.5f;   // s on its side or roof before it is set back on its wheels

    const AutopilotDriver* driver() const { return driver_.get(); }
    int target() const { return target_; }  // index in `loop` driven to

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void PlanTo(Vector3 point);
    void SetUpright();

    std::unique_ptr<AutopilotDriver> driver_;
    Ref<VehicleController> vehicle_;
    int target_ = 0;  // index in `loop` driven to
    bool started_ = false;
    unsigned graphChanges_ = 0;
    float upsetFor_ = 0.0f;  // s
};

}  // namespace cabbie
