#pragma once
// The walking dummy driver's body: solid while he walks, so the door's trigger volume sees him
// arrive; from the frame after he is there it only passes through, so climbing into the seat
// does not shove the taxi.
#include "engine/core/Component.h"

namespace cabbie {

class DummyDriverBody : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void Update() override;

private:
    bool arrived_ = false;
};

}  // namespace cabbie
