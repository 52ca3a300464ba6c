#pragma once
// The input of one frame, latched once at its start (BeginFrame) from the current source:
// the real devices by default, or a script, or a replay. Every reader in the frame sees the
// same state. A slow frame played as sub-frames is latched (and recorded) once, and each
// sub-frame reads its own part of it (FramePart). Named axes, on-screen virtual axes and buttons, and tilt are served from it.
//
// The window module pumps SDL events in its own BeginFrame; add it before this module so a
// frame reads the events that arrived just before it.
//
// Inside a fixed step, held keys, buttons bound to keys and key axes read as they stood at
// that step's moment within the frame (from the devices' event times), and key axes smooth
// step by step: a 50 ms tap acts for about 50 ms of fixed steps however long the frame was.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInputDevice.h"
#include "engine/platform/PlatformEvents.h"

namespace cabbie {

class Clock;

class InputModule : public EngineModule, public SdlEventListener {
public:
    // Largest tilt the keys or a stick stand in for when the device has no accelerometer.
    static constexpr float kMaximumStandInTilt = 45.0f;  // degrees

    InputModule();
    ~InputModule() override;

    void BeginFrame() override;
    void BeginFixedStep() override;
    void EndFrame() override;
    void OnSdlEvent(const SDL_Event& event) override;

    // ---- where input comes from ----
    SdlInputDevice& devices() { return devices_; }
    // Opens game controllers and the accelerometer (window mode).
    bool OpenDevices() { return devices_.OpenDevices(); }
    // Switches to scripted input (made on first use) and returns it.
    ScriptedInput& UseScriptedInput();
    void UseSource(std::unique_ptr<InputSource> source);
    // Back to the real devices.
    void UseDevices();
    // Replays a recording from the next frame on. False (and `error` set) when it cannot.
    bool StartReplay(const std::filesystem::path& file, std::string* error = nullptr);
    void StartReplay(std::unique_ptr<InputReplay> replay);
    InputReplay* replay() const { return replay_; }
    // Writes each frame's input from the next frame on. False when the file cannot be made.
    // `start` says how the run began, for a replay to begin it the same way.
    bool StartRecording(const std::filesystem::path& file, const RecordingStart& start = {});
    void StopRecording() { recorder_.reset(); }
    const InputRecorder* recorder() const { return recorder_.get(); }

    // ---- named axes and buttons ----
    // Reading a name that no axis, button or on-screen control defines is a fault in the
    // game: it is logged once and reads 0, or throws std::invalid_argument when the engine
    // runs with strict checks (tests).
    void SetAxes(std::vector<InputAxis> axes);
    void AddAxis(InputAxis axis);
    // Makes `name` a button pressed by any of `keys` (none: defined, but no key presses it),
    // in place of the key entries it had. Its stick entries stay.
    void BindButton(std::string_view name, std::span<const KeyCode> keys);
    // The key entries of the axis `name` become `negative` and `positive` (paired in order),
    // smoothed as its first key entry was; its stick entries stay.
    void BindAxisKeys(std::string_view name, std::span<const KeyCode> negative, std::span<const KeyCode> positive);
    // An axis or button entry, or an on-screen control, is called `name`.
    bool Defines(std::string_view name) const;
    void SetUnknownNamesFatal(bool fatal) { unknownNamesFatal_ = fatal; }
    std::span<const InputAxis> axes() const { return axes_; }
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // On-screen widgets: an axis such as "HorizontalJoystick" and hold buttons. A virtual
    // axis is read at once (in a frame played as sub-frames, from the next real frame); a
    // virtual button's edges show from the next frame, as a key's do. Where a virtual and a
    // device axis share a name, the one further from 0 wins. They are recorded as they stand
    // when each frame begins; while a replay plays, the recording sets them and the widgets'
    // own calls are ignored.
    void SetVirtualAxis(std::string_view name, float value);
    void RemoveVirtualAxis(std::string_view name);
    void SetVirtualButton(std::string_view name, bool held);

    // A program that drives in the player's place (the autopilot) hands what it chose at each
    // fixed step through here: it is recorded with the frame, and while a replay plays, the
    // recorded choice of the same step comes back in place of the program's own.
    std::vector<float> PassStepValues(std::string_view channel, std::vector<float> chosen);

    // ---- vibration ----
    struct Vibration {
        float strength = 0.0f;  // 0 to 1
        float seconds = 0.0f;
        long frame = -1;  // the frame it was asked for
    };
    // Shakes the player's controllers or the device's motor. While a script or a replay
    // plays, nothing shakes (the request is still remembered). True when a device did.
    bool Vibrate(float strength, float seconds);
    const Vibration& lastVibration() const { return lastVibration_; }

    // ---- a layer over the game taking the keys ----
    // While a layer that covers the game (a full-screen advert) has taken them, the keys,
    // mouse buttons and gamepad read as released through every reader below: named buttons
    // and axes, GetKey, anyKey. The layer reads its own keys from state(), which is untouched,
    // as are pointers and typed text for the UI and what a recording stores.
    void TakeKeys(bool taken) { keysTaken_ = taken; }
    bool keysTaken() const { return keysTaken_; }

    // ---- keys, mouse, touch, gamepad, tilt ----
    bool GetKey(KeyCode key) const { return Keys(HeldNow()).test(Index(key)); }
    bool GetKeyDown(KeyCode key) const { return Keys(state_.pressed).test(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return Keys(state_.released).test(Index(key)); }
    // 0 left, 1 right, 2 middle.
    bool GetMouseButton(int button) const { return GetKey(MouseKey(button)); }
    bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseKey(button)); }
    bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseKey(button)); }
    bool anyKey() const { return Keys(state_.held).any(); }
    bool anyKeyDown() const { return Keys(state_.pressed).any(); }
    Vector2 mousePosition() const { return state_.mousePosition; }
    Vector2 mouseScrollDelta() const { return state_.mouseScrollDelta; }
    std::span<const Touch> touches() const { return state_.touches; }
    int touchCount() const { return static_cast<int>(state_.touches.size()); }
    Touch GetTouch(int index) const;
    float GetGamepadAxis(GamepadAxis axis) const {
        return keysTaken_ ? 0.0f : state_.gamepadAxes[static_cast<std::size_t>(axis)];
    }
    // Gravity in g in the device's frame. Without an accelerometer, "Horizontal" and
    // "Vertical" tilt a virtual device lying face up by up to kMaximumStandInTilt.
    Vector3 acceleration() const;
    bool accelerometerPresent() const { return state_.hasAccelerometer; }
    Vector2 screenSize() const { return state_.screenSize; }

    const InputState& state() const { return state_; }

private:
    struct VirtualButton {
        bool held = false;
        bool pressedSince = false;
        bool releasedSince = false;
        bool latchedHeld = false;
        bool latchedPressed = false;
        bool latchedReleased = false;
    };

    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    // `keys` as the game's readers see them.
    const KeySet& Keys(const KeySet& keys) const { return keysTaken_ ? kNoKeys : keys; }
    static inline const KeySet kNoKeys{};
    static KeyCode MouseKey(int button);
    static bool InFixedStep();
    // The keys held now: at the fixed step's moment inside a step, else as the frame began.
    const KeySet& HeldNow() const { return InFixedStep() ? stepHeld_ : state_.held; }
    void UpdateAxes(float dt);
    float RawValue(const InputAxis& axis) const;
    // The strongest of the axes called `name` and its virtual axis; nothing if none exists.
    std::optional<float> Strongest(std::string_view name, bool raw) const;
    bool AnyButton(std::string_view name, bool VirtualButton::*latched, const KeySet& keys) const;
    void WarnUnknown(std::string_view name) const;
    // Removes the key entries called `name`; returns the first one (the smoothing to keep).
    std::optional<InputAxis> RemoveKeyEntries(std::string_view name);
    RecordedFrame Record(double frameSeconds) const;
    void ChangeVirtualAxis(std::string_view name, std::optional<float> value);  // none: removed
    void ApplyVirtualAxis(std::string_view name, std::optional<float> value);
    // The first sub-frame of a real frame: takes its input from the source.
    void LatchRealFrame(const Clock& clock);
    void ReplayVirtualControls(const RecordedFrame& frame);
    bool WidgetsIgnored() const;

    SdlInputDevice devices_;
    std::unique_ptr<InputSource> source_;  // null: the devices
    ScriptedInput* scripted_ = nullptr;    // source_ when it is a script
    InputReplay* replay_ = nullptr;        // source_ when it is a replay
    std::unique_ptr<InputRecorder> recorder_;
    Vibration lastVibration_;
    long frames_ = 0;
    std::optional<RecordedFrame> recording_;  // this frame's record, written when it ends
    std::map<std::string, std::size_t, std::less<>> stepCursors_;  // replayed step values used
    InputState whole_;  // the real frame's input, as latched
    InputState state_;  // what this sub-frame reads of it (all of it in a frame of one)
    std::vector<InputAxis> axes_;
    std::vector<float> axisValues_;  // smoothed value of each entry of axes_
    std::vector<float> stepAxisValues_;  // the same smoothed by fixed steps (key axes only)
    KeySet stepHeld_;                    // the keys down at the current fixed step's moment
    std::map<std::string, float, std::less<>> virtualAxes_;
    // On-screen axes moved during a frame played as sub-frames, for the next real frame.
    std::vector<std::pair<std::string, std::optional<float>>> laterAxes_;
    std::map<std::string, VirtualButton, std::less<>> virtualButtons_;
    mutable std::set<std::string, std::less<>> warned_;
    bool unknownNamesFatal_ = false;
    bool keysTaken_ = false;
};

}  // namespace cabbie
