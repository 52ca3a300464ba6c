#pragma once
// On a drop point: when the taxi has stopped there (the stop hides itself), the scene's one
// "WalkWayPoint" moves onto this stop's pavement, so the passenger who steps out walks away
// from this taxi and not from some other stop.
#include "engine/core/Component.h"

namespace cabbie {

class WalkPointAtDrop : public Component {
public:
    Vector3 walkTo{0.0f};
    void OnDisable() override;
};

}  // namespace cabbie
