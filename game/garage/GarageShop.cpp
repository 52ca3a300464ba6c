/*
 * Compares balance and price before writing, so a caller grants the goods only after true; 500
 * coins against a price of 500 pass and leave 0.
 */
#include "game/garage/GarageShop.h"

#include "game/common/SceneRefs.h"
#include "game/store/PlayerPrefManager.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie::garage {

bool PayCoins(int price, const Ref<GameObject>& notEnough, const Ref<Text>& balance) {
    const int cash = PlayerPrefManager::GetCash();
    if (cash < price) {
        Show(notEnough, true);
        return false;
    }
    PlayerPrefManager::SetRemCash(cash - price);
    startup::ShowNumber(balance, cash - price);
    return true;
}

}  // namespace cabbie::garage
