#include "game/openworld/DriverManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneRefs.h"
#include "game/level/GameManager.h"
#include "game/openworld/DoorSwing.h"
#include "game/openworld/DriverWalk.h"

namespace cabbie {

bool DriverManager::isLoadingDone = false;

void DriverManager::Awake() {
    RegisterInvoke("OpenDoor", &DriverManager::OpenDoor);
    RegisterInvoke("CloseDoor", &DriverManager::CloseDoor);
    RegisterInvoke("ActivateRealDriver", &DriverManager::ActivateRealDriver);
    openDoor = false;
    Show(frontDoor, false);
    Show(realDriver, false);
}

void DriverManager::Start() {
    isLoadingDone = false;
    if (GameManager* level = GameManager::Instance.get()) {
        mainCamera = level->cameraObject;
        // Only a cut-scene with its own camera takes the picture (and the ear) over; without
        // one the driving camera stays, or the loading screen would hide no view and no
        // listener would hear.
        if (animatedCamera) Show(mainCamera, false);
        level->onLoadingDone.AddListener([] { isLoadingDone = true; });
    }
    Show(animatedCamera, true);
}

void DriverManager::Update() {
    // One opening step is scheduled a second ahead on every frame the door is due to open, so
    // the steps run, one a frame, through the following second.
    if (openDoor) Invoke("OpenDoor", 1.0f);
    if (!isLoadingDone) return;
    if (GameObject* dummy = dummyDriver.get()) {
        dummy->SetActive(true);
        // Kept for OnTriggerEnter, which uses it to start the sitting animation.
        dummyDriverAnimator = dummy->GetComponent<Animator>();
        StartCoroutine(CameraRoutine());
    } else {
        ActivateRealDriver();
    }
    // Cleared so that one finished load starts the scene once, not on every frame.
    isLoadingDone = false;
}

Routine DriverManager::CameraRoutine() {
    co_await WaitForSeconds{2.0f};
    Show(driverWalking, true);
    co_await WaitForSeconds{3.0f};
    if (Transform* front = cameraFront.get())
        if (GameObject* camera = animatedCamera.get())
            camera->transform().SetPositionAndRotation(front->position(), front->rotation());
}

void DriverManager::OnTriggerEnter(Collider& other) {
    // `seated_` lets only the first entry through; a second would restart the door and queue
    // another handover.
    if (seated_ || !other.gameObject().CompareTag("Driver")) return;
    seated_ = true;
    openDoor = true;
    Show(driverWalking, false);
    Show(frontDoor, true);
    if (GameObject* dummy = dummyDriver.get())
        if (auto* walk = dummy->GetComponent<DriverWalk>()) walk->setEnabled(false);
    if (Animator* animator = dummyDriverAnimator.get()) {
        animator->applyRootMotion = true;
        animator->SetBool("Sit", true);
    }
    // Counted from the trigger, opening steps run from about 1 s to 2 s and closing steps from 4 s
    // to 5 s, so the handover hides the door as its closing ends.
    Invoke("ActivateRealDriver", 5.0f);
}

void DriverManager::OpenDoor() {
    if (GameObject* door = frontDoor.get()) DoorStep(door->transform(), {-170.0f, 90.0f, -276.0f}, 2.0f * Time::deltaTime());
    // The first step to run stops Update from queuing more; those already queued still run, and
    // each queues its own closing step.
    openDoor = false;
    Invoke("CloseDoor", 3.0f);
}

void DriverManager::CloseDoor() {
    if (GameObject* door = frontDoor.get()) DoorStep(door->transform(), {-90.0f, 90.0f, -276.0f}, 2.0f * Time::deltaTime());
}

void DriverManager::ActivateRealDriver() {
    Show(dummyDriver, false);
    Show(realDriver, true);
    Show(frontDoor, false);
    Show(animatedCamera, false);
    Show(mainCamera, true);
    GameManager::gameStarted = true;
    if (GameManager* level = GameManager::Instance.get()) level->OnOffUiAndControlsCanvas(false, true);
    // Left until last because it also deactivates this component's own object, a child of that
    // parent.
    if (Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

}  // namespace cabbie
