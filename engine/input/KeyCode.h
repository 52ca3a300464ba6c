#pragma once
// Keys and buttons the game can ask about. Mouse buttons and gamepad buttons are keys too,
// so one held / pressed / released set covers every device. Recordings store the names, so
// the order may change freely.
#include <cstdint>
#include <optional>
#include <string_view>

namespace cabbie {

// clang-format off
#define CABBIE_KEY_CODES(X)                                                                   \
    X(None) X(Backspace) X(Tab) X(Return) X(Escape) X(Space) X(Delete) X(Insert) X(Home)     \
    X(End) X(PageUp) X(PageDown) X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow)          \
    X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7)          \
    X(Alpha8) X(Alpha9)                                                                       \
    X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q)     \
    X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                              \
    X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)               \
    X(Minus) X(Equals) X(Comma) X(Period) X(Slash) X(Backslash) X(Semicolon) X(Quote)        \
    X(LeftBracket) X(RightBracket) X(BackQuote)                                               \
    X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)         \
    X(Mouse0) X(Mouse1) X(Mouse2) X(Mouse3) X(Mouse4)                                         \
    X(JoystickButton0) X(JoystickButton1) X(JoystickButton2) X(JoystickButton3)               \
    X(JoystickButton4) X(JoystickButton5) X(JoystickButton6) X(JoystickButton7)               \
    X(JoystickButton8) X(JoystickButton9) X(JoystickButton10) X(JoystickButton11)             \
    X(JoystickButton12) X(JoystickButton13) X(JoystickButton14)
// clang-format on

enum class KeyCode : std::uint8_t {
#define CABBIE_KEY_ENUM(name) name,
    CABBIE_KEY_CODES(CABBIE_KEY_ENUM)
#undef CABBIE_KEY_ENUM
        Count
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Count);

std::string_view KeyCodeName(KeyCode key);
// The key called `name` ("Space", "F9", "JoystickButton0"), as key bindings spell it.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

// Gamepad buttons follow the common controller layout: A 0, B 1, X 2, Y 3, left bumper 4,
// right bumper 5, back 6, start 7, left stick 8, right stick 9, d-pad up / down / left /
// right 10 to 13, guide 14.
inline KeyCode JoystickButton(int index) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + index);
}

}  // namespace cabbie
