#pragma once
// Building screens in code in the game's one look: dark translucent panels, large buttons,
// white bold labels, the taxi-yellow and magenta accents. Positions and sizes are canvas units
// of the 1920x1080 reference screen, y up, measured from the anchor.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cabbie::ui {

inline constexpr Vector4 kPanel{0.07f, 0.08f, 0.10f, 0.78f};
inline constexpr Vector4 kButton{0.16f, 0.18f, 0.22f, 0.92f};
inline constexpr Vector4 kYellow{0.96f, 0.77f, 0.09f, 1.0f};
inline constexpr Vector4 kMagenta{0.85f, 0.11f, 0.60f, 1.0f};
inline constexpr Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

struct Place {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{0.0f};
    Vector2 size{100.0f};
    Vector2 pivot{0.5f, 0.5f};
};

// The root of a screen layer.
GameObject& MakeCanvas(const std::string& name, int sortingOrder);
// An empty widget placed in its parent.
GameObject& MakeWidget(const std::string& name, GameObject& parent, const Place& place);
Image& MakePanel(const std::string& name, GameObject& parent, const Place& place, Vector4 colour = kPanel);
Text& MakeLabel(const std::string& name, GameObject& parent, const Place& place, const std::string& text,
                int fontSize = 48, TextAnchor alignment = TextAnchor::MiddleCenter, Vector4 colour = kWhite);
// A button with a centred label; `onClick` runs on a click.
Button& MakeButton(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
                   std::function<void()> onClick, Vector4 colour = kButton);

}  // namespace cabbie::ui
