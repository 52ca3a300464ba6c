#pragma once
// Up to three buttons that advertise the maker's other games until each has been used once
// ("CrossPromo" + index = 1). Offline, or once all three have been used, the panel is hidden.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/OutsideLinks.h"

namespace cabbie {

class CrossPromoBtnScript : public Component {
public:
    static constexpr int kButtons = 3;

    Ref<GameObject> crossPromo;  // the panel, may be absent
    std::array<Ref<GameObject>, kButtons> crossPromoButtons;
    OutsidePages pages;
    std::function<bool()> online;  // none: online

    void Game_1_Btn_Click() { OpenGame(0); }
    void Game_2_Btn_Click() { OpenGame(1); }
    void Game_3_Btn_Click() { OpenGame(2); }
    // Opens the maker's developer page, hides button `index` and remembers it was used.
    void MoreGamesBtn_Click(int index);
    // A promoted game's button: opens that game's store page and goes, like MoreGamesBtn_Click.
    void PromoBtn_Click(int index);

    void Start() override;

private:
    void OpenGame(int index);
    void MarkUsed(int index);
};

}  // namespace cabbie
