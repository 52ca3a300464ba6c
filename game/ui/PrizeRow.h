#pragma once
// The row of prize slots above a chest: `slots` white rounded squares, hidden, centred as a
// group as they are shown (CentredRow).
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/Widgets.h"

namespace cabbie::ui {

// The row "Prizes" at `place` in `parent`. Slot k (1..slots) is entry k of the answer, so a
// box number picks its slot directly; entry 0 is left empty.
std::vector<Ref<Image>> MakePrizeRow(GameObject& parent, const Place& place, int slots);

}  // namespace cabbie::ui
