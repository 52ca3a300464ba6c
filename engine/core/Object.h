#pragma once
// Base of everything the scene owns and may destroy: game objects and their components.
#include <memory>
#include <string>

namespace cabbie {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    // True once the object has really been destroyed (at the end of the frame of Destroy).
    bool IsDestroyed() const { return destroyed_; }

    std::shared_ptr<Object> Shared() { return shared_from_this(); }

protected:
    std::string name_;

private:
    friend class Engine;
    int instanceId_;
    bool destroyed_ = false;
};

}  // namespace cabbie
