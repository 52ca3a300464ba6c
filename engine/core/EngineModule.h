#pragma once
// A subsystem the engine steps with the frame (physics, renderer, audio, input, store...).
// The engine knows only this interface; each module is looked up by its type.

namespace cabbie {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Start of the frame, before fixed steps (input polling, window events).
    virtual void BeginFrame() {}
    // Start of one fixed step, before its FixedUpdate hooks (the step's time is on the clock).
    virtual void BeginFixedStep() {}
    // One fixed step of `dt` game seconds, after every FixedUpdate hook of that step.
    virtual void FixedStep(double /*dt*/) {}
    // After LateUpdate: layout and pointer events of the UI.
    virtual void UiPass() {}
    virtual void Render() {}
    // After end-of-frame routines and destroys.
    virtual void EndFrame() {}
};

}  // namespace cabbie
