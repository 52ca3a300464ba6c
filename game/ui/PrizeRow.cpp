/*
 * Builds one hidden white square per slot under a centring row and hands back references numbered
 * from 1.
 */
#include "game/ui/PrizeRow.h"

#include <string>

#include "game/ui/CentredRow.h"

namespace cabbie::ui {

std::vector<Ref<Image>> MakePrizeRow(GameObject& parent, const Place& place, int slots) {
    GameObject& row = MakeWidget("Prizes", parent, place);
    row.AddComponent<CentredRow>();
    // The leading empty Ref shifts the numbering: 3 slots give 4 entries.
    std::vector<Ref<Image>> prizes(1);
    for (int k = 1; k <= slots; ++k) {
        Image& slot =
            RoundPanel("Prize" + std::to_string(k), row, {{0.5f, 0.5f}, {0.0f, 0.0f}, {124.0f, 124.0f}}, kWhite, 18.0f);
        slot.gameObject().SetActive(false);
        prizes.emplace_back(slot);
    }
    return prizes;
}

}  // namespace cabbie::ui
