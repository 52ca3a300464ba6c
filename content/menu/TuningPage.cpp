// The garage's tuning panel along the bottom of the garage page: tabs for the engine, brakes,
// exhaust and air intake, twelve tier buttons, the bar (installed, gain and loss fills) with
// its step text and stat figure, and the buy, install and back buttons; and tabs for the
// suspension (front and rear sliders) and the camber, each with its read-out and pay button.
#include <array>
#include <string>

#include "content/menu/MenuParts.h"
#include "content/texts/GameTexts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/garage/CameraAnimation.h"
#include "game/garage/CarLockManager.h"
#include "game/garage/SuspensionCustomization.h"
#include "game/garage/UpgradeCarScript.h"
#include "game/garage/UpgradeTiers.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie::menu {
namespace {

using PrefKeys::Upgrade;

// Main, gain and loss fills share this rectangle with the track, so they lie exactly on top of one
// another. Each is filled horizontally from the left edge, which lets their lengths be compared
// directly.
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
    // The group is switched off before the script is added, so the component does not wake with
    // its fields still unset. The tab selection switches it on later, when building is done.
    group.SetActive(false);
    UpgradeCarScript& script = group.AddComponent<UpgradeCarScript>();
    script.kind = kind;
    script.MainMenuManagerScript = parts.menu;
    script.gainColour = ui::kOwned;
    script.lossColour = ui::kWarning;
    script.NotEnoughCoinsMsg = parts.locks.notEnoughCoins;

    // Buttons stand 100 units apart and are 86 wide, leaving gaps of 14: tier 0 is centred at
    // -820, tier 3 at -520. Tiers count from 0 in the script and from 1 on the caption, so the
    // button reading "4" calls ShowTier(3).
    for (int tier = 0; tier < garage::kUpgradeTiers; ++tier) {
        Button& b = ui::RoundButton("Tier" + std::to_string(tier), group,
                                    At({-820.0f + 100.0f * static_cast<float>(tier), -80.0f}, {86.0f, 80.0f}),
                                    std::to_string(tier + 1),
                                    On(script, [tier](UpgradeCarScript& s) { s.ShowTier(tier); }));
        // The strip spans -50 to -42 from the button's centre, just under its lower edge at -40.
        // Markers are appended in tier order, so Installed[i] must stay the marker of tier i.
        GameObject& marker = ui::Shape("Installed", b.gameObject(), At({0.0f, -46.0f}, {50.0f, 8.0f}), ui::kYellow)
                                 .gameObject();
        script.Installed.emplace_back(marker);
    }
    ui::RoundPanel("Track", group, At({-300.0f, 20.0f}, {900.0f, 44.0f}), ui::kTrack, 8.0f).raycastTarget = false;
    // Creation order matters here: later siblings draw over earlier ones. The yellow main fill
    // comes last and covers the other two, so a gain or loss shows where it reaches past the
    // yellow end.
    script.AccelerationUpgradeBar = Bar("GainBar", group, ui::kOwned);
    script.AccelerationDowngradeBar = Bar("LossBar", group, ui::kWarning);
    script.AccelerationBar = Bar("MainBar", group, ui::kYellow);
    script.AccelerationUpgradeText =
        ui::MakeLabel("Step", group, At({260.0f, 20.0f}, {200.0f, 60.0f}), "", 36, TextAnchor::MiddleLeft);
    script.AccelerationText =
        ui::MakeLabel("Stat", group, At({420.0f, 20.0f}, {170.0f, 60.0f}), "", 40, TextAnchor::MiddleRight, ui::kGold);
    // The unit stands apart from the figure, in a label the script does not hold, and is made just
    // for kinds whose stat is a speed.
    if (garage::UpgradeStatIsSpeed(kind)) {
        Text& unit = ui::MakeLabel("Unit", group, At({560.0f, 20.0f}, {120.0f, 60.0f}), MenuWords("tuning.mph"), 32,
                                   TextAnchor::MiddleLeft, ui::kGold);
        texts::Localize(unit, "tuning.mph");
    }

    // Buy, Install and the installed badge are centred on the same spot, so they are meant to show
    // one at a time. The script receives all three objects to switch between them.
    Button& buy = ui::MainButton("BuyButton", group, At({760.0f, -60.0f}, {320.0f, 110.0f}), MenuWords("garage.buy"),
                                 On(script, [](UpgradeCarScript& s) { s.Buy(); }));
    script.PurchaseBtn = buy.gameObject();
    // The script hands over a bare number and the page turns it into localized words, which keeps
    // text keys out of the game code. The reference is checked on each call, so a price arriving
    // after the button is gone does nothing.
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
    // The script's own Back runs first, while the panel is still open; close then hides the panel
    // and brings the garage controls back. Close runs even if the script no longer exists.
    Button& back = ui::RoundButton("BackButton", group, At({760.0f, 80.0f}, {320.0f, 90.0f}), MenuWords("garage.back"),
                                   [s = Ref<UpgradeCarScript>(script), close] {
                                       if (UpgradeCarScript* u = s.get()) u->Back();
                                       close();
                                   });
    texts::Localize(back, "garage.back");
    return group;
}

// Slider ranges: suspension travel in metres, camber in degrees (both read out as a percentage).
constexpr float kMinTravel = 0.0f, kMaxTravel = 0.4f;
constexpr float kMinCamber = 0.0f, kMaxCamber = 10.0f;

// The track object carries the Slider, with the fill and handle as its children. `lowest` and
// `highest` are in the units passed to `changed`, so the callback receives metres or degrees, not
// a 0 to 1 share.
Slider& MakeSlider(const std::string& name, GameObject& parent, Vector2 at, float lowest, float highest,
                   const std::function<void(float)>& changed) {
    Image& track = ui::RoundPanel(name, parent, At(at, {900.0f, 44.0f}), ui::kTrack, 8.0f);
    Image& fill = ui::RoundPanel("Fill", track.gameObject(), {}, ui::kYellow, 8.0f);
    fill.GetComponent<RectTransform>()->Stretch();
    // Neither the fill nor the handle takes touches, so a press on them reaches the track, where
    // the Slider sits.
    fill.raycastTarget = false;
    Image& handle = ui::Shape("Handle", track.gameObject(), At({0.0f, 0.0f}, {36.0f, 64.0f}), ui::kWhite, 12.0f);
    handle.raycastTarget = false;
    Slider& slider = track.gameObject().AddComponent<Slider>();
    slider.fillRect = *fill.GetComponent<RectTransform>();
    slider.handleRect = *handle.GetComponent<RectTransform>();
    slider.setMinValue(lowest);
    slider.setMaxValue(highest);
    // The listener goes on after the limits are set, so a value adjusted by those two calls cannot
    // reach `changed` while the page is still being built.
    slider.onValueChanged.AddListener(changed);
    return slider;
}

Text& Readout(GameObject& parent, Vector2 at) {
    return ui::MakeLabel("Readout", parent, At(at, {220.0f, 60.0f}), "", 40, TextAnchor::MiddleRight, ui::kGold);
}

// The suspension and camber tabs, run by one page component on the garage.
std::array<Ref<GameObject>, 2> StanceGroups(GameObject& panel, MenuParts& parts, SuspensionCustomization& page,
                                            const std::function<void()>& close) {
    page.MainMenuManagerScript = parts.menu;
    page.vehicles = parts.showroom.stances;
    // Both the suspension and the camber purchase use the same message object, so a change to it
    // shows in both tabs.
    page.NotEnoughCoinsMsg = parts.locks.notEnoughCoins;
    page.Camber_NotEnoughCoinsMsg = parts.locks.notEnoughCoins;
    page.selectedColour = ui::kYellowButton;
    page.unselectedColour = ui::kButton;
    // The figure arrives already formatted, hence a word argument rather than a number; the
    // localized text decides what goes around it.
    page.showPercent = [](Text& label, const std::string& figure) {
        texts::Localize(label, "loading.percentValue", {startup::WordArg("percent", figure)});
    };
    // The Back buttons of these two tabs call the page component and not close, so returning to
    // the garage from them rests on this hook.
    page.onEditEnded = close;
    const Ref<SuspensionCustomization> ref(page);
    // Turns a member function into a click handler. The reference and the member pointer are
    // copied into it, so it stays valid after this function returns, and it does nothing once the
    // component is gone. `slide` does the same for handlers that take the slider's value.
    auto call = [ref](void (SuspensionCustomization::*f)()) {
        return [ref, f] { if (SuspensionCustomization* p = ref.get()) (p->*f)(); };
    };
    auto slide = [ref](void (SuspensionCustomization::*f)(float)) {
        return [ref, f](float v) { if (SuspensionCustomization* p = ref.get()) (p->*f)(v); };
    };

    GameObject& suspension = ui::MakeWidget("TuningSuspension", panel, At({0.0f, 0.0f}, {1920.0f, 320.0f}));
    Button& front = ui::PillButton("FrontButton", suspension, At({-700.0f, -60.0f}, {220.0f, 80.0f}),
                                   MenuWords("tuning.front"), call(&SuspensionCustomization::FrontSusBtn_Click));
    texts::Localize(front, "tuning.front");
    Button& rear = ui::PillButton("RearButton", suspension, At({-460.0f, -60.0f}, {220.0f, 80.0f}),
                                  MenuWords("tuning.rear"), call(&SuspensionCustomization::RearSusBtn_Click));
    texts::Localize(rear, "tuning.rear");
    page.FrontSusBtn = *front.GetComponent<Image>();
    page.RearSusBtn = *rear.GetComponent<Image>();
    // Axle 0 is the front, 1 the rear. Both groups fill the same place with identical sliders, and
    // the page component gets each group, slider and read-out so that it can show and drive the
    // chosen axle. Keep the four axle tests in step, or a slider would move one axle and report on
    // the other.
    for (int axle = 0; axle < 2; ++axle) {
        GameObject& group = ui::MakeWidget(axle == 0 ? "FrontSus" : "RearSus", suspension, At({0.0f, 0.0f}, {1920.0f, 320.0f}));
        Slider& s = MakeSlider("Slider", group, {-60.0f, 20.0f}, kMinTravel, kMaxTravel,
                               slide(axle == 0 ? &SuspensionCustomization::SetFrontSuspensionDistancesBySlider
                                               : &SuspensionCustomization::SetRearSuspensionDistancesBySlider));
        Text& value = Readout(group, {520.0f, 20.0f});
        (axle == 0 ? page.Frontslider : page.Rearslider) = s;
        (axle == 0 ? page.Fronttext : page.Reartext) = value;
        (axle == 0 ? page.FrontSusUI : page.RearSusUI) = group;
    }
    Button& keep = ui::MainButton("BuyButton", suspension, At({760.0f, -60.0f}, {320.0f, 110.0f}), MenuWords("garage.buy"),
                                  call(&SuspensionCustomization::Buy_SuspensionBtn_Click));
    // The price is a constant, so it is written once at build time; the tier buttons' price
    // differs by choice and needs the showPrice callback.
    texts::Localize(keep, "garage.buyFor", {startup::NumberArg("price", SuspensionCustomization::kPrice)});
    page.purchaseButton = keep.gameObject();
    Button& drop = ui::RoundButton("BackButton", suspension, At({760.0f, 80.0f}, {320.0f, 90.0f}), MenuWords("garage.back"),
                                   call(&SuspensionCustomization::NO_Btn_Click));
    texts::Localize(drop, "garage.back");

    GameObject& camber = ui::MakeWidget("TuningCamber", panel, At({0.0f, 0.0f}, {1920.0f, 320.0f}));
    page.Camberslider = MakeSlider("Slider", camber, {-60.0f, 20.0f}, kMinCamber, kMaxCamber,
                                   slide(&SuspensionCustomization::SetCambersBySlider));
    page.Cambertext = Readout(camber, {520.0f, 20.0f});
    // Camber is paid for through the same handler as the suspension, so the component has to tell
    // the two edits apart itself. The tab buttons clear both of its edit flags before starting
    // either one.
    Button& keepCamber = ui::MainButton("BuyButton", camber, At({760.0f, -60.0f}, {320.0f, 110.0f}),
                                        MenuWords("garage.buy"), call(&SuspensionCustomization::Buy_SuspensionBtn_Click));
    texts::Localize(keepCamber, "garage.buyFor", {startup::NumberArg("price", SuspensionCustomization::kPrice)});
    page.camberPurchaseButton = keepCamber.gameObject();
    Button& dropCamber = ui::RoundButton("BackButton", camber, At({760.0f, 80.0f}, {320.0f, 90.0f}),
                                         MenuWords("garage.back"), call(&SuspensionCustomization::CAMBER_NO_Btn_Click));
    texts::Localize(dropCamber, "garage.back");
    suspension.SetActive(false);
    camber.SetActive(false);
    // The order is part of the contract: the caller appends these after the four upgrade groups,
    // making suspension index 4 and camber index 5.
    return {Ref<GameObject>(suspension), Ref<GameObject>(camber)};
}

}  // namespace

// Adds the hidden panel to the garage page, then the groups, the tabs and the button that opens
// it. The garage page's own controls must exist already, since they are looked up by name here,
// and the showroom's carousel must be set because the stance component is attached to it.
void BuildTuningPage(GameObject& garagePage, MenuParts& parts) {
    Image& card = ui::RoundPanel("TuningPanel", garagePage, At({0.0f, 160.0f}, {1920.0f, 320.0f}, {0.5f, 0.0f}),
                                 ui::kCard);
    GameObject& panel = card.gameObject();
    panel.SetActive(false);

    // Garage controls to hide while tuning and to show again afterwards. A name that is not found
    // is skipped, so a renamed child would simply stay visible behind the panel.
    std::vector<Ref<GameObject>> arrows;
    for (const char* name : {"PreviousButton", "NextButton", "PreviousMainButton", "NextMainButton", "BackButton",
                             "CustomizationPanel"})
        if (Transform* t = garagePage.transform().Find(name)) arrows.emplace_back(t->gameObject());
    const Ref<GameObject> panelRef(panel);
    // Leaving the page drops a suspension or camber change not paid for.
    SuspensionCustomization& stancePage = parts.showroom.carousel->AddComponent<SuspensionCustomization>();
    const Ref<SuspensionCustomization> stance(stancePage);
    const Ref<CameraAnimation> camera = parts.showroom.glides;
    // The single way out, shared by the upgrade groups' Back buttons and the stance component's
    // hook. Both edit flags are cleared before SetDefaultSus, the same order the tab buttons use.
    // Everything is captured by value and checked, as the handler long outlives this function.
    auto close = [panelRef, arrows, stance, camera] {
        if (CameraAnimation* c = camera.get()) c->CustomizationCameraBack();
        if (SuspensionCustomization* s = stance.get()) {
            s->ClickBool = s->CamberChangeBool = false;
            s->SetDefaultSus();
        }
        if (GameObject* g = panelRef.get()) g->SetActive(false);
        for (const Ref<GameObject>& g : arrows) if (g) g->SetActive(true);
    };

    // Position ties these lists together: tab i shows groups[i] and is captioned keys[i]. Index 2,
    // for instance, is Exhaust with "tuning.exhaust". A new upgrade kind shifts the suspension and
    // camber indices tested in the tab handler below.
    constexpr std::array<Upgrade, 4> kinds{Upgrade::Engine, Upgrade::Brake, Upgrade::Exhaust, Upgrade::AirIntake};
    constexpr std::array<const char*, 6> keys{"tuning.engine", "tuning.brakes",     "tuning.exhaust",
                                              "tuning.air",    "tuning.suspension", "tuning.camber"};
    std::vector<Ref<GameObject>> groups;
    for (Upgrade kind : kinds) groups.emplace_back(KindGroup(panel, parts, kind, close));
    for (const Ref<GameObject>& g : StanceGroups(panel, parts, stancePage, close)) groups.push_back(g);
    // Copies `groups`, so it must be defined after all six are in the list. `faces` is indexed
    // over the same range and needs at least as many entries as there are groups.
    auto select = [groups](std::vector<Ref<Image>> faces, int index) {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (GameObject* g = groups[i].get()) g->SetActive(static_cast<int>(i) == index);
            if (Image* f = faces[i].get()) f->color = static_cast<int>(i) == index ? ui::kYellowButton : ui::kButton;
        }
    };
    // Shared because each tab's handler is made before the later tabs exist. A plain copy taken
    // for tab 0 would be empty; through the pointer, a click sees all six faces.
    auto tabList = std::make_shared<std::vector<Ref<Image>>>();
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        Button& b = ui::PillButton("Tab" + std::to_string(i), panel,
                                   At({-815.0f + 255.0f * static_cast<float>(i), 100.0f}, {240.0f, 90.0f}),
                                   MenuWords(keys[static_cast<std::size_t>(i)]),
                                   [select, tabList, i, stance] {
                                       select(*tabList, i);
                                       // Editing starts on the values of the car on display; another
                                       // tab drops a change not paid for.
                                       if (SuspensionCustomization* s = stance.get()) {
                                           s->ClickBool = s->CamberChangeBool = false;
                                           // The indices follow the order of `keys`: 4 is
                                           // suspension, 5 is camber.
                                           if (i == 4) s->Sus_Btn_Click();
                                           else if (i == 5) s->CamberChange_Btn_Click();
                                           else s->SetDefaultSus();
                                       }
                                   });
        texts::Localize(b, keys[static_cast<std::size_t>(i)]);
        tabList->emplace_back(*b.GetComponent<Image>());
    }

    // The button lives inside CustomizationPanel, which is also in the list of hidden controls, so
    // opening the panel hides the button along with the rest and close brings it back.
    if (Transform* badge = garagePage.transform().Find("CustomizationPanel")) {
        Button& open = ui::RoundButton("TuneButton", badge->gameObject(), At({0.0f, 270.0f}, {380.0f, 110.0f}),
                                       MenuWords("tuning.open"),
                                       [panelRef, arrows, select, tabList, camera] {
                                           for (const Ref<GameObject>& g : arrows) if (g) g->SetActive(false);
                                           if (GameObject* g = panelRef.get()) g->SetActive(true);
                                           // The car in view above the panel, to be orbited.
                                           if (CameraAnimation* c = camera.get()) c->MoveCameraToCustomization();
                                           // Opens on the engine tab by selecting it directly,
                                           // without the tab's click handler, so no stance edit is
                                           // started or reset here.
                                           select(*tabList, 0);
                                       },
                                       ui::kYellowButton);
        texts::Localize(open, "tuning.open");
    }
}

}  // namespace cabbie::menu
