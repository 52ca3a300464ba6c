#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace cabbie {

namespace {
// Frame times are sums of doubles; a call due "at 1 s" must not slip a frame on rounding.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

void InvokeScheduler::Schedule(Component& owner, int method, double due, double rate) {
    auto& m = owner.methods_[static_cast<std::size_t>(method)];
    ++m.pending;
    heap_.push(Entry{due, nextSequence_++, rate, owner.weak_from_this(), &owner, method, m.epoch,
                     owner.invokeEpoch_});
}

bool InvokeScheduler::IsCurrent(const Entry& e) const {
    auto alive = e.owner.lock();
    if (!alive || alive->IsDestroyed()) return false;
    const auto& m = e.component->methods_[static_cast<std::size_t>(e.method)];
    return m.epoch == e.methodEpoch && e.component->invokeEpoch_ == e.ownerEpoch;
}

void InvokeScheduler::RunDue(Clock& clock) {
    const double now = clock.time;
    due_.clear();
    while (!heap_.empty() && heap_.top().due <= now + kTimeEpsilon) {
        due_.push_back(heap_.top());
        heap_.pop();
    }
    for (Entry& e : due_) {
        if (!IsCurrent(e)) continue;  // cancelled or owner gone: its pending count was reset
        Component& c = *e.component;
        auto& m = c.methods_[static_cast<std::size_t>(e.method)];
        if (e.rate > 0.0) {
            // Keep the beat, but never queue up a backlog behind a slow frame.
            e.due = std::max(e.due + e.rate, now);
            e.sequence = nextSequence_++;
            heap_.push(e);
        } else {
            --m.pending;
            clock.timerAnchor = e.due;
        }
        m.call();
        clock.timerAnchor = -1.0;
    }
    due_.clear();
}

}  // namespace cabbie
