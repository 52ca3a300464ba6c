#pragma once
// The list of bound keys: a cap chip ("↑ / W") and a caption for each action, in a grid.
#include <span>
#include <string>
#include <string_view>

#include "game/ui/Widgets.h"

namespace cabbie::levelui {

struct KeyRow {
    const char* caption;         // text key
    std::string_view input;      // the action
    std::string_view paired{};   // a second action listed key by key beside it (steering)
};

// Accelerate, brake, steer, handbrake, camera, pause.
std::span<const KeyRow> DrivingKeyRows();

// `rows` in `columns`, down each column first, each `rowHeight` tall with text of `fontSize`.
GameObject& KeyList(const std::string& name, GameObject& parent, const ui::Place& place, int columns, float rowHeight,
                    int fontSize, std::span<const KeyRow> rows = DrivingKeyRows());

}  // namespace cabbie::levelui
