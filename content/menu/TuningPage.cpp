// The garage's tuning panel along the bottom of the garage page: tabs for the engine, brakes,
// exhaust and air intake, twelve tier buttons, the bar (installed, gain and loss fills) with
// its step text and stat figure, and the buy, install and back buttons.
#include <array>
#include <string>

#include "content/menu/MenuParts.h"
#include "content/texts/GameTexts.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/CarLockManager.h"
#include "game/garage/UpgradeCarScript.h"
#include "game/garage/UpgradeTiers.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie::menu {
namespace {

using PrefKeys::Upgrade;

Image& Bar(const std::string& name, GameObject& parent, Vector4 colour) {
    Image& bar = ui::RoundPanel(name, parent, At({-300.0f, 20.0f}, {900.0f, 44.0f}), colour, 8.0f);
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillOrigin = Image::kLeft;
    bar.raycastTarget = false;
    return bar;
}

// One kind's group: its tier buttons, bar, figures and buttons, driving `script`.
GameObject& KindGroup(GameObject& panel, MenuParts& parts, Upgrade kind, const std::function<void()>& close) {
    GameObject& group = ui::MakeWidget(std::string("Tuning") + std::string(PrefKeys::UpgradeName(kind)), panel,
                                       At({0.0f, 0.0f}, {1920.0f, 320.0f}));
    group.SetActive(false);
    UpgradeCarScript& script = group.AddComponent<UpgradeCarScript>();
    script.kind = kind;
    script.MainMenuManagerScript = parts.menu;
    script.ScoreText = parts.menu.cashText;
    script.gainColour = ui::kOwned;
    script.lossColour = ui::kWarning;
    script.NotEnoughCoinsMsg = parts.locks.notEnoughCoins;

    for (int tier = 0; tier < garage::kUpgradeTiers; ++tier) {
        Button& b = ui::RoundButton("Tier" + std::to_string(tier), group,
                                    At({-820.0f + 100.0f * static_cast<float>(tier), -80.0f}, {86.0f, 80.0f}),
                                    std::to_string(tier + 1),
                                    On(script, [tier](UpgradeCarScript& s) { s.ShowTier(tier); }));
        GameObject& marker = ui::Shape("Installed", b.gameObject(), At({0.0f, -46.0f}, {50.0f, 8.0f}), ui::kYellow)
                                 .gameObject();
        script.Installed.emplace_back(marker);
    }
    ui::RoundPanel("Track", group, At({-300.0f, 20.0f}, {900.0f, 44.0f}), ui::kTrack, 8.0f).raycastTarget = false;
    script.AccelerationUpgradeBar = Bar("GainBar", group, ui::kOwned);
    script.AccelerationDowngradeBar = Bar("LossBar", group, ui::kWarning);
    script.AccelerationBar = Bar("MainBar", group, ui::kYellow);
    script.AccelerationUpgradeText =
        ui::MakeLabel("Step", group, At({260.0f, 20.0f}, {200.0f, 60.0f}), "", 36, TextAnchor::MiddleLeft);
    script.AccelerationText =
        ui::MakeLabel("Stat", group, At({420.0f, 20.0f}, {170.0f, 60.0f}), "", 40, TextAnchor::MiddleRight, ui::kGold);
    if (garage::UpgradeStatIsSpeed(kind)) {
        Text& unit = ui::MakeLabel("Unit", group, At({560.0f, 20.0f}, {120.0f, 60.0f}), MenuWords("tuning.mph"), 32,
                                   TextAnchor::MiddleLeft, ui::kGold);
        texts::Localize(unit, "tuning.mph");
    }

    Button& buy = ui::MainButton("BuyButton", group, At({760.0f, -60.0f}, {320.0f, 110.0f}), MenuWords("garage.buy"),
                                 On(script, [](UpgradeCarScript& s) { s.Buy(); }));
    script.PurchaseBtn = buy.gameObject();
    script.showPrice = [b = Ref<Button>(buy)](int price) {
        if (Button* button = b.get()) texts::Localize(*button, "garage.buyFor", {startup::NumberArg("price", price)});
    };
    Button& install = ui::MainButton("InstallButton", group, At({760.0f, -60.0f}, {320.0f, 110.0f}),
                                     MenuWords("tuning.install"), On(script, [](UpgradeCarScript& s) { s.Install(); }));
    texts::Localize(install, "tuning.install");
    script.InstalledBtn = install.gameObject();
    Image& installed = ui::PillPanel("InstalledBadge", group, At({760.0f, -60.0f}, {320.0f, 100.0f}), ui::kOwned);
    installed.raycastTarget = false;
    texts::Localize(ui::MakeLabel("Label", installed.gameObject(), At({0.0f, 0.0f}, {300.0f, 80.0f}),
                                  MenuWords("tuning.installed"), 36),
                    "tuning.installed");
    script.AlReady_InstalledBtn = installed.gameObject();
    Button& back = ui::RoundButton("BackButton", group, At({760.0f, 80.0f}, {320.0f, 90.0f}), MenuWords("garage.back"),
                                   [s = Ref<UpgradeCarScript>(script), close] {
                                       if (UpgradeCarScript* u = s.get()) u->Back();
                                       close();
                                   });
    texts::Localize(back, "garage.back");
    return group;
}

}  // namespace

void BuildTuningPage(GameObject& garagePage, MenuParts& parts) {
    Image& card = ui::RoundPanel("TuningPanel", garagePage, At({0.0f, 160.0f}, {1920.0f, 320.0f}, {0.5f, 0.0f}),
                                 ui::WithAlpha(ui::kCard, 1.0f));
    GameObject& panel = card.gameObject();
    panel.SetActive(false);

    std::vector<Ref<GameObject>> arrows;
    for (const char* name : {"PreviousButton", "NextButton", "PreviousMainButton", "NextMainButton", "BackButton"})
        if (Transform* t = garagePage.transform().Find(name)) arrows.emplace_back(t->gameObject());
    const Ref<GameObject> panelRef(panel);
    auto close = [panelRef, arrows] {
        if (GameObject* g = panelRef.get()) g->SetActive(false);
        for (const Ref<GameObject>& g : arrows) if (g) g->SetActive(true);
    };

    constexpr std::array<Upgrade, 4> kinds{Upgrade::Engine, Upgrade::Brake, Upgrade::Exhaust, Upgrade::AirIntake};
    constexpr std::array<const char*, 4> keys{"tuning.engine", "tuning.brakes", "tuning.exhaust", "tuning.air"};
    std::vector<Ref<GameObject>> groups;
    for (Upgrade kind : kinds) groups.emplace_back(KindGroup(panel, parts, kind, close));
    auto select = [groups](std::vector<Ref<Image>> faces, int index) {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (GameObject* g = groups[i].get()) g->SetActive(static_cast<int>(i) == index);
            if (Image* f = faces[i].get()) f->color = static_cast<int>(i) == index ? ui::kYellowButton : ui::kButton;
        }
    };
    auto tabList = std::make_shared<std::vector<Ref<Image>>>();
    for (int i = 0; i < 4; ++i) {
        Button& b = ui::PillButton("Tab" + std::to_string(i), panel,
                                   At({-660.0f + 300.0f * static_cast<float>(i), 100.0f}, {280.0f, 90.0f}),
                                   MenuWords(keys[static_cast<std::size_t>(i)]),
                                   [select, tabList, i] { select(*tabList, i); });
        texts::Localize(b, keys[static_cast<std::size_t>(i)]);
        tabList->emplace_back(*b.GetComponent<Image>());
    }

    if (Transform* badge = garagePage.transform().Find("CustomizationPanel")) {
        Button& open = ui::RoundButton("TuneButton", badge->gameObject(), At({0.0f, 270.0f}, {380.0f, 110.0f}),
                                       MenuWords("tuning.open"),
                                       [panelRef, arrows, select, tabList] {
                                           for (const Ref<GameObject>& g : arrows) if (g) g->SetActive(false);
                                           if (GameObject* g = panelRef.get()) g->SetActive(true);
                                           select(*tabList, 0);
                                       },
                                       ui::kYellowButton);
        texts::Localize(open, "tuning.open");
    }
}

}  // namespace cabbie::menu
