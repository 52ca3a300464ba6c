#pragma once
// The taxi's passenger door: swings open and shut while a passenger boards at a pick point
// and again when the passenger gets out at a drop point. Its state carries the passenger-aboard
// phase from the pick point to the drop point.
#include "engine/core/Component.h"

namespace cabbie {

class CarDoorManager : public Component {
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
