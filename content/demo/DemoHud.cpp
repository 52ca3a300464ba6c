/*
 * Each update handles the camera key first, so that works even without a taxi or label, then
 * rewrites the speed text.
 */
#include "content/demo/DemoHud.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/startup/GameActions.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie {

void DemoHud::Update() {
    if (Input::GetButtonDown(actions::kCameraView))
        if (VehicleCamera* view = camera.get()) view->ChangeCamera();
    VehicleController* car = taxi.get();
    Text* label = speedText.get();
    if (!car || !label) return;
    const int gear = car->currentGear();
    // The sign is dropped and the value rounded: -12.6 in gear -1 reads 13 km/h and R.
    label->text = fmt::format("{} km/h   {}", static_cast<int>(std::lround(std::abs(car->speed()))),
                              gear < 0 ? std::string("R") : std::to_string(gear));
}

}  // namespace cabbie
