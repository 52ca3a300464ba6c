#pragma once
// The opening cut-scene of a level: once loading is done a dummy driver walks up to the taxi,
// the front door swings open and shut, the figure sits, and then the real driver, the gameplay
// camera and the driving controls take over and play starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Animator;

class DriverManager : public Component {
public:
    Ref<GameObject> realDriver;
    Ref<GameObject> dummyDriver;
    Ref<GameObject> frontDoor;
    Ref<GameObject> animatedCamera;
    Ref<GameObject> driverWalking;
    Ref<Transform> cameraFront;
    Ref<Animator> dummyDriverAnimator;
    bool openDoor = false;
    Ref<GameObject> mainCamera;

    static bool isLoadingDone;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OpenDoor();
    void CloseDoor();
    void ActivateRealDriver();
    Routine CameraRoutine();
    bool seated_ = false;
};

}  // namespace cabbie
