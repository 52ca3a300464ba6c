/*
 * Runs a state machine over clips and writes the pose into child transforms. Each Advance takes at
 * most one due transition, moves the state clock, blends the bound children from the frozen pose
 * of the outgoing state, and last works out root motion. Enter makes every state change: it hands
 * the current clip and bindings to the previous slots and restarts the clock. Bindings hold raw
 * pointers into tracks, which stay alive through the shared controller.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bools_.clear();
    floats_.clear();
    // Must come before Enter: with no clip to fade from, the default state shows at full weight at
    // once, and Enter does not touch a clip that may have died with the old controller.
    clip_ = previousClip_ = nullptr;
    current_.clear();
    if (!controller_) return;
    // These entries are also the full set of names SetBool accepts.
    for (const auto& p : controller_->boolParameters) bools_[p] = false;
    if (!controller_->states.empty()) Enter(controller_->states.front(), 0.0f);
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        // Setting a parameter the controller does not have is a content mistake, not a crash.
        Debug::LogWarning("Animator on {} has no parameter \"{}\"", gameObject().name(), name);
        return;
    }
    it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto it = bools_.find(name);
    // An unknown parameter reads as false, so a condition that expects false on it holds.
    return it != bools_.end() && it->second;
}

// Floats need no declaration, and DueTransition does not look at them.
void Animator::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

float Animator::GetFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

std::vector<Animator::Binding> Animator::Bind(const AnimationClip& clip) {
    std::vector<Binding> out;
    for (const auto& track : clip.tracks) {
        if (track.path.empty()) continue;  // root motion, handled apart
        // A track whose child is not found is left out. The lookup happens once per Enter, so a
        // child added later is picked up only at the next state change.
        if (Transform* t = transform().Find(track.path)) out.push_back({&track, t});
    }
    return out;
}

void Animator::Enter(const AnimatorController::State& state, float fade) {
    // The outgoing clip, its time and its bindings are saved before the lines below overwrite
    // them. Only one outgoing state is kept, so a fade still running is replaced.
    previousClip_ = clip_;
    previousTime_ = clip_ ? clip_->LocalTime(stateTime_) : 0.0f;
    previousBindings_ = std::move(bindings_);
    fadeLength_ = fadeLeft_ = previousClip_ ? fade : 0.0f;

    current_ = state.name;
    clip_ = state.clip.get();
    stateSpeed_ = state.speed;
    stateTime_ = 0.0f;
    bindings_ = clip_ ? Bind(*clip_) : std::vector<Binding>{};
    const AnimationTrack* root = clip_ ? clip_->RootTrack() : nullptr;
    // Starting from the clip's first root position keeps a root track that begins away from zero
    // from shifting the object on the first frame.
    lastRootPosition_ = root ? root->SamplePosition(0.0f).value_or(Vector3{0.0f}) : Vector3{0.0f};
}

const AnimatorController::Transition* Animator::DueTransition() const {
    // List order is priority: the first transition that holds wins. One without conditions holds
    // as soon as its source state is current.
    for (const auto& tr : controller_->transitions) {
        // Without this, a transition from any state would restart its target each frame while its
        // conditions hold.
        if (tr.to == current_) continue;
        if (!tr.from.empty() && tr.from != current_) continue;
        bool holds = true;
        for (const auto& c : tr.conditions) holds = holds && GetBool(c.parameter) == c.value;
        if (holds) return &tr;
    }
    return nullptr;
}

void Animator::Advance(float dt) {
    if (!controller_) return;
    if (const auto* tr = DueTransition()) {
        if (const auto* state = controller_->FindState(tr->to)) Enter(*state, tr->duration);
    }
    if (!clip_) return;

    const float previousStateTime = stateTime_;
    stateTime_ += dt * speed * stateSpeed_;
    const float t = clip_->LocalTime(stateTime_);

    // The fade runs on plain dt, so playback speeds do not stretch it.
    fadeLeft_ = std::max(0.0f, fadeLeft_ - dt);
    // A 0.2 s fade with 0.05 s left gives weight 0.75.
    const float weight = fadeLength_ > 0.0f ? 1.0f - fadeLeft_ / fadeLength_ : 1.0f;
    for (const auto& b : bindings_) {
        auto rot = b.track->SampleRotation(t);
        auto pos = b.track->SamplePosition(t);
        if (weight < 1.0f) {
            for (const auto& p : previousBindings_) {
                // Bindings are matched by transform. A child the old clip did not key takes the
                // new value in full.
                if (p.target != b.target) continue;
                if (rot) rot = glm::slerp(p.track->SampleRotation(previousTime_).value_or(*rot), *rot, weight);
                if (pos) pos = glm::mix(p.track->SamplePosition(previousTime_).value_or(*pos), *pos, weight);
            }
        }
        if (rot) b.target->setLocalRotation(*rot);
        if (pos) b.target->setLocalPosition(*pos);
    }

    // Root motion: the root track's movement since the last frame, in the object's frame.
    if (const AnimationTrack* root = clip_->RootTrack()) {
        // A root track without position keys falls back to the last position and so gives no
        // movement.
        const Vector3 now = root->SamplePosition(t).value_or(lastRootPosition_);
        const bool wrapped = clip_->loop && clip_->LocalTime(previousStateTime) > t;
        Vector3 delta = now - lastRootPosition_;
        if (wrapped) {
            // Finish the old cycle, then start the new one from the clip's first pose.
            const Vector3 end = root->SamplePosition(clip_->length).value_or(now);
            const Vector3 start = root->SamplePosition(0.0f).value_or(now);
            // With a root running from 0 to 2, last at 1.9 and now at 0.1, this gives 0.1 + 0.1 =
            // 0.2 instead of -1.8.
            delta = (end - lastRootPosition_) + (now - start);
        }
        if (applyRootMotion) transform().Translate(transform().rotation() * delta, false);
        // Kept up to date even with root motion off, so switching it on later causes no jump.
        lastRootPosition_ = now;
    }
}

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace cabbie
