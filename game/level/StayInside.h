#pragma once
// A minimap icon (a stop, say) that stays on the edge of the minimap when its object is farther
// away than the minimap shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class StayInside : public Component {
public:
    Ref<Transform> MinimapCam;
    float MinimapSize = 180.0f;
    Vector3 TempV3{0.0f};
    void Start() override;
    void LateUpdate() override;
};

}  // namespace cabbie
