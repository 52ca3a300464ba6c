#pragma once
// Plays an AnimatorController on its object: bool and float parameters, the current state's
// clip posed onto the child transforms each frame, crossfades between states. With root motion
// on, the root track's movement moves the object itself instead of being dropped.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    bool applyRootMotion = false;
    float speed = 1.0f;

    const std::string& currentState() const { return current_; }
    bool IsInTransition() const { return fadeLeft_ > 0.0f; }
    // Seconds the current state has played (scaled by its speed).
    float stateTime() const { return stateTime_; }

    // Poses the tree for `dt` more seconds. Update calls it with the frame time; tests may call
    // it directly.
    void Advance(float dt);

    void Update() override;

private:
    struct Binding {
        const AnimationTrack* track;
        Transform* target;
    };
    void Enter(const AnimatorController::State& state, float fade);
    std::vector<Binding> Bind(const AnimationClip& clip);
    const AnimatorController::Transition* DueTransition() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;

    std::string current_;
    const AnimationClip* clip_ = nullptr;
    float stateSpeed_ = 1.0f;
    float stateTime_ = 0.0f;
    std::vector<Binding> bindings_;

    // The state being faded out, frozen at the moment the transition began.
    const AnimationClip* previousClip_ = nullptr;
    float previousTime_ = 0.0f;
    std::vector<Binding> previousBindings_;
    float fadeLeft_ = 0.0f, fadeLength_ = 0.0f;
    Vector3 lastRootPosition_{0.0f};
};

}  // namespace cabbie
