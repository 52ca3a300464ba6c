// The "Follow us" panel opened from the settings page: the maker's social pages, its store
// pages (more games, rating), the privacy policy, and the cross promotion of three other games
// that each go once used. Every address comes from settings.toml's [pages].
#include "content/menu/MenuParts.h"
#include "content/menu/MenuTexts.h"
#include "content/texts/GameTexts.h"
#include "game/menu/MainMenuManager.h"
#include "game/services/CrossPromoBtnScript.h"
#include "game/services/OutsideLinks.h"
#include "game/startup/OutsideServices.h"
#include "game/ui/UiKit.h"

namespace cabbie::menu {

// The settings page must be built before this, because the button that opens the panel is placed
// on its card.
void BuildOutsideLinks(GameObject& canvas, MenuParts& parts) {
    const ui::Dialog panel = MenuDialog("LinksPanel", canvas, {1400.0f, 900.0f}, "links.title", "");
    GameObject& card = panel.card;
    const OutsidePages& pages = startup::OutsideServices::Current().pages;
    auto& social = card.AddComponent<SocialScripttt>();
    social.pages = pages;

    // One link: the widget's name, the key of its text and the method a press calls.
    struct Link {
        const char* name;
        const char* key;
        void (SocialScripttt::*click)();
    };
    // The position in this table sets the place in the grid, so a new link needs just a new row
    // here.
    static constexpr Link kLinks[] = {
        {"FacebookButton", "links.facebook", &SocialScripttt::FBLikeBtn_Click},
        {"WebsiteButton", "links.website", &SocialScripttt::WebsiteBtn_Click},
        {"InstagramButton", "links.instagram", &SocialScripttt::InstagramBtn_Click},
        {"TwitterButton", "links.twitter", &SocialScripttt::TwitterBtn_Click},
        {"MoreGamesButton", "links.moreGames", &SocialScripttt::MoreGamesBtn_Click},
        {"RateUsButton", "links.rate", &SocialScripttt::RateUsBtn_Click},
        {"PrivacyPolicyButton", "links.privacy", &SocialScripttt::PrivacyPolicyBtn_Click},
    };
    // Three columns 420 apart and rows 140 apart. Link 4 lands at x = -420 + 420 = 0, y = 230 -
    // 140 = 90; link 6 starts a third row at x = -420, y = -50.
    for (int i = 0; i < static_cast<int>(std::size(kLinks)); ++i) {
        const Link& link = kLinks[i];
        const float x = -420.0f + 420.0f * static_cast<float>(i % 3);
        const float y = 230.0f - 140.0f * static_cast<float>(i / 3);
        // The method pointer is captured by value, so the listener does not depend on the loop's
        // variables.
        Button& b = ui::PillButton(link.name, card, At({x, y}, {380.0f, 110.0f}), MenuWords(link.key),
                                   On(social, [click = link.click](SocialScripttt& s) { (s.*click)(); }));
        texts::Localize(b, link.key);
    }

    // Cross promotion: the row goes offline and once every button has been used.
    GameObject& promo = ui::MakeWidget("CrossPromo", card, At({0.0f, -200.0f}, {1300.0f, 260.0f}));
    // The label is made empty and gets its words from the key.
    texts::Localize(ui::MakeLabel("Title", promo, At({0.0f, 80.0f}, {1200.0f, 70.0f}), "", 44, TextAnchor::MiddleCenter,
                                  ui::kGrey),
                    "promo.title");
    auto& cross = promo.AddComponent<CrossPromoBtnScript>();
    // The component is given its own object as the row to control.
    cross.crossPromo = promo;
    cross.pages = pages;
    cross.online = parts.menu.hasInternet;
    // The number on show counts from 1 while the index counts from 0: the first button is
    // Game1Button, reads number 1 and calls PromoBtn_Click(0).
    for (int i = 0; i < CrossPromoBtnScript::kButtons; ++i) {
        Button& b = ui::RoundButton("Game" + std::to_string(i + 1) + "Button", promo,
                                    At({-420.0f + 420.0f * static_cast<float>(i), -40.0f}, {380.0f, 110.0f}),
                                    MenuWords("promo.game"),  // the kit makes a label only for a text
                                    On(cross, [i](CrossPromoBtnScript& c) { c.PromoBtn_Click(i); }), ui::kTeal);
        texts::Localize(b, "promo.game", {startup::NumberArg("number", i + 1)});
        // Stored under the same index the press passes on; the two must stay in step.
        cross.crossPromoButtons[static_cast<std::size_t>(i)] = b.gameObject();
    }

    texts::Localize(ui::MainButton("DoneButton", card, At({0.0f, -385.0f}, {340.0f, 110.0f}), MenuWords("settings.done"),
                                   Switch({Ref<GameObject>(panel.panel)}, {})),
                    "settings.done");

    // Without a settings card the panel is still built but gets no opening button. The button sits
    // left of that card's Done button, at the same height of -450.
    if (Transform* settings = canvas.transform().Find("SettingsPanel/Card")) {
        Button& open = ui::PillButton("LinksButton", settings->gameObject(), At({-420.0f, -450.0f}, {340.0f, 110.0f}),
                                      MenuWords("links.title"), Switch({}, {Ref<GameObject>(panel.panel)}), ui::kTeal);
        texts::Localize(open, "links.title");
    }
}

}  // namespace cabbie::menu
