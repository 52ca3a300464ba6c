// The list of bound keys: a cap chip and a caption for each driving action, laid out in a
// grid. The controls choice and the pause screen show it while the keyboard scheme is chosen;
// the first level shows it as a short hint while driving.
#include "content/levelui/KeyList.h"
#include "content/levelui/LevelUiParts.h"
#include "content/texts/GameTexts.h"
#include "game/level/KeysHelp.h"
#include "game/startup/BoundKeysText.h"
#include "game/startup/GameActions.h"
#include "game/startup/RightToLeftRow.h"
#include "packages/vehicle/InputVehicleSource.h"

namespace cabbie::levelui {
namespace {

using V = InputVehicleSource;
// Builds a grid of key chips with captions from a table that pairs a caption key with one or two
// input names. DrivingKeyRows hands out that table as a view, KeyList turns a span of rows into
// widgets, and KeysForKeyboardScheme wraps such a list in a holder carrying a KeysHelp component.
// The chips hold no fixed key names: each is tied to its inputs through BoundKeysText. The order
// of the table is the order on screen, and steering is the one row that names a pair.
constexpr KeyRow kRows[] = {
    {"keys.accelerate", V::kAccelerate, {}}, {"keys.brake", V::kBrake, {}},
    {"keys.steer", V::kLeft, V::kRight},     {"keys.handbrake", V::kHandbrake, {}},
    {"keys.camera", actions::kCameraView, {}}, {"keys.pause", actions::kPause, {}},
};

}  // namespace

std::span<const KeyRow> DrivingKeyRows() { return kRows; }

// Cells are placed from the centre of the list, so the size in place fixes the grid and rowHeight
// is not stretched to fill it. columns must be at least 1, since it divides both the row count and
// the width. An empty span gives an empty list.
GameObject& KeyList(const std::string& name, GameObject& parent, const ui::Place& place, int columns, float rowHeight,
                    int fontSize, std::span<const KeyRow> rows) {
    GameObject& list = ui::MakeWidget(name, parent, place);
    // Rounds up so that leftover rows still get a line: 6 rows in 2 columns give (6 + 1) / 2 = 3
    // per column, and 5 rows also give 3.
    const int perColumn = (static_cast<int>(rows.size()) + columns - 1) / columns;
    const float columnWidth = place.size.x / static_cast<float>(columns);
    const float capWidth = std::min(220.0f, columnWidth * 0.42f);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const KeyRow& row = rows[static_cast<std::size_t>(i)];
        // Down each column first, so related actions stay together.
        const int column = i / perColumn, line = i % perColumn;
        const float left = -place.size.x * 0.5f + static_cast<float>(column) * columnWidth;
        const float y = place.size.y * 0.5f - (static_cast<float>(line) + 0.5f) * rowHeight;
        GameObject& cell = ui::MakeWidget(std::string("Key_") + row.caption, list,
                                          {{0.5f, 0.5f}, {left + columnWidth * 0.5f, y}, {columnWidth, rowHeight}});
        Image& chip = ui::RoundPanel("Cap", cell, {{0.0f, 0.5f}, {0.0f, 0.0f}, {capWidth, rowHeight - 12.0f}, {0.0f, 0.5f}},
                                     ui::kButton, 12.0f);
        chip.raycastTarget = false;
        Text& caps = ui::MakeLabel("Keys", chip.gameObject(), {{0.5f, 0.5f}, {}, {capWidth - 16.0f, rowHeight - 16.0f}}, "",
                                   fontSize, TextAnchor::MiddleCenter, ui::kYellow);
        caps.wrap = false;
        caps.resizeTextForBestFit = true;
        caps.resizeTextMaxSize = fontSize;
        caps.resizeTextMinSize = ui::text::kFitMin;
        BoundKeysText::Bind(caps, std::string(row.input), std::string(row.paired));
        Text& caption = ui::MakeLabel("Caption", cell,
                                      {{0.0f, 0.5f}, {capWidth + 16.0f, 0.0f},
                                       {columnWidth - capWidth - 24.0f, rowHeight}, {0.0f, 0.5f}},
                                      "", fontSize, TextAnchor::MiddleLeft);
        caption.wrap = false;
        caption.resizeTextForBestFit = true;
        caption.resizeTextMaxSize = fontSize;
        caption.resizeTextMinSize = ui::text::kFitMin;
        texts::Localize(caption, row.caption);
        cell.AddComponent<startup::RightToLeftRow>();  // caption first, then the keys, in Arabic
    }
    return list;
}

KeysHelp& KeysForKeyboardScheme(const std::string& name, GameObject& parent, const ui::Place& place, int columns,
                                float rowHeight, int fontSize, bool backed) {
    GameObject& holder = ui::MakeWidget(name, parent, place);
    auto& help = holder.AddComponent<KeysHelp>();
    constexpr float kPad = 12.0f;  // canvas units round the list on its backing
    // Without backing the body is still made, only fully transparent, because the list hangs under
    // it and KeysHelp needs an object to hold.
    Image& body = ui::RoundPanel("Body", holder, {{0.5f, 0.5f}, {}, place.size}, backed ? ui::kPanel : Vector4(0.0f),
                                 20.0f);
    body.raycastTarget = false;
    KeyList("List", body.gameObject(), {{0.5f, 0.5f}, {}, place.size - Vector2(2.0f * kPad)}, columns, rowHeight,
            fontSize);
    // The component sits on the holder and is given the child, so switching the body off leaves
    // the component's own object active.
    help.body = body.gameObject();
    return help;
}

}  // namespace cabbie::levelui
