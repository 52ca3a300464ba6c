#pragma once
// The garage camera: glides to the viewpoint of the car on display whenever the garage opens
// or the player steps to another car, and to the close-up viewpoints of the customisation
// tabs. One glide runs at a time; a new one replaces it. Glides run on the frame time, so
// they take the same seconds at any frame rate. The paint view hands the camera to the
// drag-to-orbit controller; every other move takes it back.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class CameraRot;
class MainMenuManager;

class CameraAnimation final : public Component {
public:
    struct Viewpoint {
        Vector3 position{0.0f};
        Quaternion rotation = math::Identity();
    };
    static constexpr float kBrowseSeconds = 5.0f;   // the glide to a car
    static constexpr float kCloseUpSeconds = 1.0f;  // the glides to the plate, rims and windows

    Ref<MainMenuManager> menuScript;
    Ref<Transform> _me;                   // the camera moved; its own transform when unset
    Ref<CameraRot> cameraRot;             // the orbit controller of the same camera
    std::vector<Ref<GameObject>> carCover;  // per car: covers the cars not on display
    std::vector<Viewpoint> cameraTarget;  // per car
    Viewpoint cameraPaint, cameraNumberPlate, cameraRim, cameraWindow;
    bool checkCourotine = false;  // start the glide to the car on display next frame

    // 0 paint (at once), 1 plate, 2 rims, any other windows.
    void CustomizationCamera(int customizationIndex);
    void MoveCameraToCustomization();
    // Straight back to the car's viewpoint, stopping any glide.
    void CustomizationCameraBack();
    bool gliding() const { return glide_.has_value(); }
    // Covers every car but the one on display. The displayed car's own cover is the lock
    // display's (a locked car stays covered), so it is left as that display set it.
    void ManagerCarCover();
    // 1 switches the orbit controller on, any other value off.
    void ManagerSmoothFollow(int checker);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Glide {
        float t = 0.0f, duration = 0.0f;
        std::optional<Viewpoint> fixed;  // none: the car on display, read afresh each frame
        Viewpoint from;                  // where the camera stood when the glide began
        bool orbitAfter = false;         // the paint view: the orbit takes over on landing
    };
    Transform& me();
    Viewpoint CarViewpoint() const;
    void Start(Glide glide);
    void Step(float dt);

    std::optional<Glide> glide_;
    int lastCar_ = -1;
};

}  // namespace cabbie
