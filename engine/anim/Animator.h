#pragma once
// Plays an AnimatorController on its object: bool and float parameters, the current state's
// clip (or blend of clips) posed onto the child transforms each frame, crossfades between
// states, named states played from their start, and the clips' events. With root motion on,
// the root track's movement moves the object, or is handed to a component that listens for it
// (a character motor that moves its body itself).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Animator;
class MeshRenderer;

// A component on the animator's object that hears the clips' events. An event is delivered
// once each time play passes its moment, however long the frame that passed it.
class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(Animator& animator, const AnimationEvent& event) = 0;
};

// A component on the animator's object that takes the root motion instead of the transform:
// it reads deltaPosition() and deltaRotation() and moves the object as it sees fit.
class AnimatorMoveListener {
public:
    virtual ~AnimatorMoveListener() = default;
    virtual void OnAnimatorMove(Animator& animator) = 0;
};

class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Floats the controller does not declare are kept too (a script may drive its own).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Starts a state at once, from `normalizedTime` (0 its start), without a crossfade.
    // Playing the current state again restarts it. Unknown names are warned of and ignored.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    // Starts a state from its start, fading the current pose out over `duration` seconds.
    void CrossFade(std::string_view state, float duration);

    bool applyRootMotion = false;
    float speed = 1.0f;
    // On: while none of the meshes under its object was seen by a camera in the last culled
    // frame, time, events and root motion go on but the parts are not posed (crowds of
    // extras out of view cost nothing to pose; headless, where nothing culls unless asked,
    // nothing is posed). Off for anything whose parts the game reads.
    bool cullWhenUnseen = false;

    const std::string& currentState() const { return current_.name; }
    bool IsInTransition() const { return fadeLeft_ > 0.0f; }
    // Weight of the current state in the pose (1 once any crossfade is over).
    float currentWeight() const { return fadeLength_ > 0.0f ? 1.0f - fadeLeft_ / fadeLength_ : 1.0f; }
    // Seconds the current state has played (scaled by its speed).
    float stateTime() const { return current_.normalized * current_.length; }
    // Passes of the current state played: 0.5 halfway through the first, 2.25 a quarter into
    // the third. A clip that does not loop holds its last pose beyond 1.
    float normalizedTime() const { return current_.normalized; }
    // The root motion of the last Advance, in world space.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }
    // Names of the events the last Advance delivered, in order.
    const std::vector<std::string>& firedEvents() const { return fired_; }

    // Poses the tree for `dt` more seconds. Update calls it with the frame time; tests may call
    // it directly.
    void Advance(float dt);

    void Update() override;

private:
    // One posed part: the contributions of every clip playing are summed, then set.
    struct Channel {
        Transform* target;
        Ref<GameObject> object;  // the part's object, to see that it still lives
        Quaternion rotation;
        float rotationWeight;
        Vector3 position;
        float positionWeight;
    };
    struct Binding {
        std::size_t motion;  // index into the playing state's clips
        const AnimationTrack* track;
        std::size_t channel;
    };
    struct Playing {
        const AnimatorController::State* state = nullptr;
        std::string name;
        std::vector<const AnimationClip*> clips;  // the clip, or the blend's motions
        std::vector<Binding> bindings;
        std::vector<float> weights;  // of each clip this frame (kept: no allocation a frame)
        float normalized = 0.0f;  // passes played
        float length = 0.0f;      // s of one pass at the present blend weights
    };

    void Enter(const AnimatorController::State& state, float fade, float normalizedTime);
    // Whether any mesh under the object was seen last frame (the meshes are found once).
    bool Seen();
    void Weigh(Playing& p) const;
    void Accumulate(const Playing& p, float weight);
    Vector3 RootMotion(const Playing& p, float from, float to) const;
    Quaternion RootTurn(const Playing& p, float from, float to) const;
    void FireEvents(const Playing& p, float from, float to, std::vector<AnimationEvent>& out) const;
    float Step(Playing& p, float dt) const;
    void ApplyRootMotion(Vector3 local, Quaternion turn);
    const AnimatorController::Transition* DueTransition() const;
    bool Holds(const AnimatorController::Condition& c) const;
    std::size_t ChannelFor(Transform& target);

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;

    Playing current_;
    Playing previous_;  // the state being faded out; it keeps playing under the fade
    float fadeLeft_ = 0.0f, fadeLength_ = 0.0f;
    std::vector<Channel> channels_;
    std::vector<Ref<MeshRenderer>> meshes_;  // under the object, for cullWhenUnseen
    bool meshesFound_ = false;
    Vector3 deltaPosition_{0.0f};
    Quaternion deltaRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<std::string> fired_;
};

}  // namespace cabbie
