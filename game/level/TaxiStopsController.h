#pragma once
// A Career or Job stop. While it is shown the minimap routes to `PointToDeActivate`; once it is
// reached and hidden, the route moves on to `PointToActivate`, the stop that follows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class TaxiStopsController : public Component {
public:
    Ref<GameObject> PointToActivate;
    Ref<GameObject> PointToDeActivate;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cabbie
