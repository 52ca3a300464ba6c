#pragma once
// The pick point of a Free-mode ride: picking the passenger up reveals the ride's drop point,
// hides the layout's waiting passenger and routes the minimap to the drop.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class TaxiStopsControllerFreeMode : public Component {
public:
    Ref<GameObject> dropPoint;
    Ref<GameObject> level;
    int stopCounter = 0;  // the seated passenger shown for this ride

    void DropPointActivation();
};

}  // namespace cabbie
