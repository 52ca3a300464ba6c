#pragma once
// One zone of a chain that swaps groups of parked and scripted cars as the taxi drives on:
// the first entry of the taxi shows the next zone, hides one group, shows another and
// removes this zone. Every zone but the chain's first starts hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie::traffic {

class TrafficPlanner : public Component {
public:
    Ref<GameObject> AiSet1;        // hidden on entry
    Ref<GameObject> AiSet2;        // shown on entry
    Ref<GameObject> nextCollider;  // the chain's next zone, shown on entry

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace cabbie::traffic
