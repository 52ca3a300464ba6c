#pragma once
// The pieces BuildLevelUi is made of, one per layer, and the shared look of the level screens.
#include <array>
#include <memory>
#include <string>

#include "content/levelui/LevelUi.h"
#include "content/ui/UiKit.h"
#include "engine/core/Bitmap.h"

namespace cabbie::levelui {

inline constexpr Vector4 kGold{1.0f, 0.80f, 0.20f, 1.0f};
inline constexpr Vector4 kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Vector4 kGrey{0.55f, 0.58f, 0.63f, 1.0f};
inline constexpr Vector4 kDark{0.05f, 0.05f, 0.07f, 1.0f};
inline constexpr Vector4 kYellowButton{0.96f, 0.77f, 0.09f, 0.96f};
inline constexpr float kCorner = 28.0f;  // canvas units, panels
inline constexpr float kButtonCorner = 22.0f;

// Icons drawn in code.
std::shared_ptr<const Bitmap> CoinIcon();
std::shared_ptr<const Bitmap> CrackPicture();
std::shared_ptr<const Bitmap> FlatPicture(Vector4 colour);
// A white steering arrow pointing left or right, on transparent.
std::shared_ptr<const Bitmap> ArrowPicture(bool right);
// Licence avatar `index` (0..4): a face on a coloured disc.
std::shared_ptr<const Bitmap> AvatarPicture(int index);
inline constexpr int kAvatars = 5;
// A car in side view on a light card, in its paint colour.
std::shared_ptr<const Bitmap> CarCardPicture(Vector4 paint);

// Rounded look helpers over UiKit.
Image& RoundPanel(const std::string& name, GameObject& parent, const ui::Place& place, Vector4 colour = ui::kPanel,
                  float corner = kCorner);
Button& RoundButton(const std::string& name, GameObject& parent, const ui::Place& place, const std::string& label,
                    std::function<void()> onClick, Vector4 colour = ui::kButton);
// A yellow button with dark lettering: the one thing to press on a panel.
Button& MainButton(const std::string& name, GameObject& parent, const ui::Place& place, const std::string& label,
                   std::function<void()> onClick);
// A full-screen dark backdrop that swallows taps, hidden, with a centred card of `size`.
GameObject& ModalPanel(const std::string& name, GameObject& parent, Vector2 size, GameObject** card,
                       Vector4 cardColour = ui::kPanel);
// A hidden pointing hand with a pulsing ring, placed at `place` in `parent`.
GameObject& PointingHand(const std::string& name, GameObject& parent, const ui::Place& place);

// The five scheme buttons (touch, tilt, wheel, stick, keys) in a row across `parent`, each
// choosing its scheme; their faces go to `faces` and the keys button to `keyboard`.
void ControlsRow(GameObject& parent, float y, ControlsManager& controls, std::array<Ref<Image>, 5>& faces,
                 Ref<Button>& keyboard);

// Layers.
void BuildPanelLayer(GameManager& gm, GameObject& canvas, LevelUi& out);
void BuildDrivingLayer(GameManager& gm, GameObject& canvas, const LevelUiOptions& options, LevelUi& out);
void BuildMiniMap(GameManager& gm, GameObject& hud, const LevelUiOptions& options, LevelUi& out);

}  // namespace cabbie::levelui
