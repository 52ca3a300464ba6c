#pragma once
// The coin balance chip: a dark pill with a coin at its left and the amount in gold beside it.
#include <memory>

#include "engine/ui/Sprite.h"
#include "game/ui/Widgets.h"

namespace cabbie::ui {

// The chip "CoinChip" at `place`; answers the amount's label, which shows "0" until set.
Text& MakeCoinChip(GameObject& parent, const Place& place, std::shared_ptr<const Sprite> coin);

}  // namespace cabbie::ui
