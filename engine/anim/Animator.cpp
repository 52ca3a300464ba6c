/*
 * Plays a controller's states on an object tree. Each Advance takes at most one due transition,
 * moves the current and the outgoing state on in time, sums their weighted clips into one channel
 * per part, writes the channels to the transforms, then applies root motion and last tells the
 * events. Entering a state resolves its tracks to channels once, so a frame does no path lookups.
 * Time is counted in passes of a state rather than seconds, which keeps blended clips of different
 * lengths in phase. States, clips and tracks are held as raw pointers that live as long as the
 * controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie {

namespace {

constexpr Quaternion kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};
// Passes of a looping clip looked at in one Advance: a frame longer than this (a stall of
// minutes) drops the events and root motion of the passes beyond.
constexpr float kMaxPassesPerAdvance = 1000.0f;

// Where the root track has carried the object after `u` passes of `clip` (looping clips add
// one cycle's displacement per finished pass).
Vector3 RootPositionAt(const AnimationClip& clip, const AnimationTrack& root, float u) {
    if (root.positions.empty()) return Vector3(0.0f);
    if (!clip.loop) return *root.SamplePosition(std::clamp(u, 0.0f, 1.0f) * clip.length);
    const float passes = std::floor(u);
    // Whole passes add up, so a frame across the loop point does not jump back: with 2 units a
    // pass, going from 0.9 to 1.1 gives 2.2 - 1.8 = 0.4.
    const Vector3 cycle = root.positions.back().value - root.positions.front().value;
    return cycle * passes + *root.SamplePosition((u - passes) * clip.length);
}

Quaternion RootRotationAt(const AnimationClip& clip, const AnimationTrack& root, float u) {
    if (root.rotations.empty()) return kNoTurn;
    if (!clip.loop) return *root.SampleRotation(std::clamp(u, 0.0f, 1.0f) * clip.length);
    const float passes = std::floor(u);
    const Quaternion cycle = glm::inverse(root.rotations.front().value) * root.rotations.back().value;
    Quaternion q = kNoTurn;
    // Turns compose by multiplication, so finished passes are applied one by one: with 90 degrees
    // a pass from an unturned first key, u = 2.5 gives 90 + 90 + 45 = 225.
    for (int k = 0; k < static_cast<int>(passes); ++k) q = q * cycle;
    return q * *root.SampleRotation((u - passes) * clip.length);
}

// Weighted average of turns, one at a time (slerp toward each by its share so far).
struct TurnAverage {
    Quaternion value = kNoTurn;
    float total = 0.0f;
    void Add(Quaternion q, float weight) {
        if (weight <= 0.0f) return;
        total += weight;
        // The first turn added gets a share of 1 and replaces the starting value entirely. Weights
        // 0.5, 0.25, 0.25 slerp by 1, 1/3 and 1/4.
        value = glm::slerp(value, q, weight / total);
    }
};

}  // namespace

// Returns a pointer into the controller's own list, or null; of two states with the same name the
// first is found.
const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Drops everything that points into the old controller before the new one's first state is
// entered. All parameters are reset, including floats that were set without being declared. A null
// controller leaves the animator idle.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bools_.clear();
    floats_.clear();
    current_ = previous_ = Playing{};
    fadeLeft_ = fadeLength_ = 0.0f;
    channels_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->boolParameters) bools_[p] = false;
    for (const auto& p : controller_->floatParameters) floats_[p] = 0.0f;
    if (!controller_->states.empty()) Enter(controller_->states.front(), 0.0f, 0.0f);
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
    return it != bools_.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

float Animator::GetFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorController::State* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator on {} has no state \"{}\"", gameObject().name(), state);
        return;
    }
    Enter(*s, 0.0f, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration) {
    const AnimatorController::State* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator on {} has no state \"{}\"", gameObject().name(), state);
        return;
    }
    Enter(*s, duration, 0.0f);
}

// Both states of a fade share one channel per part, which is where their poses mix. Bindings keep
// an index, not a pointer, because the list may grow and move while the outgoing state still uses
// it.
std::size_t Animator::ChannelFor(Transform& target) {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].target == &target) return i;
    channels_.push_back({&target, Ref<GameObject>(target.gameObject()), kNoTurn, 0.0f, Vector3(0.0f), 0.0f});
    return channels_.size() - 1;
}

void Animator::Enter(const AnimatorController::State& state, float fade, float normalizedTime) {
    if (fade > 0.0f && current_.state) {
        // Only one outgoing state is kept: a fade begun during another drops the older one and
        // fades from the state that was coming in.
        previous_ = std::move(current_);
        fadeLength_ = fadeLeft_ = fade;
    } else {
        previous_ = Playing{};
        fadeLength_ = fadeLeft_ = 0.0f;
    }
    current_ = Playing{};
    current_.state = &state;
    current_.name = state.name;
    current_.normalized = normalizedTime;
    if (state.blendParameter.empty()) {
        if (state.clip) current_.clips.push_back(state.clip.get());
    } else {
        for (const auto& m : state.motions)
            if (m.clip) current_.clips.push_back(m.clip.get());
    }
    for (std::size_t m = 0; m < current_.clips.size(); ++m)
        for (const auto& track : current_.clips[m]->tracks) {
            if (track.path.empty()) continue;  // root motion, handled apart
            // Parts missing from the tree are skipped. The lookup happens only on entry, so a
            // child added later is not driven until the state is entered again.
            if (Transform* t = transform().Find(track.path)) current_.bindings.push_back({m, &track, ChannelFor(*t)});
        }
}

// Fills one weight per clip, adding up to 1. A blend uses at most two neighbouring motions and
// needs its thresholds in ascending order; a value outside their range takes the nearest end
// alone.
void Animator::Weigh(Playing& p) const {
    std::vector<float>& w = p.weights;
    w.assign(p.clips.size(), 0.0f);
    if (w.empty()) return;
    if (p.state->blendParameter.empty() || w.size() == 1) {
        w[0] = 1.0f;
        return;
    }
    const auto& motions = p.state->motions;
    const float v = GetFloat(p.state->blendParameter);
    if (v <= motions.front().threshold) {
        w.front() = 1.0f;
    } else if (v >= motions.back().threshold) {
        w.back() = 1.0f;
    } else {
        std::size_t i = 0;
        while (i + 2 < motions.size() && v >= motions[i + 1].threshold) ++i;
        const float span = motions[i + 1].threshold - motions[i].threshold;
        const float f = span > 0.0f ? (v - motions[i].threshold) / span : 1.0f;
        // With thresholds 0, 2, 6 and a value of 3, the pair is 2 and 6, f is 0.25, and the
        // weights become 0, 0.75, 0.25.
        w[i] = 1.0f - f;
        w[i + 1] = f;
    }
}

void Animator::Accumulate(const Playing& p, float weight) {
    for (const Binding& b : p.bindings) {
        const float w = p.weights[b.motion] * weight;
        if (w <= 0.0f) continue;
        const AnimationClip& clip = *p.clips[b.motion];
        // A looping clip keeps the fraction of the pass, so 2.25 samples at 0.25; any other clip
        // holds its last pose from 1 on.
        const float u = clip.loop ? p.normalized - std::floor(p.normalized) : std::clamp(p.normalized, 0.0f, 1.0f);
        Channel& c = channels_[b.channel];
        if (auto rot = b.track->SampleRotation(u * clip.length)) {
            // A running slerp by each clip's share: two clips cross over evenly in angle.
            c.rotationWeight += w;
            c.rotation = c.rotationWeight > w ? glm::slerp(c.rotation, *rot, w / c.rotationWeight) : *rot;
        }
        if (auto pos = b.track->SamplePosition(u * clip.length)) {
            // Summed here and divided by the total weight in Advance, so a part keyed by just one
            // of the clips still gets that clip's full position.
            c.position += *pos * w;
            c.positionWeight += w;
        }
    }
}

Vector3 Animator::RootMotion(const Playing& p, float from, float to) const {
    const std::vector<float>& weights = p.weights;
    Vector3 sum(0.0f);
    for (std::size_t m = 0; m < p.clips.size(); ++m)
        if (const AnimationTrack* root = p.clips[m]->RootTrack(); root && weights[m] > 0.0f)
            sum += (RootPositionAt(*p.clips[m], *root, to) - RootPositionAt(*p.clips[m], *root, from)) * weights[m];
    return sum;
}

Quaternion Animator::RootTurn(const Playing& p, float from, float to) const {
    const std::vector<float>& weights = p.weights;
    TurnAverage turn;
    for (std::size_t m = 0; m < p.clips.size(); ++m) {
        const AnimationTrack* root = p.clips[m]->RootTrack();
        // The turn is measured relative to the facing at `from`. A clip without a root track
        // counts as no turn at its full weight, so an even blend with a 90 degree turn gives 45.
        const Quaternion q = root ? glm::inverse(RootRotationAt(*p.clips[m], *root, from)) *
                                        RootRotationAt(*p.clips[m], *root, to)
                                  : kNoTurn;
        turn.Add(q, weights[m]);
    }
    return turn.value;
}

void Animator::FireEvents(const Playing& p, float from, float to, std::vector<AnimationEvent>& out) const {
    const std::vector<float>& weights = p.weights;
    // A blend tells the events of its strongest clip only: a walk and a run crossing over
    // make one set of footfalls, not two.
    const auto strongest = std::max_element(weights.begin(), weights.end());
    // Nothing is told when time stood still or ran backwards.
    if (strongest == weights.end() || to <= from) return;
    const AnimationClip& clip = *p.clips[static_cast<std::size_t>(strongest - weights.begin())];
    if (clip.events.empty() || clip.length <= 0.0f) return;
    struct Due {
        float at;
        const AnimationEvent* event;
    };
    std::vector<Due> due;
    const float firstPass = clip.loop ? std::floor(from) : 0.0f;
    const float lastPass = clip.loop ? std::min(std::floor(to), firstPass + kMaxPassesPerAdvance) : 0.0f;
    for (float pass = firstPass; pass <= lastPass; pass += 1.0f)
        for (const AnimationEvent& e : clip.events) {
            // Event moments are put on the same pass count as play. For an event at 0.2 of a
            // looping clip, going from 0.9 to 2.3 tells it twice, at 1.2 and 2.2. The start is
            // included and the end is not, so an event exactly at `to` is left to the next
            // Advance.
            const float at = pass + std::clamp(e.time / clip.length, 0.0f, 1.0f);
            if (at >= from && at < to) due.push_back({at, &e});
        }
    // The clip may list events in any order; those due at the same moment keep the order of the
    // list.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    for (const Due& d : due) out.push_back(*d.event);
}

// List order is priority: the first transition that passes wins. An empty `from` matches every
// state, a negative exit time means none, and a transition to the current state is skipped, so it
// cannot restart itself. With no conditions, the exit time alone decides. The controller must be
// set.
const AnimatorController::Transition* Animator::DueTransition() const {
    for (const auto& tr : controller_->transitions) {
        if (tr.to == current_.name) continue;
        if (!tr.from.empty() && tr.from != current_.name) continue;
        if (tr.exitTime >= 0.0f && current_.normalized < tr.exitTime) continue;
        if (std::all_of(tr.conditions.begin(), tr.conditions.end(), [this](const auto& c) { return Holds(c); }))
            return &tr;
    }
    return nullptr;
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
    using Test = AnimatorController::Condition::Test;
    switch (c.test) {
        case Test::kBool: return GetBool(c.parameter) == c.value;
        // Both float tests are strict, so a value exactly on the threshold passes neither.
        case Test::kGreater: return GetFloat(c.parameter) > c.threshold;
        case Test::kLess: return GetFloat(c.parameter) < c.threshold;
    }
    return false;
}

// Weighs `p`'s clips and moves it on by `dt` seconds; returns where it started.
float Animator::Step(Playing& p, float dt) const {
    Weigh(p);
    p.length = 0.0f;
    // One pass lasts the weighted mean of the clip lengths: 1.0 s and 0.6 s at half each give 0.8
    // s, so a frame of 0.08 s moves both clips on by 0.1 of a pass. The weights must be set first.
    for (std::size_t m = 0; m < p.clips.size(); ++m) p.length += p.clips[m]->length * p.weights[m];
    const float from = p.normalized;
    if (p.length > 0.0f) p.normalized += std::min(dt * speed * p.state->speed / p.length, kMaxPassesPerAdvance);
    return from;
}

void Animator::Advance(float dt) {
    fired_.clear();
    deltaPosition_ = Vector3(0.0f);
    deltaRotation_ = kNoTurn;
    if (!controller_) return;
    if (const auto* tr = DueTransition()) {
        if (const auto* state = controller_->FindState(tr->to)) Enter(*state, tr->duration, 0.0f);
    }
    if (!current_.state) return;

    const float from = Step(current_, dt);
    const float previousFrom = previous_.state ? Step(previous_, dt) : 0.0f;
    // Counted down before the weight is read, so the first frame of a fade already shows: 0.05 s
    // into 0.2 s gives the new state 0.25.
    fadeLeft_ = fadeLeft_ - dt > 1e-6f ? fadeLeft_ - dt : 0.0f;  // no sliver of a fade left by rounding
    const float weight = currentWeight();

    if (!cullWhenUnseen || Seen()) {
        // Rotation needs no reset, since the first contribution to a channel overwrites it.
        for (Channel& c : channels_) c.rotationWeight = c.positionWeight = 0.0f, c.position = Vector3(0.0f);
        Accumulate(current_, weight);
        if (previous_.state) Accumulate(previous_, 1.0f - weight);
        for (Channel& c : channels_) {
            // Parts that no playing clip keys are left as they stand.
            if (c.rotationWeight <= 0.0f && c.positionWeight <= 0.0f) continue;
            if (!c.object.get()) continue;  // the part was destroyed
            if (c.rotationWeight > 0.0f) c.target->setLocalRotation(c.rotation);
            if (c.positionWeight > 0.0f) c.target->setLocalPosition(c.position / c.positionWeight);
        }
    }

    Vector3 move = RootMotion(current_, from, current_.normalized) * weight;
    TurnAverage turn;
    turn.Add(RootTurn(current_, from, current_.normalized), weight);
    if (previous_.state) {
        move += RootMotion(previous_, previousFrom, previous_.normalized) * (1.0f - weight);
        turn.Add(RootTurn(previous_, previousFrom, previous_.normalized), 1.0f - weight);
    }

    std::vector<AnimationEvent> events;
    // Collected before the root motion is applied, because a move listener may start another state
    // and replace current_. Only the incoming state tells events during a fade.
    FireEvents(current_, from, current_.normalized, events);
    // Released only now, so that the outgoing state still had its share in the root motion above.
    if (fadeLeft_ <= 0.0f) previous_ = Playing{};
    ApplyRootMotion(move, turn.value);

    // Listeners run last: they may play another state or switch this animator off.
    if (events.empty()) return;
    for (const auto& e : events) fired_.push_back(e.name);
    // A copy that owns the components, so a listener may add or remove some without upsetting the
    // loop or freeing one in use. Liveness is checked again for each event.
    const std::vector<std::shared_ptr<Component>> listeners(gameObject().components().begin(),
                                                            gameObject().components().end());
    for (const auto& e : events)
        for (const auto& c : listeners)
            if (auto* l = dynamic_cast<AnimationEventListener*>(c.get()); l && !c->IsDestroyed() && c->isActiveAndEnabled())
                l->OnAnimationEvent(*this, e);
}

void Animator::ApplyRootMotion(Vector3 local, Quaternion turn) {
    Transform& t = transform();
    const Quaternion facing = t.rotation();
    // Root motion is in the object's own frame; the facing turns it into world space. The deltas
    // are stored even when applyRootMotion is off, so other code can read them.
    deltaPosition_ = facing * local;
    deltaRotation_ = facing * turn * glm::inverse(facing);
    if (!applyRootMotion) return;
    for (const auto& c : gameObject().components())
        if (auto* l = dynamic_cast<AnimatorMoveListener*>(c.get()); l && !c->IsDestroyed() && c->isActiveAndEnabled()) {
            // The first active listener takes the motion over, and the transform is not touched
            // here.
            l->OnAnimatorMove(*this);
            return;
        }
    if (deltaPosition_ != Vector3(0.0f)) t.Translate(deltaPosition_, false);
    // Works out as facing * turn; normalizing stops rounding errors from building up frame after
    // frame.
    if (turn != kNoTurn) t.setRotation(glm::normalize(deltaRotation_ * facing));
}

// Meshes are gathered on the first call only, so ones added later do not count. With no live mesh
// the answer is false, and a culled animator then leaves its parts unposed.
bool Animator::Seen() {
    if (!meshesFound_) {
        meshesFound_ = true;
        for (MeshRenderer* m : gameObject().GetComponentsInChildren<MeshRenderer>(true)) meshes_.emplace_back(*m);
    }
    for (const Ref<MeshRenderer>& m : meshes_)
        if (const MeshRenderer* mesh = m.get(); mesh && mesh->seenByLastCulling()) return true;
    return false;
}

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace cabbie
