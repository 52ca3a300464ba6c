/*
 * Builds the chip from a pill panel, a square coin picture and a label, and turns off raycasts on
 * the panel and the label so they do not take touches.
 */
#include "game/ui/CoinChip.h"

namespace cabbie::ui {

Text& MakeCoinChip(GameObject& parent, const Place& place, std::shared_ptr<const Sprite> coin) {
    Image& chip = PillPanel("CoinChip", parent, place);
    chip.raycastTarget = false;
    const float side = place.size.y - 20.0f;
    MakePicture("Coin", chip.gameObject(), {{0.0f, 0.5f}, {10.0f + side * 0.5f, 0.0f}, {side, side}}, std::move(coin));
    // In a chip 80 high the coin spans 10 to 70 from the left and the label starts at 95, ending
    // 15 before the right edge.
    Text& amount =
        MakeLabel("Amount", chip.gameObject(),
                  {{0.5f, 0.5f}, {side * 0.5f + 10.0f, 0.0f}, {place.size.x - side - 50.0f, place.size.y - 10.0f}}, "0",
                  static_cast<int>(place.size.y * 0.55f), TextAnchor::MiddleCenter, kGold);
    amount.raycastTarget = false;
    return amount;
}

}  // namespace cabbie::ui
