// The driving layer `Canvas_controls`: the HUD, the call and mission messages, the tutorials,
// the controls choice and the on-screen controls of every scheme.
#include <string>

#include "content/levelui/HidesWhileShown.h"
#include "content/levelui/LevelUiParts.h"
#include "content/levelui/LevelUiTexts.h"
#include "content/levelui/NarrowScreenLayout.h"
#include "content/texts/GameTexts.h"
#include "engine/core/Engine.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectTransform.h"
#include "game/level/ControlSchemeView.h"
#include "game/level/ControlsManager.h"
#include "game/level/GameManager.h"
#include "game/level/HUDFPS.h"
#include "game/level/KeysHelp.h"
#include "game/level/SteeringWheelControl.h"
#include "game/level/TutorialManager.h"
#include "game/startup/GameActions.h"
#include "game/startup/LocalizedNumber.h"
#include "game/startup/RightToLeftRow.h"
#include "game/ui/HoldButton.h"
#include "packages/joystick/Joystick.h"
#include "packages/vehicle/MobileButtons.h"
#include "packages/vehicle/VehicleCamera.h"

namespace cabbie::levelui {
namespace {

using ui::Place;

// Words returns a view, while the widget builders here are handed std::string, so each lookup is
// copied into an owned string.
std::string W(std::string_view key) { return std::string(Words(key)); }

// The anchor doubles as the pivot, so position is the inset between the same corner of parent and
// widget. The gas pedal, anchored at {1, 0} with {-60, 60} and 210 wide, covers 270 to 60 units
// from the right edge; the brake at -300 therefore ends 30 units to the left of it.
Place Corner(Vector2 anchor, Vector2 position, Vector2 size) { return {anchor, position, size, anchor}; }

void Hide(GameObject& g) { g.SetActive(false); }

// A label that shrinks until its text fits its box, down to the smallest readable size.
Text& ShrinkToFit(Text& label) {
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = label.fontSize;
    label.resizeTextMinSize = ui::text::kFitMin;
    return label;
}

// The messages shown for a few seconds while driving sit at the top, above the middle of the
// road, between the left column (coins, hit icons, seat belt) and the pause, view and reset
// buttons: 580 units is the gap at 16:10, so they cover nothing at 5:3 and 16:9 either. Long
// texts take two lines.
constexpr float kMessageWidth = 560.0f;

// A banner with a line or two, hidden.
GameObject& Banner(const std::string& name, GameObject& parent, const Place& place, std::string_view key,
                   Vector4 colour, Text** label = nullptr) {
    Image& panel = ui::PillPanel(name, parent, place, colour);
    Text& text = ShrinkToFit(ui::MakeLabel("Text", panel.gameObject(),
                                           {{0.5f, 0.5f}, {}, place.size - Vector2(40.0f, 8.0f)}, W(key), 36));
    if (label) *label = &text;
    Hide(panel.gameObject());
    return panel.gameObject();
}

// --- On-screen controls ---

// Holds its button of the touch scheme while a finger is on it.
ui::HoldButton& HoldFace(Image& face, MobileButtons& buttons, MobileButtons::Button which) {
    auto& hold = face.gameObject().AddComponent<ui::HoldButton>();
    hold.onHold.AddListener([buttons = Ref<MobileButtons>(buttons), which](bool held) {
        if (MobileButtons* b = buttons.get()) b->SetPressed(which, held);
    });
    return hold;
}

ui::HoldButton& Pedal(const std::string& name, GameObject& parent, const Place& place, std::string_view key,
                      Vector4 colour, MobileButtons& buttons, MobileButtons::Button which) {
    Image& face = ui::RoundPanel(name, parent, place, colour, 36.0f);
    Text& label = ui::MakeLabel("Label", face.gameObject(), {{0.5f, 0.5f}, {}, place.size - Vector2(16.0f)}, W(key),
                                static_cast<int>(std::min(60.0f, place.size.x * 0.24f)));
    label.raycastTarget = false;
    // One line that shrinks to fit: "BREMSE" or "ТОРМОЗ" must not break inside the word.
    label.wrap = false;
    ShrinkToFit(label);
    if (colour == ui::kYellowButton) label.color = ui::kDark;
    return HoldFace(face, buttons, which);
}

ui::HoldButton& SteerButton(const std::string& name, GameObject& parent, const Place& place, bool right,
                            MobileButtons& buttons) {
    Image& face = ui::RoundPanel(name, parent, place, ui::kButton, 36.0f);
    ui::MakePicture("Arrow", face.gameObject(), {{0.5f, 0.5f}, {}, place.size * 0.55f},
                    std::make_shared<Sprite>(Sprite{right ? "right" : "left", ui::ArrowPicture(right)}));
    return HoldFace(face, buttons, right ? MobileButtons::Button::Right : MobileButtons::Button::Left);
}

void DrivingControls(GameObject& canvas, GameManager& gm, LevelUi& out) {
    GameObject& group = ui::MakeStretched("Controls", canvas);
    MobileButtons& buttons = group.AddComponent<MobileButtons>();
    out.mobileButtons = buttons;
    gm.controls = group;

    GameObject& pedals = ui::MakeStretched("Pedals", group);
    Pedal("GasButton", pedals, Corner({1, 0}, {-60, 60}, {210, 280}), "controls.gas", ui::kYellowButton, buttons,
          MobileButtons::Button::Gas);
    Pedal("BrakeButton", pedals, Corner({1, 0}, {-300, 60}, {210, 200}), "controls.brake", ui::kButton, buttons,
          MobileButtons::Button::Brake);

    GameObject& steer = ui::MakeStretched("SteerButtons", group);
    SteerButton("LeftButton", steer, Corner({0, 0}, {60, 60}, {210, 210}), false, buttons);
    SteerButton("RightButton", steer, Corner({0, 0}, {300, 60}, {210, 210}), true, buttons);

    GameObject& wheelObject = ui::MakeWidget("SteeringWheel", group, Corner({0, 0}, {60, 50}, {400, 400}));
    out.wheel = wheelObject.AddComponent<SteeringWheelControl>();

    joystick::Joystick& stick = ui::TouchStick("Joystick", group, {{0, 0}, {270, 270}, {340, 340}});
    out.joystick = stick;

    auto& schemes = group.AddComponent<ControlSchemeView>();
    schemes.pedals = pedals;
    schemes.steerButtons = steer;
    schemes.wheel = wheelObject;
    schemes.joystick = stick.gameObject();
    out.schemes = schemes;
}

// The camera's drag area under everything else on the layer.
void CameraDragArea(GameObject& canvas, GameManager& gm) {
    Image& area = ui::MakeFullPanel("MobileDragArea", canvas, Vector4(0.0f));
    auto& drag = area.gameObject().AddComponent<DragArea>();
    drag.onDrag.AddListener([](Vector2 pixels) {
        // About half a turn across a 1080 px tall screen.
        if (auto* camera = FindObjectOfType<VehicleCamera>()) camera->Orbit(pixels.x / 300.0f, -pixels.y / 300.0f);
    });
    gm.mobileDrageButton = area.gameObject();
}

// --- HUD ---

void Hud(GameObject& canvas, GameManager& gm, HUDFPS& fps, const LevelUiOptions& options, LevelUi& out) {
    GameObject& hud = ui::MakeStretched("HUD", canvas);
    gm.gamePlayAllUi = hud;

    Image& crack = ui::MakeFullPanel("CrackEffect", hud, ui::kWhite);
    crack.sprite = std::make_shared<Sprite>(Sprite{"crack", ui::CrackPicture()});
    crack.raycastTarget = false;
    Hide(crack.gameObject());
    gm.crackEffect = crack.gameObject();

    // Top left: coins, hits left, seat belt, frame rate.
    Image& coins = ui::PillPanel("Coins", hud, Corner({0, 1}, {40, -40}, {330, 100}));
    Image& coin = ui::MakePanel("Icon", coins.gameObject(), Corner({0, 0.5f}, {18, 0}, {70, 70}), ui::kWhite);
    coin.sprite = std::make_shared<Sprite>(Sprite{"coin", ui::CoinIcon()});
    gm.payout().coinsText = ui::MakeLabel("CoinsText", coins.gameObject(), Corner({0, 0.5f}, {106, 0}, {200, 90}),
                                 "", 60, TextAnchor::MiddleLeft, ui::kGold);
    startup::ShowNumber(gm.payout().coinsText, 0);
    coins.gameObject().AddComponent<startup::RightToLeftRow>();
    GameObject& lives = ui::MakeWidget("Hits", hud, Corner({0, 1}, {48, -156}, {520, 44}));
    gm.lives.clear();
    for (int i = 0; i < GameManager::kHitsAllowed; ++i) {
        Image& icon =
            ui::RoundPanel("Hit" + std::to_string(i), lives,
                           Corner({0, 0.5f}, {static_cast<float>(i) * 52.0f, 0}, {42, 42}), ui::kYellow, 12.0f);
        icon.raycastTarget = false;
        ui::Shape("Window", icon.gameObject(), {{0.5f, 0.62f}, {}, {26, 12}}, ui::kDark, 4.0f);
        gm.lives.emplace_back(icon.gameObject());
    }
    // What the row counts, in the gap above the seat-belt button.
    Image& hitsBacking = ui::PillPanel("HitsCaption", hud, Corner({0, 1}, {40, -204}, {330, 36}));
    hitsBacking.raycastTarget = false;
    Text& hitsCaption = ui::MakeLabel("Label", hitsBacking.gameObject(), {{0.5f, 0.5f}, {}, {300, 34}}, "", 24);
    hitsCaption.raycastTarget = false;
    hitsCaption.wrap = false;
    ShrinkToFit(hitsCaption);
    texts::Localize(hitsCaption, "hud.hitsLeft");
    Button& belt = ui::RoundButton("SeatBeltButton", hud, Corner({0, 1}, {40, -248}, {330, 100}), W("hud.seatBelt"), {},
                                   ui::kMagenta);
    Ref<GameManager> level(gm);
    belt.onClick.AddListener([level] {
        if (GameManager* g = level.get()) g->SeatBeltManager();
    });
    gm.seatBeltBtn = belt.gameObject();
    fps._fpsText = ui::MakeLabel("FpsText", hud, Corner({0, 1}, {44, -362}, {300, 40}), W("hud.fps"), 28,
                                 TextAnchor::MiddleLeft, ui::kGrey);
    // The first level's key hint, down the left column: above the call panel and clear of
    // the middle of the screen. The keyboard scheme has no corner controls to meet.
    KeysForKeyboardScheme("KeyHint", hud, Corner({0, 1}, {40, -408}, {460, 6 * 48 + 24}), 1, 48.0f, 30, true)
        .firstLevelHint = true;

    // Top centre: the countdown of timed levels, then the banners.
    Image& timer = ui::PillPanel("Timer", hud, Corner({0.5f, 1}, {0, -40}, {250, 110}));
    timer.gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
    // A stopwatch face: a white ring and one yellow hand.
    Image& clock = ui::Shape("Clock", timer.gameObject(), Corner({0, 0.5f}, {24, 0}, {62, 62}), ui::kWhite, 31.0f);
    ui::Shape("Face", clock.gameObject(), {{0.5f, 0.5f}, {}, {46, 46}}, ui::kDark, 23.0f);
    ui::Shape("Hand", clock.gameObject(), {{0.5f, 0.5f}, {0, 8}, {8, 22}}, ui::kYellow, 4.0f);
    ui::Shape("Crown", clock.gameObject(), {{0.5f, 1.0f}, {0, 4}, {16, 10}}, ui::kWhite, 3.0f);
    gm.levelTimer().timerText = ui::MakeLabel("TimerText", timer.gameObject(), Corner({1, 0.5f}, {-26, 0}, {150, 96}), W("hud.timer"),
                                 66, TextAnchor::MiddleRight);
    Hide(timer.gameObject());
    gm.levelTimer().timerObject = timer.gameObject();
    // Under the passenger and rival messages.
    const Place banner{{0.5f, 1}, {0, -268}, {kMessageWidth, 100}, {0.5f, 1}};
    gm.wrongParkingSign = Banner("WrongParkingSign", hud, banner, "message.wrongParking", ui::kMagenta);
    gm.wrongParkingSign2 = Banner("WrongParkingSign2", hud, banner, "message.wrongParking", ui::kMagenta);
    Text* warning = nullptr;
    gm.warningMessageObject = Banner("WarningMessage", hud, banner, "message.warning", ui::kWarning, &warning);
    gm.warningMessage = *warning;

    // Top right: the minimap, with the pause, camera and reset buttons beside it.
    BuildMiniMap(gm, hud, options, out);
    Ref<GameObject> pausePanel = out.pausePanel;
    Button& pause =
        ui::RoundButton("PauseButton", hud, Corner({1, 1}, {-450, -40}, {124, 124}), "", [level, pausePanel] {
            if (GameObject* p = pausePanel.get()) p->SetActive(true);
            if (GameManager* g = level.get()) g->Pause();
        });
    for (float x : {-14.0f, 14.0f})
        ui::Shape("Bar", pause.gameObject(), {{0.5f, 0.5f}, {x, 0}, {16, 52}}, ui::kWhite, 5.0f);
    pause.gameObject().AddComponent<KeyShortcut>().action = actions::kPause;
    gm.pauseBtn = pause.gameObject();
    // The view button finds the driving camera when pressed: the taxi and its camera are
    // spawned after the screens are built.
    gm.cameraBtn = ui::RoundButton("CameraButton", hud, Corner({1, 1}, {-450, -184}, {124, 124}), W("hud.camera"), [] {
                       if (auto* camera = FindObjectOfType<VehicleCamera>()) camera->ChangeCamera();
                   }).gameObject();
    gm.cameraBtn->AddComponent<KeyShortcut>().action = actions::kCameraView;
    gm.ResetButton =
        ui::RoundButton("ResetButton", hud, Corner({1, 1}, {-450, -328}, {124, 124}), W("hud.reset"), [level] {
            if (GameManager* g = level.get()) g->ResetPlayerCar();
        }).gameObject();
}

// --- Call and mission messages ---

void CallPanel(GameObject& canvas, GameManager& gm) {
    Image& panel = ui::RoundPanel("CallPanel", canvas, {{0.5f, 0}, {0, 40}, {800, 300}, {0.5f, 0}});
    GameObject& g = panel.gameObject();
    // The caller: a magenta disc with a handset in it.
    Image& caller = ui::Shape("Caller", g, Corner({0, 1}, {30, -24}, {90, 90}), ui::kMagenta, 45.0f);
    ui::MakePicture("Handset", caller.gameObject(), {{0.5f, 0.5f}, {}, {62, 62}},
                    std::make_shared<Sprite>(Sprite{"phone", ui::PhonePicture()}));
    ui::MakeLabel("Title", g, Corner({0, 1}, {140, -24}, {600, 90}), W("call.title"), 52, TextAnchor::MiddleLeft,
                  ui::kYellow);
    gm.levelStartMessage.clear();
    for (int i = 0; i < kStartMessages; ++i) {
        Text& line = ui::MakeLabel("StartMessage" + std::to_string(i), g, Corner({0.5f, 1}, {0, -118}, {740, 52}),
                                   std::string(StartMessage(i)), 38);
        Hide(line.gameObject());
        gm.levelStartMessage.emplace_back(line.gameObject());
    }
    Ref<GameManager> level(gm);
    Button& accept =
        ui::MainButton("AcceptButton", g, Corner({1, 0}, {-30, 24}, {340, 104}), W("call.accept"), [level] {
            // One button for both kinds of mission: each manager acts only on its own levels.
            if (GameManager* l = level.get()) l->CityLevelsManager();
            if (GameManager* l = level.get()) l->JobAssigningLevelsManager();
        });
    ui::RoundButton("DeclineButton", g, Corner({0, 0}, {30, 24}, {340, 104}), W("call.decline"), [level] {
        if (GameManager* l = level.get()) l->CallStatus(true);
    });
    gm.handAnimator =
        ui::PointingHand("Hand", accept.gameObject(), {{1.0f, 1.0f}, {-10.0f, 0.0f}, {100.0f, 100.0f}}, W("hand"));
    Hide(g);
    gm.startMessageAndCallPanel = g;
}

void MessagePanels(GameObject& canvas, GameManager& gm) {
    // Below the countdown.
    const Place place{{0.5f, 1}, {0, -160}, {kMessageWidth, 100}, {0.5f, 1}};
    Image& mid = ui::PillPanel("MessagePanel", canvas, place);
    auto line = [&place](GameObject& parent, const std::string& name, std::string_view text, Vector4 colour) -> GameObject& {
        Text& t = ShrinkToFit(ui::MakeLabel(name, parent, {{0.5f, 0.5f}, {}, place.size - Vector2(40.0f, 8.0f)},
                                            std::string(text), 36, TextAnchor::MiddleCenter, colour));
        t.gameObject().SetActive(false);
        return t.gameObject();
    };
    gm.nextPickPointMessage = line(mid.gameObject(), "NextPassenger", Words("message.nextPassenger"), ui::kWhite);
    gm.levelCompleteMessage.clear();
    for (int i = 0; i < kCompletionMessages; ++i)
        gm.levelCompleteMessage.emplace_back(
            line(mid.gameObject(), "CompleteMessage" + std::to_string(i), CompletionMessage(i), ui::kYellow));
    Hide(mid.gameObject());
    gm.MidAndCompleteMessagePanel = mid.gameObject();

    Image& rival = ui::PillPanel("AiMessagePanel", canvas, place, ui::kRival);
    gm.aiFirstMessage = line(rival.gameObject(), "RivalFirst", Words("message.rival.first"), ui::kWhite);
    gm.aiSecondMessage = line(rival.gameObject(), "RivalSecond", Words("message.rival.second"), ui::kWhite);
    Hide(rival.gameObject());
    gm.AiMessagePanel = rival.gameObject();
}

// --- Tutorials and the controls choice ---

GameObject& TutorialPanel(const std::string& name, GameObject& canvas, std::string_view key, TutorialManager& tutorials) {
    GameObject* card = nullptr;
    // Low enough to clear the pause, view and reset column, high and narrow enough to clear the
    // corner controls.
    GameObject& panel = ui::ModalPanel(name, canvas, {880, 270}, &card);
    card->GetComponent<RectTransform>()->anchoredPosition = {0.0f, -120.0f};
    ui::MakeLabel("Text", *card, {{0.5f, 0.5f}, {0, 45}, {800, 140}}, W(key), 40);
    Ref<TutorialManager> manager(tutorials);
    Ref<GameObject> self(panel);
    ui::MainButton("OkButton", *card, {{0.5f, 0.5f}, {0, -75}, {300, 96}}, W("tutorial.ok"), [manager, self] {
        if (GameObject* p = self.get()) p->SetActive(false);
        if (TutorialManager* t = manager.get()) t->Ok();
    });
    return panel;
}

void ControlsChoice(GameObject& canvas, GameManager& gm, ControlsManager& controls) {
    GameObject* card = nullptr;
    GameObject& panel = ui::ModalPanel("ControlsPanel", canvas, {1280, 800}, &card);
    // Above the corner controls; the HUD steps aside while the choice is open, so no button
    // the player needs lies under it.
    card->GetComponent<RectTransform>()->anchoredPosition = {0.0f, 60.0f};
    panel.AddComponent<HidesWhileShown>().others = {gm.gamePlayAllUi};
    gm.startChoicePanel = panel;
    ui::MakeLabel("Title", *card, {{0.5f, 0.5f}, {0, 310}, {1180, 90}}, W("controls.title"), 60, TextAnchor::MiddleCenter,
                  ui::kYellow);
    ControlsRow(*card, 160.0f, controls, controls.buttonsInStart, controls.keyBoardInStart);
    // What each key does, while the keys are the choice.
    KeysForKeyboardScheme("Keys", *card, {{0.5f, 0.5f}, {0, -70}, {1160, 222}}, 2, 66.0f, 36, false);
    Ref<GameObject> self(panel);
    ui::MainButton("DoneButton", *card, {{0.5f, 0.5f}, {0, -300}, {380, 120}}, W("controls.done"), [self] {
        if (GameObject* p = self.get()) p->SetActive(false);
    });
    controls.controlsPanel = panel;
}

}  // namespace

void ControlsRow(GameObject& parent, float y, ControlsManager& controls, std::array<Ref<Image>, 5>& faces,
                 Ref<Button>& keyboard) {
    if (!controls.highlighter)
        controls.highlighter = std::make_shared<Sprite>(Sprite{"highlighter", ui::FlatPicture(ui::kYellowButton)});
    if (!controls.normal) controls.normal = std::make_shared<Sprite>(Sprite{"normal", ui::FlatPicture(ui::kButton)});
    GameObject& row = ui::MakeWidget("ControlsRow", parent, {{0.5f, 0.5f}, {0, y}, {1100, 130}});
    Ref<ControlsManager> manager(controls);
    auto* facesAt = &faces;
    const std::vector<Button*> schemes = ui::MakeButtonRow(
        row, "Scheme", static_cast<int>(faces.size()), {200, 120}, 220.0f,
        [](int i) { return W("controls." + std::to_string(i)); },
        [manager, facesAt](int i) -> std::function<void()> {
            return [manager, i, facesAt] {
                ControlsManager* c = manager.get();
                if (!c) return;
                c->SelectControls(i);
                for (std::size_t k = 0; k < facesAt->size(); ++k)
                    if (Image* f = (*facesAt)[k].get())
                        f->sprite = static_cast<int>(k) == i ? c->highlighter : c->normal;
            };
        },
        ui::kWhite);
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        Image* face = schemes[i]->gameObject().GetComponent<Image>();
        face->sprite = i == 0 ? controls.highlighter : controls.normal;
        faces[i] = *face;
    }
    static_assert(ControlsManager::kKeyboard < std::tuple_size_v<std::array<Ref<Image>, 5>>);
    keyboard = *schemes[ControlsManager::kKeyboard];
}

// On screens squarer than 16:9 the canvas is narrower (1440 units at 4:3): the corner controls
// shrink towards their corners and the call panel narrows to fit between them, all below the
// middle of the screen; the reset button moves under the minimap, out of the middle.
void NarrowPlacements(GameObject& canvas) {
    // Registers a second placement for widgets that already exist, so this has to run after the
    // whole layer is built.
    auto& layout = canvas.AddComponent<NarrowScreenLayout>();
    // A path that finds nothing is skipped without a message, so a widget renamed in its builder
    // quietly keeps its wide placement.
    auto add = [&](const char* path, const Place& narrow) {
        if (Transform* t = canvas.transform().Find(path))
            if (auto* rect = t->gameObject().GetComponent<RectTransform>()) layout.Add(*rect, narrow);
    };
    // Checked at 1440 units: the left controls end at 380 at the latest, the brake starts at 1440
    // - 380 = 1060, and the 640 wide call panel covers 400 to 1040. That leaves 20 units on each
    // side, so widening one of them causes an overlap.
    add("Controls/Pedals/GasButton", Corner({1, 0}, {-40, 40}, {160, 230}));
    add("Controls/Pedals/BrakeButton", Corner({1, 0}, {-220, 40}, {160, 170}));
    add("Controls/SteerButtons/LeftButton", Corner({0, 0}, {40, 40}, {160, 160}));
    add("Controls/SteerButtons/RightButton", Corner({0, 0}, {220, 40}, {160, 160}));
    add("Controls/SteeringWheel", Corner({0, 0}, {40, 40}, {330, 330}));
    add("Controls/Joystick", {{0, 0}, {210, 210}, {300, 300}});
    add("Controls/Joystick/Handle", {{0.5f, 0.5f}, {}, {130, 130}});
    // The minimap ends 40 + 384 = 424 units below the top edge, so 444 puts the button 20 units
    // beneath it.
    add("HUD/ResetButton", Corner({1, 1}, {-40, -444}, {124, 124}));
    add("CallPanel", {{0.5f, 0}, {0, 40}, {640, 300}, {0.5f, 0}});
    add("CallPanel/Title", Corner({0, 1}, {140, -24}, {470, 90}));
    // The lines shrink to 600 to fit the 640 panel. The temporary path string lives until the call
    // ends, and add doesn't keep the pointer.
    for (int i = 0; i < kStartMessages; ++i)
        add(("CallPanel/StartMessage" + std::to_string(i)).c_str(), Corner({0.5f, 1}, {0, -118}, {600, 52}));
    // Two 280 wide buttons with margins of 24 leave 640 - 608 = 32 units between them.
    add("CallPanel/AcceptButton", Corner({1, 0}, {-24, 24}, {280, 104}));
    add("CallPanel/DeclineButton", Corner({0, 0}, {24, 24}, {280, 104}));
}

void BuildDrivingLayer(GameManager& gm, GameObject& canvas, const LevelUiOptions& options, LevelUi& out) {
    CameraDragArea(canvas, gm);
    DrivingControls(canvas, gm, out);
    Hud(canvas, gm, *out.fps, options, out);
    CallPanel(canvas, gm);
    MessagePanels(canvas, gm);
    if (TutorialManager* t = out.tutorials.get()) {
        GameObject& map = TutorialPanel("MapTutorialPanel", canvas, "tutorial.map", *t);
        // Under the minimap it speaks of, below the button column beside it.
        if (Transform* card = map.transform().Find("Card")) {
            auto* rect = card->gameObject().GetComponent<RectTransform>();
            rect->anchorMin = rect->anchorMax = rect->pivot = {1.0f, 1.0f};
            rect->anchoredPosition = {-40.0f, -466.0f};
        }
        t->tutorialPanelForMap = map;
        t->tutorialPanelForTimer = TutorialPanel("TimerTutorialPanel", canvas, "tutorial.timer", *t);
    }
    if (ControlsManager* c = out.controls.get()) ControlsChoice(canvas, gm, *c);
    NarrowPlacements(canvas);
}

}  // namespace cabbie::levelui
