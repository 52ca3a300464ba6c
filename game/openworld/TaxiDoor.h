#pragma once
// A swinging door of the taxi, on the door's pivot (closed: local rotation (0, 0, 0)). Every
// frame while a passenger boards it schedules its opening and closing steps; the passenger door
// also opens and closes at drop points. Its state is set once, when it first runs, so hiding
// and showing the door keeps the passenger-aboard phase from the pick point to the drop point.
#include "engine/core/Component.h"

namespace cabbie {

class TaxiDoor : public Component {
public:
    bool isOpened = false;
    int counter = 0;  // 0 waiting for a boarding, 1 a passenger aboard

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

protected:
    explicit TaxiDoor(bool swingsAtDropPoints) : swingsAtDropPoints_(swingsAtDropPoints) {}

private:
    void OpenDoorAtPickPoint();
    void CloseDoorAtPickPoint();
    void OpenDoorAtDropPoint();
    void CloseDoorAtDropPoint();
    bool swingsAtDropPoints_;
};

}  // namespace cabbie
