#include "game/garage/CameraAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/common/ClampIndex.h"
#include "game/garage/CameraRot.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie {

Transform& CameraAnimation::me() {
    if (!_me) _me = transform();
    return *_me;
}

CameraAnimation::Viewpoint CameraAnimation::CarViewpoint() const {
    if (cameraTarget.empty()) return {};
    const MainMenuManager* menu = menuScript.get();
    const int car = ClampIndex(menu ? menu->carCounter : 0, static_cast<int>(cameraTarget.size()), "garage viewpoint");
    return cameraTarget[static_cast<std::size_t>(car)];
}

void CameraAnimation::OnEnable() {
    me();
    checkCourotine = true;
}

void CameraAnimation::ManagerCarCover() {
    const MainMenuManager* menu = menuScript.get();
    const int shown = menu ? menu->carCounter : 0;
    for (int i = 0; i < static_cast<int>(carCover.size()); ++i)
        if (GameObject* cover = carCover[static_cast<std::size_t>(i)].get(); cover && i != shown) cover->SetActive(true);
}

void CameraAnimation::ManagerSmoothFollow(int checker) {
    if (CameraRot* orbit = cameraRot.get()) orbit->setEnabled(checker == 1);
}

void CameraAnimation::Start(Glide glide) {
    // A glide and the orbit would both move the camera: the orbit waits for the paint view.
    ManagerSmoothFollow(0);
    glide.from = {me().position(), me().rotation()};
    glide_ = glide;  // replaces the glide running, if any
    // A glide of no length lands at once.
    if (glide.duration <= 0.0f) Step(0.0f);
}

void CameraAnimation::CustomizationCamera(int index) {
    switch (index) {
        case 0: MoveCameraToCustomization(); break;
        case 1: Start({0.0f, kCloseUpSeconds, cameraNumberPlate}); break;
        case 2: Start({0.0f, kCloseUpSeconds, cameraRim}); break;
        default: Start({0.0f, kCloseUpSeconds, cameraWindow}); break;
    }
}

void CameraAnimation::MoveCameraToCustomization() { Start({0.0f, 0.0f, cameraPaint, {}, true}); }

void CameraAnimation::CustomizationCameraBack() {
    glide_.reset();
    ManagerSmoothFollow(0);
    const Viewpoint v = CarViewpoint();
    me().SetPositionAndRotation(v.position, v.rotation);
}

void CameraAnimation::Step(float dt) {
    Glide& g = *glide_;
    const Viewpoint v = g.fixed.value_or(CarViewpoint());
    g.t = g.duration > 0.0f ? g.t + dt / g.duration : 1.0f;
    // Quick at first and settling onto the viewpoint as the time runs out; a curve of the
    // elapsed share of the glide, so every frame rate draws the same path in the same seconds.
    const float left = 1.0f - std::clamp(g.t, 0.0f, 1.0f);
    const float k = 1.0f - left * left * left;
    Transform& t = me();
    t.SetPositionAndRotation(g.from.position + (v.position - g.from.position) * k, glm::slerp(g.from.rotation, v.rotation, k));
    if (g.t >= 1.0f) {
        t.SetPositionAndRotation(v.position, v.rotation);
        const bool orbit = g.orbitAfter;
        glide_.reset();
        // Switched on where the camera landed, so the orbit starts from the paint view.
        if (orbit) ManagerSmoothFollow(1);
    }
}

void CameraAnimation::LateUpdate() {
    const MainMenuManager* menu = menuScript.get();
    const int car = menu ? menu->carCounter : 0;
    if (car != lastCar_) checkCourotine = true;
    lastCar_ = car;
    if (checkCourotine) {
        checkCourotine = false;
        ManagerCarCover();
        Start({0.0f, kBrowseSeconds, std::nullopt});
        return;
    }
    if (glide_) Step(Time::deltaTime());
}

}  // namespace cabbie
