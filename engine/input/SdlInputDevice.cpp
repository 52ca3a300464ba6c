/*
 * Gathers SDL events between frames and hands them to the game as one InputState per frame.
 * HandleEvent passes events to the mouse, finger and pad handlers, which write into shared
 * members: the key and touch trackers, running sums for motion and scroll, and the latest axis,
 * tilt and size values. Latch copies these into the frame and empties the sums, so it should run
 * once per frame, after that frame's events. Screen positions are flipped on the way in from SDL's
 * top-left origin to a bottom-left one.
 */
#include "engine/input/SdlInputDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace cabbie {

namespace {

KeyCode MouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        case SDL_BUTTON_X1:
            return KeyCode::Mouse3;
        case SDL_BUTTON_X2:
            return KeyCode::Mouse4;
        default:
            return KeyCode::None;
    }
}

// The numbers run from 0 to 14, the range ClosePad releases when the last pad goes. A button
// numbered 15 would need that loop's bound raised, or unplugging would leave it held.
KeyCode PadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return JoystickButton(0);
        case SDL_CONTROLLER_BUTTON_B:
            return JoystickButton(1);
        case SDL_CONTROLLER_BUTTON_X:
            return JoystickButton(2);
        case SDL_CONTROLLER_BUTTON_Y:
            return JoystickButton(3);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return JoystickButton(4);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return JoystickButton(5);
        case SDL_CONTROLLER_BUTTON_BACK:
            return JoystickButton(6);
        case SDL_CONTROLLER_BUTTON_START:
            return JoystickButton(7);
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return JoystickButton(8);
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return JoystickButton(9);
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return JoystickButton(10);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return JoystickButton(11);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return JoystickButton(12);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return JoystickButton(13);
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return JoystickButton(14);
        default:
            return KeyCode::None;
    }
}

std::optional<GamepadAxis> PadAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

// SDL reports the push of the device against gravity in m/s^2 (+y up when held upright);
// the game reads gravity itself in g, so a device lying face up reads (0, 0, -1).
Vector3 GravityFromSensor(const float* data) {
    // The minus turns the push into gravity and the division turns m/s^2 into g: a device held
    // upright reports about (0, 9.8, 0), which becomes (0, -1, 0).
    return -Vector3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
}

}  // namespace

// Takes the key symbol, which follows the keyboard layout, not the physical key position. The
// three ranges are mapped by offset, so KeyCode must keep its letters, digits and F1 to F12
// consecutive and in SDL's order: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2.
KeyCode KeyFromSdl(int sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // Android's back key
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

void SdlInputDevice::PadDeleter::operator()(_SDL_GameController* pad) const {
    SDL_GameControllerClose(pad);
}
void SdlInputDevice::SensorDeleter::operator()(_SDL_Sensor* sensor) const {
    SDL_SensorClose(sensor);
}
void SdlInputDevice::HapticDeleter::operator()(_SDL_Haptic* haptic) const { SDL_HapticClose(haptic); }

SdlInputDevice::SdlInputDevice() = default;

// The handles are closed by hand because members are destroyed after this body, which would be
// after their subsystems had been shut down. Each flag is set after a successful start, so quits
// match starts.
SdlInputDevice::~SdlInputDevice() {
    pads_.clear();
    accelerometer_.reset();
    motor_.reset();
    if (hapticStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    if (subsystemsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

// Can be called again: the flag stops a second start of the subsystems, and the three open methods
// skip what is already open, so a repeat call picks up only new devices.
bool SdlInputDevice::OpenDevices() {
    if (!subsystemsStarted_) {
        // On failure the flag stays false, so a later call tries again and the destructor quits
        // nothing.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
            Debug::LogWarning("Input: no game controllers or sensors: {}", SDL_GetError());
            return false;
        }
        subsystemsStarted_ = true;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
    OpenAccelerometer();
    OpenMotor();
    return true;
}

// Keeps the first haptic device that opens, supports simple rumble and can be initialised for it;
// if none passes, motor_ stays null and Rumble leaves it out.
void SdlInputDevice::OpenMotor() {
    if (motor_) return;
    if (!hapticStarted_) {
        // No haptic support on this system is no fault: the game simply does not vibrate.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        hapticStarted_ = true;
    }
    // The device's own motor: a haptic that belongs to no joystick (controllers rumble
    // through their own handle).
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        motor_.reset(SDL_HapticOpen(i));
        if (motor_ && SDL_HapticRumbleSupported(motor_.get()) == SDL_TRUE && SDL_HapticRumbleInit(motor_.get()) == 0) {
            Debug::Log("Input: vibration motor {}", SDL_HapticName(i) ? SDL_HapticName(i) : "");
            return;
        }
        motor_.reset();
    }
}

bool SdlInputDevice::Rumble(float strength, float seconds) {
    strength = std::clamp(strength, 0.0f, 1.0f);
    const auto ms = static_cast<Uint32>(std::max(0.0f, seconds) * 1000.0f);
    bool played = false;
    // SDL's controller rumble takes a 16-bit level, so 0.5 becomes 32767; the haptic call below
    // takes the 0 to 1 value as it is.
    const auto level = static_cast<Uint16>(strength * 65535.0f);
    for (const Pad& pad : pads_)
        if (pad.handle && SDL_GameControllerRumble(pad.handle.get(), level, level, ms) == 0) played = true;
    if (!played && motor_ && SDL_HapticRumblePlay(motor_.get(), strength, ms) == 0) played = true;
    return played;
}

void SdlInputDevice::OpenAccelerometer() {
    if (accelerometer_) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        accelerometer_.reset(SDL_SensorOpen(i));
        if (accelerometer_) {
            // Sensor events carry the instance id, not the index used for opening, so HandleEvent
            // needs it to pick out this sensor's readings.
            accelerometerInstance_ = SDL_SensorGetInstanceID(accelerometer_.get());
            Debug::Log("Input: accelerometer {}", SDL_SensorGetName(accelerometer_.get()));
            return;
        }
    }
}

// Expects a device index, as the added event carries, while ClosePad expects an instance id, as
// the removed event carries. Mixing the two would open or close the wrong pad.
void SdlInputDevice::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const int instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL also sends an added event for controllers present at start, so one pad can arrive both
    // from OpenDevices and from HandleEvent.
    if (std::any_of(pads_.begin(), pads_.end(),
                    [&](const Pad& p) { return p.instance == instance; }))
        return;
    Pad pad;
    pad.instance = instance;
    pad.handle.reset(SDL_GameControllerOpen(deviceIndex));
    // Latch relies on pads_ holding no null handle.
    if (!pad.handle) return;
    // A controller with motion sensing tilts like a phone when the device has no sensor.
    if (SDL_GameControllerHasSensor(pad.handle.get(), SDL_SENSOR_ACCEL))
        SDL_GameControllerSetSensorEnabled(pad.handle.get(), SDL_SENSOR_ACCEL, SDL_TRUE);
    Debug::Log("Input: game controller {}", SDL_GameControllerName(pad.handle.get()));
    pads_.push_back(std::move(pad));
}

void SdlInputDevice::ClosePad(int instance) {
    std::erase_if(pads_, [&](const Pad& p) { return p.instance == instance; });
    // All the pads write to one set of axes and buttons, so clearing it while another pad is
    // connected would drop what that one holds.
    if (pads_.empty()) {
        // The pad went away mid-press: nothing stays held or tilted.
        padAxes_.fill(0.0f);
        for (int b = 0; b < 15; ++b) keys_.Up(JoystickButton(b));
    }
}

// Also stores the size in screenSize_, so the next Latch reports it. Window id 0, an id SDL does
// not know or an empty size leaves the last known value in place.
Vector2 SdlInputDevice::WindowSize(unsigned windowId) {
    // The window's own size when SDL knows it (no resize event comes for the first size).
    if (windowId != 0) {
        if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            if (w > 0 && h > 0) screenSize_ = {static_cast<float>(w), static_cast<float>(h)};
        }
    }
    return screenSize_;
}

// Flips y against the window height: in a window 1080 high, y = 100 from the top becomes 980 from
// the bottom.
Vector2 SdlInputDevice::FromWindow(float x, float y, unsigned windowId) {
    const Vector2 size = WindowSize(windowId);
    return {x, size.y - y};
}

void SdlInputDevice::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_TEXTINPUT:
            typed_ += event.text.text;
            break;
        case SDL_KEYDOWN:
            // The system's auto-repeat is dropped, so holding a key counts as one press. The
            // event's time goes along, on the clock that Latch reads.
            if (!event.key.repeat) keys_.Down(KeyFromSdl(event.key.keysym.sym), event.key.timestamp);
            break;
        case SDL_KEYUP:
            keys_.Up(KeyFromSdl(event.key.keysym.sym), event.key.timestamp);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            HandleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            HandlePad(event);
            break;
        case SDL_CONTROLLERSENSORUPDATE:
            // The device's own sensor takes precedence; with both in use the two would overwrite
            // each other's reading.
            if (!accelerometer_ && event.csensor.sensor == SDL_SENSOR_ACCEL)
                acceleration_ = GravityFromSensor(event.csensor.data);
            break;
        case SDL_SENSORUPDATE:
            if (event.sensor.which == accelerometerInstance_)
                acceleration_ = GravityFromSensor(event.sensor.data);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                screenSize_ = {static_cast<float>(event.window.data1),
                               static_cast<float>(event.window.data2)};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys let go while another window has focus would stay held for ever.
                keys_.ReleaseAll();
                touches_.CancelAll();
            }
            break;
        default:
            break;
    }
}

// SDL also makes up mouse events from touches, marked SDL_TOUCH_MOUSEID. Each case drops them, or
// one finger would count both as a touch and as the mouse.
void SdlInputDevice::HandleMouse(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // the touch itself is read
            mousePosition_ = FromWindow(static_cast<float>(event.motion.x),
                                        static_cast<float>(event.motion.y), event.motion.windowID);
            // Summed over the frame's motion events, with y negated because SDL counts down as
            // positive: yrel 5 adds -5.
            mouseDelta_ += Vector2(static_cast<float>(event.motion.xrel),
                                   -static_cast<float>(event.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            mousePosition_ = FromWindow(static_cast<float>(event.button.x),
                                        static_cast<float>(event.button.y), event.button.windowID);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                keys_.Down(MouseButton(event.button.button), event.button.timestamp);
            else
                keys_.Up(MouseButton(event.button.button), event.button.timestamp);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            scroll_ += Vector2(event.wheel.preciseX, event.wheel.preciseY);
            break;
        default:
            break;
    }
}

void SdlInputDevice::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    const Vector2 size = WindowSize(f.windowID);
    // SDL gives finger positions as fractions of the window from its top-left corner: (0.5, 0.25)
    // in 1920 x 1080 becomes (960, 810).
    const Vector2 position{f.x * size.x, (1.0f - f.y) * size.y};
    // Finger ids are only unique per touch device.
    const std::int64_t finger = static_cast<std::int64_t>(f.touchId) * 1000003 + f.fingerId;
    // Down, move and up work out the same id, so the tracker can match them: touch device 2 with
    // finger 3 gives 2000009 each time.
    if (event.type == SDL_FINGERDOWN) touches_.Down(finger, position);
    if (event.type == SDL_FINGERMOTION) touches_.Move(finger, position);
    if (event.type == SDL_FINGERUP) touches_.Up(finger);
}

// The event's controller id is not looked at: any pad drives the same axes and buttons, and the
// last one to report an axis sets it.
void SdlInputDevice::HandlePad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        // SDL's range is -32768 to 32767, so full negative gives slightly less than -1 and is
        // clamped. No dead zone is applied, and the y axes keep SDL's sign, positive downwards.
        if (auto axis = PadAxis(event.caxis.axis))
            padAxes_[static_cast<std::size_t>(*axis)] =
                std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
        return;
    }
    const KeyCode key = PadButton(event.cbutton.button);
    if (event.type == SDL_CONTROLLERBUTTONDOWN)
        keys_.Down(key, event.cbutton.timestamp);
    else
        keys_.Up(key, event.cbutton.timestamp);
}

void SdlInputDevice::Latch(InputState& frame, const InputState& previous) {
    const std::uint32_t now = ticks_ ? ticks_() : SDL_GetTicks();
    // latchedAt_ still holds the previous latch here, so the tracker sees the span from then to
    // now; it is empty on the first call. Updating it first would shrink that span to nothing.
    keys_.Latch(frame, previous.held, latchedAt_, now);
    latchedAt_ = now;
    touches_.Latch(frame.touches);
    frame.mousePosition = mousePosition_;
    frame.mouseDelta = mouseDelta_;
    frame.mouseScrollDelta = scroll_;
    // Without the reset this frame's motion would be reported again in the next.
    mouseDelta_ = scroll_ = Vector2(0.0f);
    frame.gamepadAxes = padAxes_;
    frame.hasAccelerometer =
        accelerometer_ != nullptr || std::any_of(pads_.begin(), pads_.end(), [](const Pad& p) {
            return SDL_GameControllerIsSensorEnabled(p.handle.get(), SDL_SENSOR_ACCEL);
        });
    frame.acceleration = acceleration_;
    frame.screenSize = screenSize_;
    frame.typedText = std::move(typed_);
    // A moved-from string is valid but its content is unspecified, so it is emptied explicitly
    // before new text is added.
    typed_.clear();
}

}  // namespace cabbie
