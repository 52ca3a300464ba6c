#pragma once
// A list of handlers a widget calls when something happens to it (a click, a new value).
// Handlers run in the order they were added; one may add or clear handlers while running.
#include <functional>
#include <utility>
#include <vector>

namespace cabbie {

template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;
    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    std::size_t listenerCount() const { return handlers_.size(); }
    void Invoke(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace cabbie
