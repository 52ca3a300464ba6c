#pragma once
// On a swinging copy of a car door: while the copy is shown the car's own door is hidden, so
// the car never shows two doors or a hole where one was.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class DoorTwin : public Component {
public:
    Ref<GameObject> staticDoor;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cabbie
