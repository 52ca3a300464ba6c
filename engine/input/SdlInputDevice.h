#pragma once
// The player's real devices through SDL: keyboard, mouse, touch screen, game controllers
// and the accelerometer. The window module hands it SDL's events; it needs no video itself,
// and without OpenDevices() it touches no SDL subsystem at all (headless runs, tests).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyTracker.h"
#include "engine/input/TouchTracker.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;
struct _SDL_Haptic;

namespace cabbie {

class SdlInputDevice : public InputSource {
public:
    SdlInputDevice();
    ~SdlInputDevice() override;
    SdlInputDevice(const SdlInputDevice&) = delete;
    SdlInputDevice& operator=(const SdlInputDevice&) = delete;

    // Starts SDL's controller and sensor subsystems and opens what is plugged in. False
    // when SDL cannot start them (the game then plays on keyboard and touch).
    bool OpenDevices();
    bool accelerometerOpen() const { return accelerometer_ != nullptr; }
    int gamepadCount() const { return static_cast<int>(pads_.size()); }
    // Shakes every game controller that can rumble, else the device's own vibration motor
    // (a phone's), at `strength` (0 to 1) for `seconds`. False when nothing could.
    bool Rumble(float strength, float seconds);

    void HandleEvent(const SDL_Event& event);
    // The clock the events' timestamps are on (ms): SDL's own unless a test gives another.
    void SetTicks(std::function<std::uint32_t()> ticks) { ticks_ = std::move(ticks); }
    void SetScreenSize(Vector2 size) { screenSize_ = size; }
    Vector2 screenSize() const { return screenSize_; }

    void Latch(InputState& frame, const InputState& previous) override;

private:
    struct PadDeleter {
        void operator()(_SDL_GameController* pad) const;
    };
    struct SensorDeleter {
        void operator()(_SDL_Sensor* sensor) const;
    };
    struct HapticDeleter {
        void operator()(_SDL_Haptic* haptic) const;
    };
    struct Pad {
        int instance = -1;
        std::unique_ptr<_SDL_GameController, PadDeleter> handle;
    };

    void OpenPad(int deviceIndex);
    void ClosePad(int instance);
    void OpenAccelerometer();
    void OpenMotor();
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandlePad(const SDL_Event& event);
    Vector2 WindowSize(unsigned windowId);
    Vector2 FromWindow(float x, float y, unsigned windowId);

    KeyTracker keys_;
    std::function<std::uint32_t()> ticks_;
    std::optional<std::uint32_t> latchedAt_;  // ms, the previous latch
    TouchTracker touches_;
    Vector2 mousePosition_{0.0f};
    Vector2 mouseDelta_{0.0f};
    Vector2 scroll_{0.0f};
    std::array<float, kGamepadAxisCount> padAxes_{};
    Vector3 acceleration_{0.0f, 0.0f, -1.0f};
    Vector2 screenSize_{1920.0f, 1080.0f};
    std::vector<Pad> pads_;
    std::unique_ptr<_SDL_Sensor, SensorDeleter> accelerometer_;
    int accelerometerInstance_ = -1;
    std::string typed_;  // text input since the last latch
    std::unique_ptr<_SDL_Haptic, HapticDeleter> motor_;  // the device's vibrator, when it has one
    bool hapticStarted_ = false;
    bool subsystemsStarted_ = false;
};

// The game's key for an SDL key symbol (KeyCode::None for keys the game has no name for).
KeyCode KeyFromSdl(int sdlKeycode);

}  // namespace cabbie
