#pragma once
// The basic pieces of a screen built in code: canvases, placed widgets, panels and labels in
// the game's look (dark translucent rounded panels, white bold labels). Positions and sizes
// are canvas units of the 1920x1080 reference screen, y up, measured from the anchor.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/Palette.h"
#include "game/ui/TextSizes.h"

namespace cabbie::ui {

struct Place {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{0.0f};
    Vector2 size{100.0f};
    Vector2 pivot{0.5f, 0.5f};
};

inline constexpr float kCorner = 28.0f;        // canvas units, the corner radius of panels
inline constexpr float kButtonCorner = 22.0f;  // canvas units, of buttons

// The root of a screen layer; layers of higher `sortingOrder` are drawn over lower ones.
GameObject& MakeCanvas(const std::string& name, int sortingOrder);
// An empty widget placed in its parent.
GameObject& MakeWidget(const std::string& name, GameObject& parent, const Place& place);
// An empty widget filling its parent.
GameObject& MakeStretched(const std::string& name, GameObject& parent);
// A plain rectangle, placed or filling its parent.
Image& MakePanel(const std::string& name, GameObject& parent, const Place& place, Vector4 colour = kPanel);
Image& MakeFullPanel(const std::string& name, GameObject& parent, Vector4 colour);
Image& RoundPanel(const std::string& name, GameObject& parent, const Place& place, Vector4 colour = kPanel,
                  float corner = kCorner);
// Rounded at half its height: chips, banners, discs.
Image& PillPanel(const std::string& name, GameObject& parent, const Place& place, Vector4 colour = kPanel);
// A rounded shape that lets taps through: the parts of icons drawn from shapes (a clock hand,
// a handset), and decorations on buttons.
Image& Shape(const std::string& name, GameObject& parent, const Place& place, Vector4 colour, float corner = kCorner);
// A picture that lets taps through to what is under it.
Image& MakePicture(const std::string& name, GameObject& parent, const Place& place,
                   std::shared_ptr<const Sprite> sprite, Vector4 colour = kWhite);
Text& MakeLabel(const std::string& name, GameObject& parent, const Place& place, const std::string& text,
                int fontSize = 48, TextAnchor alignment = TextAnchor::MiddleCenter, Vector4 colour = kWhite);
// A full-screen dark backdrop that swallows taps, hidden, with a centred rounded card of `size`
// named "Card" (returned in `card`).
GameObject& ModalPanel(const std::string& name, GameObject& parent, Vector2 size, GameObject** card,
                       Vector4 cardColour = kPanel);
// A hidden pointing hand: a magenta disc with `label` on it, placed at `place` in `parent`.
GameObject& PointingHand(const std::string& name, GameObject& parent, const Place& place, const std::string& label);

}  // namespace cabbie::ui
