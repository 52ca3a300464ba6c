// The mode page: five mode cards (Career, Job, Open World, Free Ride, Stunt), each with a
// pulse animation for its announcement, over the dark panel the announcement raises; the
// coming-soon notice for modes whose scenes are not in this build.
#include "content/menu/MenuParts.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/ModesManager.h"
#include "packages/tween/TweenAnimation.h"

namespace cabbie::menu {
namespace {

// With Yoyo each loop runs one way, so the even count of 6 brings the card back to scale 1 after 6
// x 0.45 = 2.7 seconds. An odd count would leave it enlarged.
tween::TweenAnimation& Pulse(GameObject& button) {
    auto& t = button.AddComponent<tween::TweenAnimation>();
    t.type = tween::TweenType::Scale;
    t.from = Vector3(1.0f);
    t.to = Vector3(1.12f);
    t.duration = 0.45f;
    t.loops = 6;
    t.loopType = tween::LoopType::Yoyo;
    t.ease = tween::Ease::InOutSine;
    return t;
}

}  // namespace

void BuildModePage(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    ModesManager& modes = parts.modes;
    GameObject& page = Page("ModePanel", canvas, parts.art.skyline, false);
    // Both controllers switch this page, so both get it.
    menu.modePanel = page;
    modes.modePanel = page;
    PageTitle(page, "mode.title");

    // The dark panel and the cards share this parent, because an announced card can be moved in
    // front of the panel only among siblings.
    GameObject& row = ui::MakeWidget("Modes", page, At({0.0f, -20.0f}, {1800.0f, 480.0f}));
    // Under the cards; an announced card is moved in front of it.
    Image& dim =
        ui::MakePanel("BlackPanelMode", row, At({0.0f, 0.0f}, {4000.0f, 3000.0f}), ui::WithAlpha(ui::kBackdrop, 0.7f));
    // The panel is far larger than the row, so it covers the page around the cards, and a press on
    // it hides it again.
    Button& dimClose = dim.gameObject().AddComponent<Button>();
    dimClose.onClick.AddListener(Switch({Ref<GameObject>(dim.gameObject())}, {}));
    dim.gameObject().SetActive(false);
    modes.blackPanelMode = dim.gameObject();

    // Indexed by mode and pointing at the controller's own fields, so the loop below can fill
    // them. Mode 0 has no announcement and therefore no entry.
    Ref<tween::TweenAnimation>* pulses[5] = {nullptr, &modes.jobMode, &modes.openWMode, &modes.freeMode, &modes.stuntMode};
    // The row makes no labels, since each card gets its own name and description below. The
    // position in the row is the mode number passed to SelectMode.
    const std::vector<Button*> cards =
        ui::MakeButtonRow(row, "Mode", 5, {320.0f, 440.0f}, 350.0f, {},
                          [&menu](int mode) { return On(menu, [mode](MainMenuManager& m) { m.SelectMode(static_cast<GameMode>(mode)); }); });
    for (int mode = 0; mode < 5; ++mode) {
        const std::string n = std::to_string(mode);
        GameObject& c = cards[static_cast<std::size_t>(mode)]->gameObject();
        c.GetComponent<Image>()->color = ui::kModeColours[mode];
        const Vector4 ink = mode == 0 ? ui::kDark : ui::kWhite;
        ui::MakeLabel("Name", c, At({0.0f, 80.0f}, {290.0f, 120.0f}), MenuWords("mode." + n), 56, TextAnchor::MiddleCenter, ink)
            .raycastTarget = false;
        Text& about = ui::MakeLabel("About", c, At({0.0f, -80.0f}, {280.0f, 160.0f}), MenuWords("mode." + n + ".about"), 36,
                                    TextAnchor::MiddleCenter, ink);
        about.fontStyle = FontStyle::Normal;
        // Lets a press on the text reach the card under it.
        about.raycastTarget = false;
        BindLabels(c, {{"Name", "mode." + n}, {"About", "mode." + n + ".about"}});
        if (pulses[mode]) *pulses[mode] = Pulse(c);
    }
    ui::RoundButton("BackButton", page, At({-170.0f, -90.0f}, {260.0f, 120.0f}, {1.0f, 1.0f}), MenuWords("mode.back"),
                    Switch({Ref<GameObject>(page)}, {menu.menuPanel}));
    BindLabels(page, {{"BackButton", "mode.back"}});

    // Hangs on the canvas and not on this page, so that the scene can lift it over the coin chip
    // by name.
    menu.missingScenePanel =
        MenuDialog("MissingScenePanel", canvas, {1000.0f, 440.0f}, "missingScene.title", "missingScene.body",
                   {Answer("OkButton", "missingScene.ok", {0.0f, -130.0f}, {300.0f, 110.0f}, {}, true, true)})
            .panel;
}

}  // namespace cabbie::menu
