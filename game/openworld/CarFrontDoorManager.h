#pragma once
// A front door of the taxi: swings open and shut while a passenger boards at a pick point
// and stays closed at drop points.
#include "engine/core/Component.h"

namespace cabbie {

class CarFrontDoorManager : public Component {
public:
    bool isOpened = false;
    int counter = 0;  // 0 waiting for a boarding, 1 a passenger aboard

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void OpenDoorAtPickPoint();
    void CloseDoorAtPickPoint();
    void OpenDoorAtDropPoint();
    void CloseDoorAtDropPoint();
};

}  // namespace cabbie
