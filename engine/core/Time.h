#pragma once
// Game time and real time of the frame loop. Game time is scaled by `timeScale`; at scale 0
// it stops, and so do physics, scheduled calls and routines. Unscaled time always runs.

namespace cabbie {

class Clock {
public:
    // Largest step of one frame (s). Up to it, fixed steps catch up with real time, so a slow
    // machine (2 frames a second and up) plays the same game, only less smoothly; a longer
    // stall (a load, a debugger) does not become one huge jump.
    static constexpr double kMaximumDeltaTime = 0.5;

    // Starts a frame that took `realSeconds` of real time, or sub-frame `part` of `parts`
    // equal ones it plays as (each a `parts`-th of its real and game time).
    void BeginFrame(double realSeconds, int part = 0, int parts = 1);
    // The frame's first sub-frame, where the real frame's input arrives; its last, which draws.
    bool firstPart() const { return framePart == 0; }
    bool lastPart() const { return framePart + 1 >= frameParts; }
    // Enters and leaves a fixed step; during it deltaTime reads fixedDeltaTime.
    void BeginFixedStep();
    void EndFixedStep();
    // The game time a timer started now counts from: the fixed step's time inside a fixed
    // step, the moment a scheduled call or a wait came due while it runs (never before this
    // frame began), else the frame's time. A timer set off by another one then keeps game
    // time however long the frames are, instead of each link in a chain waiting for a frame.
    double TimerBase() const;

    double time = 0.0;           // game time at the start of this frame (s)
    double unscaledTime = 0.0;   // real time since start (s)
    double deltaTime = 0.0;      // scaled frame time (s)
    double unscaledDeltaTime = 0.0;
    double realFrameSeconds = 0.0;  // the whole real frame, over all its sub-frames (s)
    double fixedTime = 0.0;      // game time of the last fixed step (s)
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    long frameCount = 0;         // frames of logic, sub-frames included
    int framePart = 0;           // this sub-frame of the real frame, from 0
    int frameParts = 1;          // sub-frames the real frame plays as
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
    double timerAnchor = -1.0;  // see TimerBase; < 0 while no timed call runs
};

// Static facade over the current engine's clock, read the way game code expects.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedDeltaTime();
    static float fixedTime();
    // The game time a timer set now counts from (Clock::TimerBase).
    static float timerBase();
    static float timeScale();
    static void setTimeScale(float scale);
    static void setFixedDeltaTime(float seconds);
    static long frameCount();
};

}  // namespace cabbie
