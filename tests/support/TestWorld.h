#pragma once
// A fresh engine per test, advanced with a fixed frame time.
#include <string_view>

#include "engine/core/Engine.h"

namespace cabbie::testkit {

class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // `logicFrameLimit`: the engine's (s); 0, as engine tests run, plays every frame in one go.
    explicit TestWorld(std::uint64_t seed = 1, double logicFrameLimit = 0.0);

    Engine& engine() { return engine_; }
    void Frame(double seconds = kFrame) { engine_.Step(seconds); }
    void Frames(int n, double seconds = kFrame);
    // Runs whole frames until at least `seconds` of real time have passed.
    void Run(double seconds, double frame = kFrame);
    GameObject* Find(std::string_view path) { return GameObject::Find(path); }

private:
    Engine engine_;
};

}  // namespace cabbie::testkit
