#pragma once
// What every garage shop does when the player pays: with too few coins the shop's own notice
// shows and nothing changes; otherwise the price leaves the balance and the balance text
// shows what is left.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace cabbie::garage {

// True when `price` coins were paid.
bool PayCoins(int price, const Ref<GameObject>& notEnough, const Ref<Text>& balance);

}  // namespace cabbie::garage
