#pragma once
// Calls scheduled by name a number of game seconds ahead, once or repeating.
#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

namespace cabbie {

class Clock;
class Component;
class Object;

class InvokeScheduler {
public:
    void Schedule(Component& owner, int method, double due, double rate);
    // Runs every call due at the clock's time, in order of due time then of scheduling. A
    // repeating call runs at most once per frame; its next time is kept on its own beat. A
    // single call runs as of its due time (Clock::TimerBase), for the calls it schedules.
    void RunDue(Clock& clock);
    std::size_t pendingCount() const { return heap_.size(); }

private:
    struct Entry {
        double due;
        std::uint64_t sequence;
        double rate;  // <= 0: once
        std::weak_ptr<Object> owner;
        Component* component;
        int method;
        unsigned methodEpoch;
        unsigned ownerEpoch;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };
    bool IsCurrent(const Entry& e) const;

    std::priority_queue<Entry, std::vector<Entry>, Later> heap_;
    std::vector<Entry> due_;  // reused between frames
    std::uint64_t nextSequence_ = 0;
};

}  // namespace cabbie
