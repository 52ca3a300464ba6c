/*
 * Serves game code from two sides: the owning object answers questions of tag, transform and
 * activity, while enabling, timed calls and routines go to the current engine. Timed calls go by
 * name: RegisterInvoke stores the callable in methods_, and InvokeRepeating hands the scheduler
 * its index there. Cancelling touches only this component: it raises an epoch and zeroes the
 * pending counts.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace cabbie {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::setEnabled(bool enabled) { Engine::Current().SetComponentEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && owner_ && owner_->activeInHierarchy();
}

void Component::RegisterInvoke(std::string name, std::function<void()> method) {
    // Registering a name again swaps the callable in place, so the index, epoch and pending count
    // stay as they were. Entries are not removed here, which keeps an index already given to the
    // scheduler valid.
    const int existing = FindMethod(name);
    if (existing >= 0) {
        methods_[static_cast<std::size_t>(existing)].call = std::move(method);
        return;
    }
    methods_.push_back(InvokeMethod{std::move(name), std::move(method)});
}

int Component::FindMethod(std::string_view name) const {
    for (std::size_t i = 0; i < methods_.size(); ++i)
        if (methods_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Component::Invoke(std::string_view method, float delay) {
    // A single call is a repeating one with a rate of 0.
    InvokeRepeating(method, delay, 0.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    const int index = FindMethod(method);
    if (index < 0) {
        Debug::LogError("Trying to Invoke method: {}.{} couldn't be called.", owner_->name(),
                        method);
        return;
    }
    if (!isActiveAndEnabled()) return;  // nothing runs for a disabled component
    Engine& e = Engine::Current();
    // A negative delay counts as none: with a timer base of 10, a delay of 1.5 gives 11.5 and one
    // of -2 gives 10.
    e.Invokes().Schedule(*this, index, e.GetClock().TimerBase() + std::max(0.0f, delay),
                         static_cast<double>(rate));
}

void Component::CancelInvoke() {
    ++invokeEpoch_;
    for (auto& m : methods_) m.pending = 0;
}

void Component::CancelInvoke(std::string_view method) {
    const int index = FindMethod(method);
    if (index < 0) return;
    auto& m = methods_[static_cast<std::size_t>(index)];
    ++m.epoch;
    m.pending = 0;
}

bool Component::IsInvoking(std::string_view method) const {
    const int index = FindMethod(method);
    return index >= 0 && methods_[static_cast<std::size_t>(index)].pending > 0;
}

bool Component::IsInvoking() const {
    for (const auto& m : methods_)
        if (m.pending > 0) return true;
    return false;
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Coroutine couldn't be started because '{}' is inactive",
                          owner_->name());
        return {};
    }
    // Needs a running engine, and the routine is tied to this component so that disabling it can
    // stop it.
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) {
    if (routine) Engine::Current().Routines().Stop(*this, routine);
}

void Component::StopAllCoroutines() { Engine::Current().Routines().StopAll(*this); }

}  // namespace cabbie
