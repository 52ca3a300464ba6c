#pragma once
// The car's camera rig: moves its own object's Transform (the render layer's camera rides on
// it). Views, with their counter values: 0 chase from behind, 1 top, 2 first-person in the
// car, 3 wheel view. The player's camera button reports the new counter (the game stores it
// as "SetCamera"); views set by game code (camera swings, restoring the stored view) do not.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class VehicleCamera final : public Component {
public:
    enum class View { Chase = 0, Top = 1, FirstPerson = 2, Wheel = 3 };
    static constexpr int kViewCount = 4;

    Ref<GameObject> target;          // the car followed
    float orbitX = 0.0f;             // degrees about the car's up, added to the view's heading
    float orbitY = 0.0f;             // degrees of pitch added in the chase and in-car views
    float orbitSpeed = 50.0f;        // degrees per unit of drag (and the swing rate the game uses)
    float TPSDistance = 6.0f;        // m behind the car in the chase view
    float TPSHeight = 2.0f;          // m above the car in the chase view
    float TPSFollow = 5.0f;          // 1/s: how fast the chase view swings behind the car
    float clearance = 0.35f;         // m kept between the chase eye and a wall or the ground
    float easeOutSpeed = 6.0f;       // m/s the eye moves back out once a wall no longer stands in the way
    float topHeight = 25.0f;         // m above the car in the top view
    Vector3 firstPersonOffset{-0.35f, 1.15f, 0.1f};  // m, the driver's eyes in the car's frame
    Vector3 wheelOffset{1.15f, 0.45f, -1.6f};        // m, beside the rear wheel
    std::function<void(int)> onViewChanged;          // the button's new view counter

    View cameraMode() const { return view_; }
    int viewCounter() const { return static_cast<int>(view_); }
    // Game code's choice of view: not reported.
    void SetView(View v);
    // The camera button: the next view in the cycle, reported through onViewChanged.
    void ChangeCamera();
    // Drag on the camera area (degrees scaled by orbitSpeed).
    void Orbit(float dx, float dy);

protected:
    void LateUpdate() override;

private:
    void PlaceChase(const Transform& car, float dt);
    // How far from `focus` toward `eye` the view is clear of the city's fixed geometry (the
    // car itself and everything that moves are seen through).
    float ClearDistance(const GameObject& car, Vector3 focus, Vector3 eye) const;
    View view_ = View::Chase;
    float chaseYaw_ = 0.0f;  // degrees, smoothed heading of the chase view
    bool chaseSettled_ = false;
    float chaseReach_ = -1.0f;  // m from the focus the eye stands at; < 0: not placed yet
};

}  // namespace cabbie
