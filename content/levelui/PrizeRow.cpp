/*
 * Builds the hidden prize slots once, then recentres the active ones every frame, so whoever
 * switches a slot on or off need not move anything.
 */
#include "content/levelui/PrizeRow.h"

#include <string>
#include <vector>

#include "content/levelui/LevelUiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/rewards/MysteryBoxManager.h"

namespace cabbie::levelui {

void CentredRow::LateUpdate() {
    std::vector<RectTransform*> shown;
    for (Transform* child : transform().children())
        if (child->gameObject().activeSelf())
            if (auto* rect = child->gameObject().GetComponent<RectTransform>()) shown.push_back(rect);
    // Three shown slots at pitch 150 start at -150 and sit at -150, 0 and 150. The empty case is
    // tested because size() - 1 would wrap round on an unsigned zero.
    const float first = -0.5f * pitch * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->anchoredPosition = {first + pitch * static_cast<float>(i), 0.0f};
}

void BuildPrizeRow(GameObject& parent, const ui::Place& place, MysteryBoxManager& boxes) {
    GameObject& row = ui::MakeWidget("Prizes", parent, place);
    row.AddComponent<CentredRow>();
    // The placeholder makes the index in prizes equal the box number, counted from 1.
    boxes.prizes.assign(1, Ref<Image>());  // entry 0 is never shown
    for (int k = 1; k <= MysteryBoxManager::kMaxBoxes; ++k) {
        Image& slot = RoundPanel("Prize" + std::to_string(k), row, {{0.5f, 0.5f}, {0.0f, 0.0f}, {124.0f, 124.0f}},
                                 ui::kWhite, 18.0f);
        slot.gameObject().SetActive(false);
        boxes.prizes.emplace_back(slot);
    }
}

}  // namespace cabbie::levelui
