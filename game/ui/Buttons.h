#pragma once
// Buttons in the game's look: a coloured face with a centred white bold label that shrinks to
// fit on one line (a long word in another language never breaks), at least 96 units tall where
// a finger must find them. A button made with an empty label has no label object: a card that
// carries its own pictures and lines.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/ui/Widgets.h"

namespace cabbie::ui {

// `onClick` runs on each click; it may be empty when the caller adds its listeners later.
Button& RoundButton(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
                    std::function<void()> onClick, Vector4 colour = kButton);
// Square corners, for developer screens.
Button& MakeButton(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
                   std::function<void()> onClick, Vector4 colour = kButton);
// Yellow with dark lettering: the one thing to press on a panel.
Button& MainButton(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
                   std::function<void()> onClick);
// Rounded at half its height.
Button& PillButton(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
                   std::function<void()> onClick, Vector4 colour = kButton);
// A face with one picture in the middle (70 % of its short side) and no label.
Button& IconButton(const std::string& name, GameObject& parent, const Place& place, std::shared_ptr<const Sprite> icon,
                   std::function<void()> onClick, Vector4 colour = kPanel, Vector4 iconColour = kYellow);

// `count` round buttons in one row across the middle of `row`, `pitch` canvas units from centre
// to centre, named `stem` + index, each labelled `label(i)` (empty: no label) and calling
// `onClick(i)`. Choice rows: control schemes, mode cards.
std::vector<Button*> MakeButtonRow(GameObject& row, const std::string& stem, int count, Vector2 size, float pitch,
                                   const std::function<std::string(int)>& label,
                                   const std::function<std::function<void()>(int)>& onClick, Vector4 colour = kButton);

// The label of a button made here; null for a button without one.
Text* LabelOf(Button& button);

}  // namespace cabbie::ui
