/*
 * Builds the open world's canvas in code and wires its widgets to the game components that run it.
 * BuildOpenWorldHud creates the canvas and its CanvasSelect, then passes them to one helper per
 * area; the helpers store the objects they make in the components' fields, through which those
 * components reach them later. Taps travel the other way, through small callbacks that check their
 * target before calling it. Creation order is drawing order, so the control layouts come first and
 * the loading screen last.
 */
#include "content/openworld/OpenWorldHud.h"

#include <memory>
#include <string>

#include "content/openworld/FollowFromAbove.h"
#include "content/openworld/LookPad.h"
#include "game/openworld/AiSpawner.h"
#include "content/texts/GameTexts.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/level/TakeScreenshot.h"
#include "game/openworld/CanvasSelect.h"
#include "game/openworld/CheckTutorial.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/FightMoves.h"
#include "game/openworld/Health.h"
#include "game/openworld/PlayerCamera.h"
#include "game/openworld/zero.h"
#include "game/store/PrefKeys.h"
#include "game/ui/UiKit.h"

namespace cabbie::openworld {
namespace {

// The look of the open world's widgets, in one place so another kit can take over.
Image& Panel(const std::string& name, GameObject& parent, const ui::Place& place, Vector4 colour = ui::kPanel) {
    return ui::RoundPanel(name, parent, place, colour);
}
// Buttons and labels carry the key of their text and follow the game language.
Button& Action(const std::string& name, GameObject& parent, const ui::Place& place, const std::string& key,
               std::function<void()> onClick, Vector4 colour = ui::kButton) {
    // Made with the current text (an empty caption makes no label), then bound to its key.
    Button& button = ui::RoundButton(name, parent, place, std::string(texts::TextOf(key)), std::move(onClick), colour);
    texts::Localize(button, key);
    return button;
}
// Takes the same two steps as Action, for the main button style, which has no colour to choose.
Button& MainAction(const std::string& name, GameObject& parent, const ui::Place& place, const std::string& key,
                   std::function<void()> onClick) {
    Button& button = ui::MainButton(name, parent, place, std::string(texts::TextOf(key)), std::move(onClick));
    texts::Localize(button, key);
    return button;
}
// A label can be made empty, unlike a button's caption, because its Text exists either way;
// binding the key then fills it. `args` are the values for the placeholders in that text.
Text& Words(const std::string& name, GameObject& parent, const ui::Place& place, const std::string& key,
            startup::TextArgs args = {}, int size = 44, TextAnchor align = TextAnchor::MiddleCenter,
            Vector4 colour = ui::kWhite) {
    Text& label = ui::MakeLabel(name, parent, place, "", size, align, colour);
    texts::Localize(label, key, std::move(args));
    return label;
}

// Wraps a call on a component as a click handler. It holds a checked reference instead of a plain
// one, so a tap after the component is gone does nothing.
template <class C, class F>
std::function<void()> On(C& component, F f) {
    return [target = Ref<C>(component), f] {
        if (C* c = target.get()) f(*c);
    };
}

// The group covers its whole parent, so anchors of its children refer to the parent's edges: under
// a full-screen parent, {1, 0} is the bottom right corner of the screen.
GameObject& Stretched(const std::string& name, GameObject& parent) {
    GameObject& g = ui::MakeWidget(name, parent, {});
    g.GetComponent<RectTransform>()->Stretch();
    return g;
}

// A full-screen backdrop with a centred card; hidden.
GameObject& Modal(const std::string& name, GameObject& parent, Vector2 size, GameObject*& card) {
    // `card` is an output: callers put their widgets on it, and keep the returned backdrop as the
    // object to show or hide.
    GameObject& modal = ui::ModalPanel(name, parent, size, &card);
    return modal;
}

// Places read as anchor, offset, size and pivot, with y growing upwards. The panel's {0, 1}, {40,
// -40} thus puts its top left corner 40 units in from the left and 40 down from the top of the
// screen.
void BuildHealthAndCoins(GameObject& hud, Health& health) {
    Image& box = Panel("HealthPanel", hud, {{0, 1}, {40, -40}, {560, 180}, {0, 1}});
    Words("HealthLabel", box.gameObject(), {{0, 1}, {28, -16}, {400, 56}, {0, 1}}, "openworld.hud.health", {}, 36,
          TextAnchor::MiddleLeft);
    // The bar: a dark track and a red fill; its holder's first child carries the slider.
    GameObject& holder = ui::MakeWidget("HealthSliderHolder", box.gameObject(), {{0, 1}, {28, -80}, {500, 40}, {0, 1}});
    Image& track = ui::MakePanel("HealthBar", holder, {{0, 0}, {}, {500, 40}, {0, 0}}, ui::kHealthTrack);
    Image& fill = ui::MakePanel("Fill", track.gameObject(), {}, ui::kHealthFill);
    fill.GetComponent<RectTransform>()->Stretch();
    fill.raycastTarget = false;
    auto& bar = track.gameObject().AddComponent<Slider>();
    bar.fillRect = *fill.GetComponent<RectTransform>();
    // The slider serves as a gauge: Health sets it, and the player cannot drag it.
    bar.setInteractable(false);
    health.healthSliderHolder = holder;
    health.healthSlider = bar;
    // The amount shown is the saved cash at the moment the HUD is built.
    Words("Coins", box.gameObject(), {{0, 0}, {28, 12}, {500, 50}, {0, 0}},
          "coins.count", {startup::NumberArg("coins", Prefs::GetInt(PrefKeys::Cash))}, 36, TextAnchor::MiddleLeft,
          ui::kYellow);
}

void BuildMiniMap(GameObject& hud, GameObject& player) {
    // This texture links the two halves of the map: the camera renders into it and the picture on
    // the HUD displays it. It is square, like the picture, so the ground is not stretched.
    auto texture = std::make_shared<RenderTexture>(256, 256);
    GameObject& eye = GameObject::Create("MiniMapCamera");
    eye.setTag("MiniMapCamera");
    // Starts 120 above the player, the default height of FollowFromAbove, so the camera does not
    // jump at its first update. It looks straight down with world forward towards the top of the
    // picture.
    eye.transform().SetPositionAndRotation(player.transform().position() + Vector3(0, 120, 0),
                                           math::LookRotation(-math::kUp, math::kForward));
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    // This is half the height of the view, so the map covers 120 m from edge to edge. On the 324
    // unit picture, one metre takes 2.7 units.
    camera.orthographicSize = 60.0f;
    camera.nearClipPlane = 1.0f;
    // From 120 m up, clipping at 1 and 400 takes in everything from 119 m above the player to 280
    // m below.
    camera.farClipPlane = 400.0f;
    camera.targetTexture = texture;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = ui::kMiniMapGround;
    // Cameras with a lower depth draw first, so the map is rendered ahead of cameras with a higher
    // one.
    camera.depth = -10.0f;
    eye.AddComponent<FollowFromAbove>().target = player.transform();

    Image& frame = Panel("MiniMap", hud, {{1, 1}, {-40, -40}, {340, 340}, {1, 1}}, ui::kMagenta);
    frame.raycastTarget = false;
    // The picture is 324 wide in a frame of 340, which leaves a magenta border of 8 units on each
    // side.
    Image& picture = Panel("MiniMapPlane", frame.gameObject(), {{0.5f, 0.5f}, {}, {324, 324}}, ui::kWhite);
    picture.sprite = std::make_shared<Sprite>(Sprite{"minimap", texture->uiImage()});
    picture.raycastTarget = false;
    // The player, always at the middle of the map.
    Image& dot = Panel("PlayerDot", picture.gameObject(), {{0.5f, 0.5f}, {}, {26, 26}}, ui::kYellow);
    dot.raycastTarget = false;
}

// A button held down by a finger: `held(true)` on the press, `held(false)` on the release.
Button& Pedal(const std::string& name, GameObject& parent, const ui::Place& place, const std::string& key,
              std::function<void(bool)> held, Vector4 colour = ui::kButton) {
    // The click callback is left empty on purpose: a click fires once, while a pedal needs both
    // the press and the release.
    Button& button = Action(name, parent, place, key, {}, colour);
    button.gameObject().AddComponent<ui::HoldButton>().onHold.AddListener(std::move(held));
    return button;
}

// The counterpart of On for pedals: it passes on whether the button is down, and does nothing once
// the control is gone.
template <class F>
std::function<void(bool)> Held(GameControl& control, F f) {
    return [target = Ref<GameControl>(control), f](bool down) {
        if (GameControl* c = target.get()) f(*c, down);
    };
}

void BuildKeyboardLayout(GameObject& canvas, CanvasSelect& select) {
    GameObject& pc = Stretched("PcCanvas", canvas);
    // The two lines of help are stacked from the bottom edge: the driving keys fill 25 to 75 and
    // these 80 to 130, so they do not overlap.
    Words("Keys", pc, {{0.5f, 0}, {0, 80}, {1700, 50}, {0.5f, 0}}, "openworld.tutorial.keys", {}, 28);
    Words("DriveKeys", pc, {{0.5f, 0}, {0, 25}, {1840, 50}, {0.5f, 0}}, "openworld.tutorial.drive", {}, 24);
    select.pcCanvas = pc;
}

void BuildTouchLayout(GameObject& canvas, CanvasSelect& select, GameControl& control, PlayerCamera& camera,
                      FightMoves* player) {
    // Holds two groups, on foot and driving, that reuse the same corners: Accelerate lies exactly
    // where Jump does. They must therefore not be shown together.
    GameObject& mobile = Stretched("MobileCanvas", canvas);
    // Behind the buttons: the right half of the screen turns the view.
    Image& look = ui::MakePanel("LookArea", mobile, {{1, 0}, {0, 0}, {960, 1080}, {1, 0}}, ui::kClear);
    look.gameObject().AddComponent<LookPad>().view = camera;

    GameObject& onFoot = Stretched("NormalControls", mobile);
    ui::TouchStick("Joystick", onFoot, {{0, 0}, {270, 270}, {340, 340}});
    Action("JumpButton", onFoot, {{1, 0}, {-60, 60}, {240, 240}, {1, 0}}, "openworld.touch.jump", On(control, [](GameControl& c) { c.Jumping(); }),
           ui::kYellow);
    // Where the punch button comes with the fighting; the first bump points the hand at it.
    GameObject& hand = ui::PointingHand("TutorialHand", onFoot, {{1, 0}, {-420, 200}, {200, 200}, {1, 0}},
                                      std::string(texts::TextOf("hand")));
    // The hand was made with the current wording as plain text; binding its label to the key lets
    // it follow a change of language. A hand without that child or label is left as it is.
    if (Transform* tap = hand.transform().Find("Tap"))
        if (Text* label = tap->gameObject().GetComponent<Text>()) texts::Localize(*label, "hand");
    Words("PunchHint", hand, {{0.5f, 1}, {0, 40}, {420, 60}, {0.5f, 0}}, "openworld.tutorial.punch", {}, 36);
    select.tutorialHand = hand;

    // The caller passes null when the player has no FightMoves; the layout is then built without
    // the punch and kick buttons.
    if (player) {
        Action("PunchButton", onFoot, {{1, 0}, {-330, 60}, {220, 220}, {1, 0}}, "openworld.touch.punch",
               On(*player, [](FightMoves& f) { f.Punch(); }), ui::kMagenta);
        Action("KickButton", onFoot, {{1, 0}, {-60, 330}, {220, 220}, {1, 0}}, "openworld.touch.kick",
               On(*player, [](FightMoves& f) { f.Kick(); }), ui::kMagenta);
    }

    // The driving group stays hidden until the player gets into a vehicle.
    GameObject& driving = Stretched("VehicleControls", mobile);
    // Pedals send a full value on the press and 0 on the release: forward goes to 1, the brake to
    // -1. Without the release call the last value would stay in force.
    Pedal("Accelerate", driving, {{1, 0}, {-60, 60}, {240, 240}, {1, 0}}, "openworld.touch.accelerate",
          Held(control, [](GameControl& c, bool down) { c.VehicleAccelForward(down ? 1.0f : 0.0f); }), ui::kGreenButton);
    Pedal("Brake", driving, {{1, 0}, {-330, 60}, {240, 240}, {1, 0}}, "openworld.touch.brake",
          Held(control, [](GameControl& c, bool down) { c.VehicleAccelBack(down ? -1.0f : 0.0f); }), ui::kMagenta);
    // Left is -1 and right is 1; letting go of either one sends 0.
    Pedal("SteerLeft", driving, {{0, 0}, {60, 60}, {240, 240}, {0, 0}}, "openworld.touch.left",
          Held(control, [](GameControl& c, bool down) { c.VehicleSteer(down ? -1.0f : 0.0f); }));
    Pedal("SteerRight", driving, {{0, 0}, {330, 60}, {240, 240}, {0, 0}}, "openworld.touch.right",
          Held(control, [](GameControl& c, bool down) { c.VehicleSteer(down ? 1.0f : 0.0f); }));
    Pedal("Nitro", driving, {{1, 0}, {-60, 330}, {240, 150}, {1, 0}}, "openworld.touch.nitro",
          Held(control, [](GameControl& c, bool down) { c.VehicleShift(down); }));
    Pedal("HandBrake", driving, {{1, 0}, {-330, 330}, {240, 150}, {1, 0}}, "openworld.touch.handbrake",
          Held(control, [](GameControl& c, bool down) { c.VehicleHandBrake(down); }));
    // Three buttons run down the middle of the right edge at a pitch of 150; each is 130 high,
    // which leaves gaps of 20.
    Action("GetOut", driving, {{1, 0.5f}, {-60, 40}, {240, 130}, {1, 0.5f}}, "openworld.touch.getOut",
           On(control, [](GameControl& c) { c.GetOutVehicle(); }));
    Action("CameraSwitch", driving, {{1, 0.5f}, {-60, -110}, {240, 130}, {1, 0.5f}}, "openworld.touch.camera",
           On(control, [](GameControl& c) { c.CameraSwitch(); }));
    Action("ResetCar", driving, {{1, 0.5f}, {-60, -260}, {240, 130}, {1, 0.5f}}, "openworld.hud.resetCar",
           On(control, [](GameControl& c) { c.ResetCar(); }));
    driving.SetActive(false);
    // The control is given both groups so that it can swap them when the player gets into or out
    // of a vehicle.
    control.vehicleControle = driving;
    control.normalControle = onFoot;
    select.mobileCanvas = mobile;
}

void BuildPauseAndLoading(GameObject& canvas, CanvasSelect& select) {
    GameObject* card = nullptr;
    GameObject& pause = Modal("PausePanel", canvas, {900, 700}, card);
    Words("Title", *card, {{0.5f, 1}, {0, -60}, {800, 100}, {0.5f, 1}}, "openworld.pause.title", {}, 72);
    MainAction("ResumeButton", *card, {{0.5f, 0.5f}, {0, 60}, {520, 120}}, "openworld.pause.resume", On(select, [](CanvasSelect& s) { s.Resume(); }));
    Action("RestartButton", *card, {{0.5f, 0.5f}, {-190, -110}, {340, 120}}, "openworld.pause.restart", On(select, [](CanvasSelect& s) { s.Restart(); }));
    Action("MenuButton", *card, {{0.5f, 0.5f}, {190, -110}, {340, 120}}, "openworld.pause.menu", On(select, [](CanvasSelect& s) { s.GotoMenu(); }));
    select.pausePanel = pause;

    // Created after the pause panel so that it covers it when Restart or Menu leads to loading. It
    // fills the canvas and has no card, as there is nothing to press.
    Image& loading = ui::MakePanel("LoadingPanel", canvas, {}, ui::kLoadingScreen);
    loading.GetComponent<RectTransform>()->Stretch();
    Words("Label", loading.gameObject(), {{0.5f, 0.5f}, {}, {800, 120}}, "openworld.loading", {}, 64);
    loading.gameObject().SetActive(false);
    select.loadingPanel = loading.gameObject();
}

void BuildTutorial(GameObject& canvas, CanvasSelect& select, bool touch) {
    GameObject* card = nullptr;
    GameObject& tutorial = Modal("TutorialPanelJoyStick", canvas, {1100, 460}, card);
    // The panel is the same for both layouts, whatever its name says; `touch` just picks the
    // wording, and it should match the layout CanvasSelect was given.
    Words("Text", *card, {{0.5f, 1}, {0, -40}, {1000, 220}, {0.5f, 1}},
          touch ? "openworld.tutorial.joystick" : "openworld.tutorial.keys");
    MainAction("OkButton", *card, {{0.5f, 0}, {0, 50}, {360, 120}, {0.5f, 0}}, "openworld.tutorial.ok",
               [panel = Ref<GameObject>(tutorial)] {
                   if (GameObject* p = panel.get()) p->SetActive(false);
               });
    select.tutorialPanelJoyStick = tutorial;
    // The checking component sits on the canvas, not on the panel, so it stays active while the
    // panel is hidden.
    canvas.AddComponent<CheckTutorial>().tutorial = tutorial;
}

// Needs the player, the player's health and three destinations in `parts`. The component lives on
// the canvas, so its buttons work whether or not the panel is open; the returned reference is
// owned by the canvas.
zero& BuildTeleport(GameObject& canvas, GameObject& hud, const OpenWorldHudParts& parts) {
    auto& panel = canvas.AddComponent<zero>();
    panel.player = parts.player->transform();
    panel.v1 = parts.teleports[0];
    panel.cMid = parts.teleports[1];
    panel.v2 = parts.teleports[2];
    panel.Ph = *parts.playerHealth;
    GameObject* card = nullptr;
    GameObject& modal = Modal("TeleportPanel", canvas, {1000, 760}, card);
    Words("Title", *card, {{0.5f, 1}, {0, -50}, {900, 90}, {0.5f, 1}}, "openworld.teleport.title", {}, 64);
    // Centres fall at -300, 0 and 300, with 20 units between buttons 280 wide. The index is used
    // for the name, the text key and the Teleport call, so all three follow the same numbering.
    for (int i = 0; i < 3; ++i)
        Action("Teleport" + std::to_string(i), *card, {{0.5f, 0.5f}, {static_cast<float>(i - 1) * 300.0f, 90}, {280, 120}},
               "openworld.teleport." + std::to_string(i), On(panel, [i](zero& z) { z.Teleport(i); }));
    Action("HealButton", *card, {{0.5f, 0.5f}, {-160, -70}, {300, 120}}, "openworld.hud.heal", On(panel, [](zero& z) { z.Health(); }),
           ui::kGreenButton);
    Action("StartButton", *card, {{0.5f, 0.5f}, {160, -70}, {300, 120}}, "openworld.teleport.restart", On(panel, [](zero& z) { z.Restart(); }));
    MainAction("CancelButton", *card, {{0.5f, 0}, {0, 40}, {360, 110}, {0.5f, 0}}, "openworld.teleport.cancel", On(panel, [](zero& z) { z.Cancle(); }));
    panel.teleportPanel = modal;
    // This button and the heal shortcut hang on the HUD, outside the panel, because they must be
    // reachable while it is hidden. Heal here and in the panel calls the same method.
    Action("TeleportButton", hud, {{1, 1}, {-400, -40}, {220, 110}, {1, 1}}, "openworld.hud.teleport", On(panel, [](zero& z) { z.ShowPanel(); }));
    Action("HealShortcut", hud, {{1, 1}, {-400, -170}, {220, 110}, {1, 1}}, "openworld.hud.heal", On(panel, [](zero& z) { z.Health(); }),
           ui::kGreenButton);
    return panel;
}

}  // namespace

// The control, camera, player and player's health in `parts` must be set, as they are used without
// a check.
OpenWorldHud BuildOpenWorldHud(const OpenWorldHudParts& parts) {
    GameObject& canvas = ui::MakeCanvas("OpenWorldCanvas", 0);
    canvas.AddComponent<TakeScreenshot>();
    auto& select = canvas.AddComponent<CanvasSelect>();
    select.touchLayout = parts.touchLayout;
    // The control's input mode is taken from the same flag as the layout, so the widgets on screen
    // and the input being read agree.
    parts.control->controlMode = parts.touchLayout ? ControlMode::touch : ControlMode::simple;

    // Layouts first, so the panels and the HUD draw over them.
    BuildKeyboardLayout(canvas, select);
    BuildTouchLayout(canvas, select, *parts.control, *parts.camera, parts.player->GetComponent<FightMoves>());
    // By a vehicle's door: the way in (a button to touch, a reminder of the F key).
    Button& getIn = MainAction("GetInVehicle", canvas, {{0.5f, 0}, {0, 300}, {360, 120}, {0.5f, 0}}, "openworld.touch.getIn",
                               On(*parts.control, [](GameControl& c) { c.GetInVehicle(); }));
    // Hidden until the control, which receives the object on the next line, has a vehicle to
    // offer.
    getIn.gameObject().SetActive(false);
    parts.control->getInVehicle = getIn.gameObject();
    GameObject& hud = Stretched("Hud", canvas);
    BuildHealthAndCoins(hud, *parts.playerHealth);
    BuildMiniMap(hud, *parts.player);
    // The top row is packed from the right: the map takes 40 to 380 from the edge, Teleport 400 to
    // 620 and Pause 640 to 860. Widening one means moving those to its left.
    Action("PauseButton", hud, {{1, 1}, {-640, -40}, {220, 110}, {1, 1}}, "openworld.hud.pause", On(select, [](CanvasSelect& s) { s.PauseGame(); }));
    // Starts with both counts at zero; the caller updates them through the LocalizedText returned
    // in `status`.
    Text& status = Words("HumansStatus", hud, {{0, 1}, {40, -230}, {400, 40}, {0, 1}}, "openworld.status.humans",
                         HumansStatusArgs(0, 0), 26, TextAnchor::MiddleLeft);
    status.raycastTarget = false;
    zero& teleport = BuildTeleport(canvas, hud, parts);
    BuildTutorial(canvas, select, parts.touchLayout);
    // Goes last so that pausing and loading cover the tutorial and teleport panels if one of those
    // is open.
    BuildPauseAndLoading(canvas, select);
    // The result holds plain pointers to components on the canvas, so they are valid only as long
    // as the canvas lives.
    OpenWorldHud out;
    out.canvas = &select;
    out.teleport = &teleport;
    out.status = status.GetComponent<startup::LocalizedText>();
    return out;
}

}  // namespace cabbie::openworld
