#pragma once
// The pieces BuildLevelUi is made of, one per layer, built from the UI kit (game/ui).
#include <array>
#include <memory>
#include <string>

#include "content/levelui/LevelUi.h"
#include "game/ui/UiKit.h"

namespace cabbie {
class KeysHelp;
}

namespace cabbie::levelui {

// The five scheme buttons (touch, tilt, wheel, stick, keys) in a row across `parent`, each
// choosing its scheme; their faces go to `faces` and the keys button to `keyboard`.
void ControlsRow(GameObject& parent, float y, ControlsManager& controls, std::array<Ref<Image>, 5>& faces,
                 Ref<Button>& keyboard);

// The list of the driving keys (KeyList.h), shown only while the keyboard scheme is chosen; `backed` puts it on a panel.
KeysHelp& KeysForKeyboardScheme(const std::string& name, GameObject& parent, const ui::Place& place, int columns,
                                float rowHeight, int fontSize, bool backed);

// Layers.
void BuildPanelLayer(GameManager& gm, GameObject& canvas, LevelUi& out);
void BuildDrivingLayer(GameManager& gm, GameObject& canvas, const LevelUiOptions& options, LevelUi& out);
void BuildMiniMap(GameManager& gm, GameObject& hud, const LevelUiOptions& options, LevelUi& out);

}  // namespace cabbie::levelui
