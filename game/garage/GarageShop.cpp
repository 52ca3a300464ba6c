#include "game/garage/GarageShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/store/PlayerPrefManager.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie::garage {

bool PayCoins(int price, const Ref<GameObject>& notEnough, const Ref<Text>& balance) {
    const int cash = PlayerPrefManager::GetCash();
    if (cash < price) {
        if (GameObject* notice = notEnough.get()) notice->SetActive(true);
        return false;
    }
    PlayerPrefManager::SetRemCash(cash - price);
    startup::ShowNumber(balance, cash - price);
    return true;
}

}  // namespace cabbie::garage
