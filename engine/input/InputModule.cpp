/*
 * Turns each frame's keys, mouse, touches, gamepad and on-screen controls into named axes and
 * buttons. BeginFrame latches the current source into whole_ on the first part of a real frame,
 * takes state_ from it, then advances the smoothed axes that readers look up by name.
 * BeginFixedStep keeps a second set of held keys and key axis values for reads inside a step.
 * EndFrame writes the finished record after the last part. axes_, axisValues_ and stepAxisValues_
 * share one index, so an entry must be added to or removed from all three together.
 */
#include "engine/input/InputModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/FramePart.h"

namespace cabbie {

InputModule::InputModule() {
    SetAxes(DefaultInputAxes());
    // With no engine running yet, unknown names are logged rather than thrown until
    // SetUnknownNamesFatal says otherwise.
    if (const Engine* engine = Engine::TryCurrent()) unknownNamesFatal_ = engine->strictChecks();
}
InputModule::~InputModule() = default;

void InputModule::OnSdlEvent(const SDL_Event& event) { devices_.HandleEvent(event); }

ScriptedInput& InputModule::UseScriptedInput() {
    if (scripted_) return *scripted_;
    auto script = std::make_unique<ScriptedInput>();
    ScriptedInput* raw = script.get();
    UseSource(std::move(script));
    // Set after UseSource, which clears both raw pointers. A later call then returns this same
    // script instead of starting a new one.
    scripted_ = raw;
    return *raw;
}

void InputModule::UseSource(std::unique_ptr<InputSource> source) {
    // This destroys the former source, which scripted_ or replay_ may still point to, so both are
    // cleared with it.
    source_ = std::move(source);
    scripted_ = nullptr;
    replay_ = nullptr;
}

// With source_ null, LatchRealFrame falls back to devices_.
void InputModule::UseDevices() { UseSource(nullptr); }

bool InputModule::StartReplay(const std::filesystem::path& file, std::string* error) {
    std::string why;
    auto replay = InputReplay::Load(file, &why);
    // A failed load leaves the current source playing, since UseSource is reached only with a
    // loaded replay.
    if (!replay) {
        Debug::LogError("Input: cannot replay: {}", why);
        if (error) *error = why;
        return false;
    }
    StartReplay(std::move(replay));
    return true;
}

void InputModule::StartReplay(std::unique_ptr<InputReplay> replay) {
    InputReplay* raw = replay.get();
    UseSource(std::move(replay));
    replay_ = raw;
}

bool InputModule::StartRecording(const std::filesystem::path& file, const RecordingStart& start) {
    // A recorder already running is destroyed by this assignment, and so writes its closing line,
    // even when the new file cannot be made.
    recorder_ = InputRecorder::Create(file, start);
    if (!recorder_) Debug::LogError("Input: cannot record to {}", file.string());
    return recorder_ != nullptr;
}

bool InputModule::Vibrate(float strength, float seconds) {
    lastVibration_ = {strength, seconds, frames_};
    if (source_) return false;  // a script or a replay is playing, not the player's hands
    return devices_.Rumble(strength, seconds);
}

void InputModule::BeginFrame() {
    ++frames_;
    const Clock& clock = Engine::Current().GetClock();
    if (clock.firstPart()) {
        LatchRealFrame(clock);
    } else {
        // An edge lasts for one sub-frame: a press shown in the first part must not be seen again
        // in the second. latchedHeld stays, so the button still reads as held.
        for (auto& [name, button] : virtualButtons_) button.latchedPressed = button.latchedReleased = false;
    }
    // Must come before UpdateAxes, whose raw readings are taken from state_.
    state_ = clock.frameParts > 1 ? FramePart(whole_, clock.framePart, clock.frameParts) : whole_;
    // Axes smooth in real time, so menus shown at time scale 0 still answer the keys.
    UpdateAxes(static_cast<float>(clock.unscaledDeltaTime));
}

void InputModule::LatchRealFrame(const Clock& clock) {
    // Changes held back during the last frame's sub-frames go in now, in call order, so the latest
    // for a name wins and the new record includes it.
    for (const auto& [name, value] : laterAxes_) ApplyVirtualAxis(name, value);
    laterAxes_.clear();
    const InputState previous = whole_;
    whole_.typedText.clear();  // typed text belongs to the frame it arrived in
    InputSource& source = source_ ? *source_ : devices_;
    source.Latch(whole_, previous);

    for (auto& [name, button] : virtualButtons_) {
        // The Since flags catch a tap that falls wholly between two latches: held is already false
        // again, yet latchedPressed and latchedReleased both become true for this frame.
        button.latchedPressed = button.pressedSince || (button.held && !button.latchedHeld);
        button.latchedReleased = button.releasedSince || (!button.held && button.latchedHeld);
        button.latchedHeld = button.held;
        button.pressedSince = button.releasedSince = false;
    }

    // Placed after the loop above so the recorded edges replace the widgets' own, and before
    // Record so a recording made during a replay stores the replayed controls.
    if (replay_ && replay_->lastPlayed()) ReplayVirtualControls(*replay_->lastPlayed());
    stepCursors_.clear();
    // Taken now, as the frame begins; the fixed steps of its sub-frames add their choices.
    if (recorder_) recording_ = Record(clock.realFrameSeconds);
}

bool InputModule::InFixedStep() {
    Engine* engine = Engine::TryCurrent();
    // Without an engine this counts as outside a step, so readers use the frame's state.
    return engine && engine->GetClock().inFixedStep;
}

void InputModule::BeginFixedStep() {
    const Clock& c = Engine::Current().GetClock();
    // The middle of the step, as a share of the frame the state was latched for.
    const double frameStart = c.time - c.deltaTime;
    // fixedTime is the end of the step. For a frame from 1.00 to 1.05 s and a 0.02 s step ending
    // at 1.04, the middle is 1.03 and the share 0.6.
    const double middle = c.fixedTime - 0.5 * c.fixedDeltaTime;
    // A step whose middle lies before the frame began clamps to its start. A frame of zero length
    // has no share to compute and uses its end.
    const float share = c.deltaTime > 0.0 ? static_cast<float>(std::clamp((middle - frameStart) / c.deltaTime, 0.0, 1.0)) : 1.0f;
    // Stored unfiltered; readers pass it through Keys, so TakeKeys acts at once even inside a
    // step.
    stepHeld_ = KeysHeldAt(state_, share);
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        const InputAxis& axis = axes_[i];
        // Sticks and mouse have no per-step value; Strongest reads theirs from axisValues_ even
        // inside a step.
        if (axis.type != AxisType::KeyOrMouseButton) continue;
        stepAxisValues_[i] = StepButtonAxis(axis, stepAxisValues_[i], ButtonTarget(axis, Keys(stepHeld_)),
                                            static_cast<float>(c.fixedDeltaTime));
    }
}

void InputModule::EndFrame() {
    // Fixed steps in any sub-frame may still add to the record, so it is written only after the
    // last one.
    if (!Engine::Current().GetClock().lastPart()) return;
    // Both are needed: a recorder started in mid-frame has no record yet and begins with the next
    // frame, and one stopped in mid-frame leaves a record that is dropped.
    if (recorder_ && recording_) recorder_->Write(*recording_);
    recording_.reset();
}

std::vector<float> InputModule::PassStepValues(std::string_view channel, std::vector<float> chosen) {
    if (const RecordedFrame* played = replay_ ? replay_->lastPlayed() : nullptr) {
        auto cursor = stepCursors_.find(channel);
        if (cursor == stepCursors_.end()) cursor = stepCursors_.emplace(std::string(channel), 0).first;
        const auto& steps = played->steps;
        // The search resumes after the entry last used on this channel. With steps A, B, A, two
        // calls for A take entries 0 and 2 and leave the cursor at 3. When none is left, the
        // program's own choice stands.
        for (std::size_t i = cursor->second; i < steps.size(); ++i) {
            if (steps[i].channel != channel) continue;
            chosen = steps[i].values;
            cursor->second = i + 1;
            break;
        }
    }
    // Stores what is returned, so recording during a replay keeps the replayed choice.
    if (recording_) recording_->steps.push_back({std::string(channel), chosen});
    return chosen;
}

RecordedFrame InputModule::Record(double frameSeconds) const {
    // Copies whole_, not state_, so a frame played in parts is stored once and undivided.
    RecordedFrame frame{frameSeconds, whole_, {}, {}, {}};
    for (const auto& [name, value] : virtualAxes_) frame.virtualAxes.push_back({name, value});
    for (const auto& [name, b] : virtualButtons_)
        frame.virtualButtons.push_back({name, b.latchedHeld, b.latchedPressed, b.latchedReleased});
    return frame;
}

void InputModule::ReplayVirtualControls(const RecordedFrame& frame) {
    virtualAxes_.clear();
    for (const VirtualAxisValue& v : frame.virtualAxes) virtualAxes_.emplace(v.name, v.value);
    // Buttons are reset rather than erased, so a name a widget has already defined stays known
    // while the recording plays.
    for (auto& [name, b] : virtualButtons_) b = VirtualButton{};
    for (const VirtualButtonValue& v : frame.virtualButtons) {
        VirtualButton& b = virtualButtons_[v.name];
        // held and latchedHeld are set alike so that the first latch after the replay ends finds
        // no difference between them and reports no false edge.
        b.held = b.latchedHeld = v.held;
        b.latchedPressed = v.pressed;
        b.latchedReleased = v.released;
    }
}

// Once the replay has finished, widgets work again even though replay_ is still set.
bool InputModule::WidgetsIgnored() const { return replay_ && !replay_->finished(); }

// ---- axes ----

void InputModule::SetAxes(std::vector<InputAxis> axes) {
    axes_ = std::move(axes);
    axisValues_.assign(axes_.size(), 0.0f);
    stepAxisValues_.assign(axes_.size(), 0.0f);
}

void InputModule::AddAxis(InputAxis axis) {
    axes_.push_back(std::move(axis));
    axisValues_.push_back(0.0f);
    stepAxisValues_.push_back(0.0f);
}

std::optional<InputAxis> InputModule::RemoveKeyEntries(std::string_view name) {
    std::optional<InputAxis> first;
    // Walking backwards keeps the indices still to be visited valid after each erase, and leaves
    // `first` holding the matching entry with the lowest index.
    for (std::size_t i = axes_.size(); i-- > 0;) {
        if (axes_[i].name != name || axes_[i].type != AxisType::KeyOrMouseButton) continue;
        first = axes_[i];
        axes_.erase(axes_.begin() + static_cast<std::ptrdiff_t>(i));
        axisValues_.erase(axisValues_.begin() + static_cast<std::ptrdiff_t>(i));
        stepAxisValues_.erase(stepAxisValues_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return first;
}

void InputModule::BindButton(std::string_view name, std::span<const KeyCode> keys) {
    RemoveKeyEntries(name);
    // Each entry holds two keys; an action with none still gets one, so it stays defined.
    auto at = [keys](std::size_t i) { return i < keys.size() ? keys[i] : KeyCode::None; };
    // Three keys give two entries: keys 0 and 1, then key 2 with None.
    for (std::size_t i = 0; i == 0 || i < keys.size(); i += 2) AddAxis(ButtonAxis(std::string(name), at(i), at(i + 1)));
}

void InputModule::BindAxisKeys(std::string_view name, std::span<const KeyCode> negative,
                               std::span<const KeyCode> positive) {
    // An axis with no key entries to copy takes the default smoothing of InputAxis.
    InputAxis shape = RemoveKeyEntries(name).value_or(InputAxis{});
    shape.name = std::string(name);
    auto at = [](std::span<const KeyCode> keys, std::size_t i) { return i < keys.size() ? keys[i] : KeyCode::None; };
    const std::size_t most = std::max(negative.size(), positive.size());
    // The shorter list is padded with None. One negative and three positive keys give two entries:
    // the negative with the first two positives, then the third positive alone.
    for (std::size_t i = 0; i == 0 || i < most; i += 2) {
        InputAxis a = shape;
        a.negativeButton = at(negative, i);
        a.altNegativeButton = at(negative, i + 1);
        a.positiveButton = at(positive, i);
        a.altPositiveButton = at(positive, i + 1);
        AddAxis(std::move(a));
    }
}

bool InputModule::Defines(std::string_view name) const {
    for (const InputAxis& axis : axes_)
        if (axis.name == name) return true;
    return virtualAxes_.contains(name) || virtualButtons_.contains(name);
}

float InputModule::RawValue(const InputAxis& axis) const {
    switch (axis.type) {
        case AxisType::KeyOrMouseButton:
            return ButtonTarget(axis, Keys(HeldNow()));
        case AxisType::GamepadAxis:
            return ShapeGamepadAxis(axis, GetGamepadAxis(axis.gamepadAxis));
        case AxisType::MouseMovement: {
            const float v = axis.mouseAxis == MouseAxis::X   ? state_.mouseDelta.x
                            : axis.mouseAxis == MouseAxis::Y ? state_.mouseDelta.y
                                                             : state_.mouseScrollDelta.y;
            // Motion is already an amount per frame, so it is not scaled by dt. It also bypasses
            // Keys, so it still reads while a layer has the keys.
            return (axis.invert ? -v : v) * axis.sensitivity;
        }
    }
    return 0.0f;
}

void InputModule::UpdateAxes(float dt) {
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        const InputAxis& axis = axes_[i];
        const float raw = RawValue(axis);
        axisValues_[i] = axis.type == AxisType::KeyOrMouseButton
                             ? StepButtonAxis(axis, axisValues_[i], raw, dt)
                             : raw;
    }
}

std::optional<float> InputModule::Strongest(std::string_view name, bool raw) const {
    std::optional<float> best;
    auto consider = [&](float v) {
        // Compares sizes but keeps the sign: -0.8 beats 0.5. On a tie the earlier entry stays, and
        // a device axis stays ahead of a virtual one.
        if (!best || std::abs(v) > std::abs(*best)) best = v;
    };
    const bool stepped = InFixedStep();
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        if (axes_[i].name != name) continue;
        const bool keys = axes_[i].type == AxisType::KeyOrMouseButton;
        consider(raw ? RawValue(axes_[i]) : (stepped && keys ? stepAxisValues_[i] : axisValues_[i]));
    }
    if (auto it = virtualAxes_.find(name); it != virtualAxes_.end()) consider(it->second);
    // Empty means no such axis, which GetAxis and GetAxisRaw tell apart from one resting at 0.
    return best;
}

void InputModule::WarnUnknown(std::string_view name) const {
    if (unknownNamesFatal_) throw std::invalid_argument(fmt::format("Input: no axis or button called \"{}\"", name));
    // insert reports true only for a new name, so a read repeated each frame logs once.
    if (warned_.insert(std::string(name)).second)
        Debug::LogError("Input: no axis or button called \"{}\"", name);
}

float InputModule::GetAxis(std::string_view name) const {
    if (auto v = Strongest(name, false)) return *v;
    WarnUnknown(name);
    return 0.0f;
}

float InputModule::GetAxisRaw(std::string_view name) const {
    if (auto v = Strongest(name, true)) return *v;
    WarnUnknown(name);
    return 0.0f;
}

bool InputModule::AnyButton(std::string_view name, bool VirtualButton::*latched,
                            const KeySet& keys) const {
    bool known = false;
    for (const InputAxis& axis : axes_) {
        if (axis.name != name) continue;
        known = true;
        // Only the positive keys make a button; an axis's negative keys do not press it.
        for (KeyCode key : {axis.positiveButton, axis.altPositiveButton})
            if (key != KeyCode::None && keys.test(Index(key))) return true;
    }
    if (auto it = virtualButtons_.find(name); it != virtualButtons_.end()) {
        if (it->second.*latched) return true;
        known = true;
    }
    // Reached with nothing pressed, so a defined but idle button returns false without a warning.
    if (!known) WarnUnknown(name);
    return false;
}

bool InputModule::GetButton(std::string_view name) const {
    // Inside a fixed step the keys are those of the step's moment, while an on-screen button keeps
    // its latched value for the whole frame.
    return AnyButton(name, &VirtualButton::latchedHeld, Keys(HeldNow()));
}
bool InputModule::GetButtonDown(std::string_view name) const {
    return AnyButton(name, &VirtualButton::latchedPressed, Keys(state_.pressed));
}
bool InputModule::GetButtonUp(std::string_view name) const {
    return AnyButton(name, &VirtualButton::latchedReleased, Keys(state_.released));
}

void InputModule::SetVirtualAxis(std::string_view name, float value) {
    if (!WidgetsIgnored()) ChangeVirtualAxis(name, value);
}

void InputModule::RemoveVirtualAxis(std::string_view name) {
    if (!WidgetsIgnored()) ChangeVirtualAxis(name, std::nullopt);
}

void InputModule::ChangeVirtualAxis(std::string_view name, std::optional<float> value) {
    // Inside a frame played as sub-frames the change waits for the next real frame, where it
    // is recorded: read at once, it would reach sub-frames a replay plays without it.
    Engine* engine = Engine::TryCurrent();
    if (engine && engine->GetClock().frameParts > 1) {
        laterAxes_.emplace_back(std::string(name), value);
        return;
    }
    ApplyVirtualAxis(name, value);
}

void InputModule::ApplyVirtualAxis(std::string_view name, std::optional<float> value) {
    auto it = virtualAxes_.find(name);
    if (!value) {
        if (it != virtualAxes_.end()) virtualAxes_.erase(it);
    } else if (it != virtualAxes_.end()) {
        it->second = *value;
    } else {
        virtualAxes_.emplace(std::string(name), *value);
    }
}

void InputModule::SetVirtualButton(std::string_view name, bool held) {
    if (WidgetsIgnored()) return;
    auto it = virtualButtons_.find(name);
    if (it == virtualButtons_.end())
        it = virtualButtons_.emplace(std::string(name), VirtualButton{}).first;
    VirtualButton& b = it->second;
    // Flags are set only on a real change, so a widget repeating the same value makes no new edge.
    // They stay up until the next latch.
    if (held && !b.held) b.pressedSince = true;
    if (!held && b.held) b.releasedSince = true;
    b.held = held;
}

// ---- devices ----

KeyCode InputModule::MouseKey(int button) {
    if (button < 0 || button > 4) return KeyCode::None;
    // Relies on the five mouse buttons following one another in KeyCode from Mouse0.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

Touch InputModule::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Debug::LogError("Input: no touch {} (there are {})", index, touchCount());
        return Touch{};
    }
    return state_.touches[static_cast<std::size_t>(index)];
}

Vector3 InputModule::acceleration() const {
    if (state_.hasAccelerometer) return state_.acceleration;
    // Uses Strongest rather than GetAxis so a game that defines no such axis reads level, with no
    // warning or throw.
    const float h = std::clamp(Strongest("Horizontal", false).value_or(0.0f), -1.0f, 1.0f);
    const float v = std::clamp(Strongest("Vertical", false).value_or(0.0f), -1.0f, 1.0f);
    const float reach = std::sin(glm::radians(kMaximumStandInTilt));
    const float x = h * reach;
    const float y = v * reach;
    // z makes the vector one unit long: h = 1, v = 0 gives about (0.707, 0, -0.707). With both at
    // 1 the remainder is about 0, and max keeps rounding from passing a negative number to sqrt.
    return {x, y, -std::sqrt(std::max(0.0f, 1.0f - x * x - y * y))};
}

}  // namespace cabbie
