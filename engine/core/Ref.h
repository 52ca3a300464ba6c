#pragma once
// A reference to a scene object or component that reads as null once the target has been
// destroyed. Everything a component points at that the scene may destroy is held as a Ref.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace cabbie {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : ptr_(std::static_pointer_cast<T>(target.Shared())) {}
    Ref(T* target) {
        if (target) ptr_ = std::static_pointer_cast<T>(target->Shared());
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    T* get() const {
        std::shared_ptr<T> p = ptr_.lock();
        if (!p || p->IsDestroyed()) return nullptr;
        return p.get();
    }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferenced a null or destroyed Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    const std::weak_ptr<T>& weak() const { return ptr_; }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace cabbie
