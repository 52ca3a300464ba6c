/*
 * Forwards static calls to the input module and holds no state of its own. Each call looks the
 * module up again through module(), so the answer follows whichever engine is current at that
 * moment. Reads return what the module latched at the start of the frame, apart from virtual axes,
 * which show a new value at once.
 */
#pragma once
// The game's words for input, read from the current engine's input module (made on first
// use): Input::GetAxis("Horizontal"), Input::GetKeyDown(KeyCode::F9), Input::touches().
#include <span>
#include <string_view>

#include "engine/input/InputModule.h"

namespace cabbie {

struct Input {
    static InputModule& module();

    // Smoothed for button axes; GetAxisRaw skips the smoothing and gives -1, 0 or 1 for them.
    static float GetAxis(std::string_view name) { return module().GetAxis(name); }
    static float GetAxisRaw(std::string_view name) { return module().GetAxisRaw(name); }
    static bool GetButton(std::string_view name) { return module().GetButton(name); }
    static bool GetButtonDown(std::string_view name) { return module().GetButtonDown(name); }
    static bool GetButtonUp(std::string_view name) { return module().GetButtonUp(name); }
    static bool GetKey(KeyCode key) { return module().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return module().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return module().GetKeyUp(key); }
    static bool GetMouseButton(int b) { return module().GetMouseButton(b); }
    static bool GetMouseButtonDown(int b) { return module().GetMouseButtonDown(b); }
    static bool GetMouseButtonUp(int b) { return module().GetMouseButtonUp(b); }
    static bool anyKey() { return module().anyKey(); }
    static bool anyKeyDown() { return module().anyKeyDown(); }
    static Vector2 mousePosition() { return module().mousePosition(); }
    static Vector2 mouseScrollDelta() { return module().mouseScrollDelta(); }
    // Views the module's own list, so copy the touches to keep them past the frame.
    static std::span<const Touch> touches() { return module().touches(); }
    static int touchCount() { return module().touchCount(); }
    static Touch GetTouch(int index) { return module().GetTouch(index); }
    static Vector3 acceleration() { return module().acceleration(); }
    // Stays set until changed or removed, so a released widget has to send 0 itself.
    static void SetVirtualAxis(std::string_view name, float v) { module().SetVirtualAxis(name, v); }
    static void SetVirtualButton(std::string_view name, bool held) {
        module().SetVirtualButton(name, held);
    }
};

}  // namespace cabbie
