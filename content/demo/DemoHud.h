#pragma once
// Keeps the demo's HUD in step with the taxi: speed and gear, and C to change the camera view.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Text;
class VehicleCamera;
class VehicleController;

class DemoHud : public Component {
public:
    Ref<VehicleController> taxi;
    Ref<VehicleCamera> camera;
    Ref<Text> speedText;
    void Update() override;
};

}  // namespace cabbie
