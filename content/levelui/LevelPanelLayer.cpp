// The panel layer `CanvasUI`: every panel that stops the drive (pause, revive, results,
// offers, rank-up, box screen, loading).
#include <iterator>
#include <string>

#include "content/levelui/LevelUiParts.h"
#include "content/levelui/LevelUiTexts.h"
#include "content/texts/GameTexts.h"
#include "engine/ui/RectTransform.h"
#include "game/level/ControlsManager.h"
#include "game/level/GameManager.h"
#include "game/level/RewardAdController.h"
#include "game/rewards/MysteryBoxManager.h"

namespace cabbie::levelui {
namespace {

using ui::Place;

// Builds the level's modal cards and full-screen panels in code and stores references to their
// parts in the level controller, the box manager and the reward controller, which work with them
// later. BuildPanelLayer runs the builders in a fixed order, since some look up what earlier ones
// stored and later panels lie over earlier ones. A tap travels from a button's callback through a
// Ref that is tested first, then into a method of the controller or manager. Small helpers supply
// the wording, the centred placement and the common card look.
std::string W(std::string_view key) { return std::string(Words(key)); }

// Anchors at the parent's centre, so positions are offsets from the middle with y pointing up: on
// a card 920 high, y = 375 is 85 below the top edge.
Place At(Vector2 position, Vector2 size) { return {{0.5f, 0.5f}, position, size}; }

// The level's cards are the translucent panel colour, so the road reads through them.
constexpr ui::DialogLook kLook{ui::kPanel, 64, 40, 40.0f};

Text& Title(GameObject& card, std::string_view key, float y, int size = kLook.titleSize, Vector4 colour = ui::kYellow) {
    return ui::CardTitle(card, W(key), y, size, colour);
}

Text& Body(GameObject& card, std::string_view key, float y) {
    return ui::CardBody(card, W(key), y, kLook.bodySize, kLook.inset);
}

// A card with a title, a line and two answers: the main one at the right, the other at the left.
GameObject& Question(const std::string& name, GameObject& canvas, float width, std::string_view key,
                     ui::DialogButton yes, ui::DialogButton no, const ui::DialogLook& look = kLook) {
    // Only the sizes in the callers' places survive; the positions are set here from the card
    // width. At width 1000 the centres are at 200 and -200, so buttons 380 and 340 wide span 10 to
    // 390 and -370 to -30 and do not touch. A wider button needs a wider card.
    yes.place = At({width * 0.2f, -110.0f}, yes.place.size);
    no.place = At({-width * 0.2f, -110.0f}, no.place.size);
    no.main = false;
    // The key is a prefix: "failed" reads the texts "failed.title" and "failed.body", so both must
    // exist for each question.
    return ui::MakeDialog(name, canvas, {width, 560.0f}, W(std::string(key) + ".title"), W(std::string(key) + ".body"),
                          {std::move(yes), std::move(no)}, look)
        .panel;
}

// One ring of the game-over flow; its buttons hold a reference to the level controller only
// while it lives.
struct Wiring {
    Ref<GameManager> level;
    template <class F>
    std::function<void()> Call(F f) const {
        // The callback takes its own copies of the Ref and of f, not a pointer to this Wiring, so
        // it stays valid after the Wiring is gone. The Ref is tested at the time of the tap, and a
        // missing controller makes the tap do nothing.
        return [level = level, f] {
            if (GameManager* gm = level.get()) f(*gm);
        };
    }
};

// The controls row depends on out.controls having been filled in before this runs; without it the
// card is built with the heading but no row of choices.
void PausePanel(GameObject& canvas, const Wiring& w, GameManager& gm, LevelUi& out) {
    GameObject* card = nullptr;
    GameObject& panel = ui::ModalPanel("PausePanel", canvas, {1180.0f, 920.0f}, &card);
    Title(*card, "pause.title", 375.0f, ui::text::kPanelTitle);
    Ref<GameObject> self(panel);
    // Wraps an action so that the panel is switched off before the action runs. w is captured by
    // reference but used only while the button is being made: w.Call(f) is evaluated then and its
    // result stored in the callback. The inner lambda must not refer to w itself, which does not
    // outlive the building of the layer.
    auto hideThen = [self, &w](auto f) {
        return [self, call = w.Call(f)] {
            if (GameObject* p = self.get()) p->SetActive(false);
            call();
        };
    };
    // Resume is the one button here that hides the panel itself; Restart and Menu go straight to
    // the controller.
    ui::MainButton("ResumeButton", *card, At({0.0f, 250.0f}, {520.0f, 120.0f}), W("pause.resume"),
                   hideThen([](GameManager& g) { g.Resume(); }));
    ui::RoundButton("RestartButton", *card, At({-190.0f, 105.0f}, {340.0f, 110.0f}), W("pause.restart"),
                    w.Call([](GameManager& g) { g.Restart(); }));
    ui::RoundButton("MenuButton", *card, At({190.0f, 105.0f}, {340.0f, 110.0f}), W("pause.menu"),
                    w.Call([](GameManager& g) { g.Menu(); }));
    ui::MakeLabel("ControlsTitle", *card, At({0.0f, -10.0f}, {900.0f, 60.0f}), W("pause.controls"), 40,
                  TextAnchor::MiddleCenter, ui::kGrey);
    if (ControlsManager* controls = out.controls.get())
        ControlsRow(*card, -115.0f, *controls, controls->controlButtons, controls->Keyboard);
    // The keys of the keyboard scheme, while it is the one chosen.
    KeysForKeyboardScheme("Keys", *card, At({0.0f, -306.0f}, {1080.0f, 222.0f}), 2, 66.0f, 34, false);
    out.pausePanel = panel;
    (void)gm;
}

// The three answers only call the controller; none of them closes the panel here. The panel and
// the short-of-cash note are handed to resultPanels so that they can be switched from outside.
void RevivalPanel(GameObject& canvas, const Wiring& w, GameManager& gm) {
    GameObject* card = nullptr;
    GameObject& panel = ui::ModalPanel("RevivalPanel", canvas, {1100.0f, 640.0f}, &card);
    Title(*card, "revive.title", 230.0f);
    Body(*card, "revive.body", 140.0f);
    ui::MainButton("ReviveCoinsButton", *card, At({-250.0f, 10.0f}, {460.0f, 120.0f}), W("revive.coins"),
                   w.Call([](GameManager& g) { g.ReviveWithCash(); }));
    ui::RoundButton("ReviveVideoButton", *card, At({250.0f, 10.0f}, {460.0f, 120.0f}), W("revive.video"),
                    w.Call([](GameManager& g) { g.ReviveWithAd(); }), ui::kMagenta);
    ui::RoundButton("NoThanksButton", *card, At({0.0f, -150.0f}, {360.0f, 100.0f}), W("revive.decline"),
                    w.Call([](GameManager& g) { g.NotRevived(); }));
    Image& note = ui::RoundPanel("NotEnoughCash", *card, At({0.0f, -250.0f}, {760.0f, 80.0f}), ui::kMagenta, 20.0f);
    ui::MakeLabel("Label", note.gameObject(), At({}, {720.0f, 70.0f}), W("revive.notEnough"), 36);
    // Starts hidden, as the note belongs on screen only after a coin revive has been turned down.
    note.gameObject().SetActive(false);
    gm.resultPanels().revivalPanel = panel;
    gm.resultPanels().notEnoughCash = note.gameObject();
}

// Takes no Wiring because its button needs nothing from the controller: it switches off this panel
// alone and leaves whatever lies beneath as it was.
void VideoNotAvailable(GameObject& canvas, GameManager& gm) {
    GameObject* card = nullptr;
    GameObject& panel = ui::ModalPanel("VideoNotAvailablePanel", canvas, {900.0f, 400.0f}, &card);
    Body(*card, "video.none", 70.0f);
    Ref<GameObject> self(panel);
    ui::MainButton("OkButton", *card, At({0.0f, -90.0f}, {300.0f, 110.0f}), W("video.ok"), [self] {
        if (GameObject* p = self.get()) p->SetActive(false);
    });
    gm.resultPanels().videoNotAvailablePanel = panel;
}

// The rewards of videos: the revive's note over the driving controls, and the double-up's
// confirmation, whose button collects the coins.
void VideoRewards(GameObject& canvas, GameManager& gm) {
    // The component is added to the controller's own game object, so the two share that object's
    // lifetime. It reads revivalPanel and levelCompletePanel from resultPanels, which is why
    // RevivalPanel and LevelComplete have to run first.
    auto& rewards = gm.gameObject().AddComponent<RewardAdController>();
    rewards.revivePanel = gm.resultPanels().revivalPanel;
    // The note hangs under the driving canvas, not this layer's canvas, so it shows together with
    // the controls. With no driving canvas set, the note is left out and rewardGrantedEffect stays
    // unset.
    if (GameObject* driving = gm.Canvas_controls.get()) {
        Image& note = ui::PillPanel("RewardGrantedEffect", *driving, At({0.0f, 300.0f}, {1100.0f, 110.0f}), ui::kGreenButton);
        ui::MakeLabel("Label", note.gameObject(), At({}, {1040.0f, 90.0f}), W("reward.revived"), 44);
        note.gameObject().SetActive(false);
        rewards.rewardGrantedEffect = note.gameObject();
    }
    if (GameObject* complete = gm.resultPanels().levelCompletePanel.get())
        if (Transform* button = complete->transform().Find("Card/DoubleUpButton"))
            rewards.doubleCoinsButton = button->gameObject();
    GameObject* card = nullptr;
    GameObject& panel = ui::ModalPanel("RewardGrantedPanelGamePlay", canvas, {1000.0f, 520.0f}, &card);
    Title(*card, "reward.doubleTitle", 170.0f);
    Body(*card, "reward.doubleBody", 40.0f);
    ui::MainButton("CollectButton", *card, At({0.0f, -150.0f}, {380.0f, 120.0f}), W("reward.collect"),
                   [self = Ref<RewardAdController>(rewards)] {
                       if (RewardAdController* r = self.get()) r->RewardGrantedGamePlay();
                   });
    rewards.rewardGrantedPanelGamePlay = panel;
}

void LevelComplete(GameObject& canvas, const Wiring& w, GameManager& gm) {
    GameObject* card = nullptr;
    GameObject& panel = ui::ModalPanel("LevelCompletePanel", canvas, {1240.0f, 880.0f}, &card);
    Title(*card, "complete.title", 360.0f, ui::text::kPanelTitle);
    // One row of the payout table. field points at the Ref<Text> inside the controller's payout,
    // so the loop can store the new label straight into it and can also tell rows apart by that
    // address.
    struct Line {
        const char* name;
        const char* key;
        Ref<Text>* field;
        Vector4 colour;
    };
    const Line lines[] = {{"Reward", "complete.reward", &gm.payout().rewardCashText, ui::kWhite},
                          {"TimeBonus", "complete.time", &gm.payout().timebonusText, ui::kWhite},
                          {"MoodBonus", "complete.mood", &gm.payout().moodBonusText, ui::kWhite},
                          {"Penalty", "complete.penalty", &gm.payout().penalityText, ui::kMagenta},
                          {"Total", "complete.total", &gm.payout().totalCashText, ui::kYellow}};
    float y = 250.0f;
    for (const Line& line : lines) {
        GameObject& row = ui::MakeWidget(line.name, *card, At({0.0f, y}, {760.0f, 72.0f}));
        ui::MakeLabel("Caption", row, {{0.0f, 0.5f}, {0.0f, 0.0f}, {460.0f, 72.0f}, {0.0f, 0.5f}}, W(line.key), 44,
                      TextAnchor::MiddleLeft, line.colour);
        *line.field = ui::MakeLabel("Value", row, {{1.0f, 0.5f}, {-56.0f, 0.0f}, {240.0f, 72.0f}, {1.0f, 0.5f}}, "0", 48,
                                    TextAnchor::MiddleRight, line.colour);
        Image& coin = ui::MakePanel("Coin", row, {{1.0f, 0.5f}, {0.0f, 0.0f}, {46.0f, 46.0f}, {1.0f, 0.5f}}, ui::kWhite);
        coin.sprite = std::make_shared<Sprite>(Sprite{"coin", ui::CoinIcon()});
        // The step after the penalty is 16 larger, to set the total apart from the items above it.
        // The rows land at y = 250, 170, 90, 10 and then 10 - 96 = -86.
        y -= (line.field == &gm.payout().penalityText) ? 96.0f : 80.0f;
    }
    // The counted total flies in beside the total line once the payout is done.
    gm.payout().totalCoinsEffect =
        ui::MakeLabel("TotalCoinsEffect", *card, At({470.0f, 250.0f - 4 * 80.0f - 16.0f}, {220.0f, 72.0f}), "0", 56,
                      TextAnchor::MiddleCenter, ui::kGold);
    // Hidden from the start, so the zero it is created with does not show beside the total.
    gm.payout().totalCoinsEffect->gameObject().SetActive(false);
    Button& next = ui::MainButton("NextButton", *card, At({380.0f, -230.0f}, {360.0f, 120.0f}), W("complete.next"),
                                  w.Call([](GameManager& g) { g.NextLevelManager(); }));
    ui::RoundButton("RestartButton", *card, At({0.0f, -230.0f}, {320.0f, 110.0f}), W("complete.restart"),
                    w.Call([](GameManager& g) { g.Restart(); }));
    ui::RoundButton("MenuButton", *card, At({-370.0f, -230.0f}, {320.0f, 110.0f}), W("complete.menu"),
                    w.Call([](GameManager& g) { g.Menu(); }));
    ui::RoundButton("DoubleUpButton", *card, At({0.0f, -360.0f}, {620.0f, 110.0f}), W("complete.double"),
                    w.Call([](GameManager& g) { g.DoubleUpCoins(); }), ui::kMagenta);
    // The hand is a child of the Next button, anchored at its bottom right corner, so it moves and
    // hides with the button.
    gm.resultPanels().handAnimatorOnNext =
        ui::PointingHand("HandOnNext", next.gameObject(), {{1.0f, 0.0f}, {0.0f, 0.0f}, {110.0f, 110.0f}}, W("hand"));
    gm.resultPanels().levelCompletePanel = panel;
}

void LevelFailed(GameObject& canvas, const Wiring& w, GameManager& gm) {
    // kLook is a shared constant, so the failure card changes a copy: a larger title in magenta,
    // with the rest kept the same as on the other cards.
    ui::DialogLook failed = kLook;
    failed.titleSize = 72;
    failed.titleColour = ui::kMagenta;
    gm.resultPanels().levelFailedPanel = Question(
        "LevelFailedPanel", canvas, 1000.0f, "failed",
        {"RestartButton", W("failed.restart"), w.Call([](GameManager& g) { g.Restart(); }), At({}, {380.0f, 120.0f})},
        {"MenuButton", W("failed.menu"), w.Call([](GameManager& g) { g.Menu(); }), At({}, {340.0f, 110.0f})}, failed);
}

// Both answers go to the controller, and the card keeps the default look. The empty positions
// passed to At are placeholders that Question replaces; just the sizes count.
void SecondCarOffer(GameObject& canvas, const Wiring& w, GameManager& gm) {
    gm.resultPanels().newCarUnlockPanel = Question("NewCarUnlockPanel", canvas, 1000.0f, "secondCar",
                                    {"YesButton", W("secondCar.yes"),
                                     w.Call([](GameManager& g) { g.YesUnlockSecondCar(1); }), At({}, {360.0f, 120.0f})},
                                    {"NoButton", W("secondCar.no"),
                                     w.Call([](GameManager& g) { g.NoUnlockSecondCar(); }), At({}, {340.0f, 110.0f})});
}

void LicenceOffer(GameObject& canvas, const Wiring& w, GameManager& gm) {
    // The menu carries on with the licence card; "Later" leaves the result panel beneath.
    ui::DialogButton later{"LaterButton", W("licence.no"), {}, At({}, {340.0f, 110.0f})};
    // This button has an empty callback, so closing the dialog is all it does. Without the flag a
    // tap on it would have no effect.
    later.closes = true;
    gm.resultPanels().drivingTestPassedPanel = Question(
        "DrivingTestPassedPanel", canvas, 1100.0f, "licence",
        {"LicenceButton", W("licence.yes"), w.Call([](GameManager& g) { g.Menu(); }), At({}, {420.0f, 120.0f})},
        std::move(later));
}

void Loading(GameObject& canvas, GameManager& gm) {
    // Alpha is raised to 1 so that the half-built level does not show through, unlike the
    // translucent cards.
    Image& panel = ui::MakeFullPanel("LoadingPanel", canvas, ui::WithAlpha(ui::kPanel, 1.0f));
    GameObject& g = panel.gameObject();
    ui::MakeLabel("Title", g, At({0.0f, 120.0f}, {1200.0f, 140.0f}), W("loading.title"), 110, TextAnchor::MiddleCenter,
                  ui::kYellow);
    constexpr float kBarWidth = 900.0f;
    Image& bar = ui::RoundPanel("Bar", g, At({0.0f, -20.0f}, {kBarWidth, 26.0f}), ui::kButton, 13.0f);
    // The fill starts with no width and is pinned by its left edge to the left end of the bar, so
    // widening it makes it grow to the right only.
    Image& fill = ui::RoundPanel("Stripe", bar.gameObject(), {{0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 26.0f}, {0.0f, 0.5f}},
                                 ui::kMagenta, 13.0f);
    gm.loadingBar = *fill.gameObject().GetComponent<RectTransform>();
    // The full width goes along with the fill's transform, so progress can be turned into units:
    // half way is 450 of 900. Both come from kBarWidth and so cannot drift apart.
    gm.loadingBarWidth = kBarWidth;
    // The number and its sign in one label, ordered as each language writes them.
    Text& counter = ui::MakeLabel("LoadingText", g, At({0.0f, -110.0f}, {400.0f, 90.0f}), "", 64);
    // The number is passed as an argument of the text, starting at 0, so the label reads properly
    // before the first progress update.
    texts::Localize(counter, "loading.percentValue", {startup::NumberArg("percent", 0)});
    gm.loadingText = counter;
    ui::MakeLabel("Tip", g, {{0.5f, 0.0f}, {0.0f, 90.0f}, {1500.0f, 70.0f}}, W("loading.tip"), 40,
                  TextAnchor::MiddleCenter, ui::kGrey);
    gm.loadingPanel = g;
}

// A card with a line of text and no button, so the player cannot dismiss it; it has to be switched
// off through gm.adLoadingPanel.
void AdLoading(GameObject& canvas, GameManager& gm) {
    GameObject* card = nullptr;
    GameObject& panel = ui::ModalPanel("AdLoadingPanel", canvas, {820.0f, 260.0f}, &card);
    Body(*card, "ad.loading", 0.0f);
    gm.adLoadingPanel = panel;
}

// boxes may be null. The panel is then still built and registered with the controller, but nothing
// fills in the name and rank, and the collect button does nothing.
void RankUp(GameObject& canvas, GameManager& gm, MysteryBoxManager* boxes) {
    GameObject* card = nullptr;
    GameObject& panel = ui::ModalPanel("RankUpPanel", canvas, {1000.0f, 640.0f}, &card);
    Title(*card, "rankUp.title", 230.0f, 84);
    Image& avatar = ui::RoundPanel("Avatar", *card, At({-260.0f, 30.0f}, {220.0f, 220.0f}), ui::kWhite, 110.0f);
    avatar.sprite = std::make_shared<Sprite>(Sprite{"avatar0", ui::AvatarPicture(0)});
    Text& name = ui::MakeLabel("PlayerName", *card, At({120.0f, 100.0f}, {520.0f, 70.0f}), "", 48, TextAnchor::MiddleLeft);
    ui::MakeLabel("RankCaption", *card, At({120.0f, 40.0f}, {520.0f, 50.0f}), W("rankUp.rank"), 36,
                  TextAnchor::MiddleLeft, ui::kGrey);
    Text& rank = ui::MakeLabel("Rank", *card, At({120.0f, -40.0f}, {520.0f, 110.0f}), "", 96, TextAnchor::MiddleLeft,
                               ui::kYellow);
    Ref<MysteryBoxManager> box = boxes ? Ref<MysteryBoxManager>(*boxes) : Ref<MysteryBoxManager>();
    Button& collect =
        ui::MainButton("CollectButton", *card, At({0.0f, -210.0f}, {560.0f, 120.0f}), W("rankUp.collect"), [box] {
            if (MysteryBoxManager* b = box.get()) b->CollectCoinsRank();
        });
    GameObject& coin = ui::MakePanel("AnimatedCoinRank", collect.gameObject(),
                                     {{1.0f, 0.5f}, {40.0f, 0.0f}, {80.0f, 80.0f}}, ui::kWhite)
                           .gameObject();
    coin.GetComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"coin", ui::CoinIcon()});
    // The coin is a child of the collect button and stays hidden until it is switched on through
    // animatedCoinRank.
    coin.SetActive(false);
    gm.resultPanels().rankUpPanel = panel;
    if (boxes) {
        // Emptied first so that the index of each sprite equals its avatar number, whatever the
        // list held before.
        boxes->avatarSprites.clear();
        for (int k = 0; k < ui::kAvatars; ++k)
            boxes->avatarSprites.push_back(
                std::make_shared<Sprite>(Sprite{"avatar" + std::to_string(k), ui::AvatarPicture(k)}));
        boxes->avatarImage = avatar;
        boxes->playerNameText = name;
        boxes->rankText = rank;
        boxes->animatedCoinRank = coin;
    }
}

// The box screen of the level's end: ten prize slots over a dim backdrop, a tap to open them
// all, the car-unlocked note and the new-mode offer.
void BoxScreen(GameObject& canvas, MysteryBoxManager& boxes) {
    // The callbacks below copy this Ref and test it at each tap, since the buttons may outlive the
    // manager. The boxes reference itself is used only while building.
    Ref<MysteryBoxManager> box(boxes);
    Image& panel = ui::MakeFullPanel("RewardBoxPanel", canvas, Vector4(0.0f));
    // The root is an invisible full-screen holder that lets touches through; the dimming is done
    // by the separate backdrop under it, so the two can be switched apart.
    panel.raycastTarget = false;
    GameObject& g = panel.gameObject();
    Image& bg = ui::MakeFullPanel("RewardBoxBg", g, ui::kBackdrop);
    ui::MakeLabel("Title", g, {{0.5f, 1.0f}, {0.0f, -80.0f}, {1200.0f, 110.0f}}, W("boxes.title"), 80,
                  TextAnchor::MiddleCenter, ui::kYellow);
    boxes.prizes =
        ui::MakePrizeRow(g, {{0.5f, 1.0f}, {0.0f, -240.0f}, {1500.0f, 130.0f}}, MysteryBoxManager::kMaxBoxes);
    // Must be set before the flying coins are made further down, because they all share this one
    // sprite.
    boxes.coinsImage = std::make_shared<Sprite>(Sprite{"coin", ui::CoinIcon()});
    Button& tap =
        ui::MainButton("TapToOpen", g, {{0.5f, 0.0f}, {0.0f, 140.0f}, {520.0f, 130.0f}}, W("boxes.tap"), [box] {
            if (MysteryBoxManager* b = box.get()) b->GetRewardFromBox();
        });
    boxes.tapToOpen = tap.gameObject();
    // As a child of the tap button, the hand disappears along with it.
    boxes.tapToOpenHand =
        ui::PointingHand("TapToOpenHand", tap.gameObject(), {{1.0f, 0.0f}, {0.0f, 0.0f}, {110.0f, 110.0f}}, W("hand"));
    Image& unlocked = ui::RoundPanel("CarUnlockedText", g, At({0.0f, 0.0f}, {900.0f, 130.0f}), ui::kMagenta);
    ui::MakeLabel("Label", unlocked.gameObject(), At({}, {860.0f, 120.0f}), W("boxes.carUnlocked"), 64);
    unlocked.gameObject().SetActive(false);
    boxes.carUnlockedTextObject = unlocked.gameObject();
    GameObject& glow =
        ui::RoundPanel("NewCarUnlockedEffect", g, At({0.0f, 0.0f}, {1000.0f, 170.0f}), ui::kGlow, 40.0f).gameObject();
    // The glow is larger than the note it goes with, so it must not catch touches meant for what
    // lies around it.
    glow.GetComponent<Image>()->raycastTarget = false;
    glow.SetActive(false);
    boxes.newCarUnlockedEffect = glow;
    // Pictures and cards by car number (0..9; the box screen uses 1..9, car 0 is owned from
    // the start), each car in its own paint.
    static_assert(std::size(ui::kCarCardPaints) == GameManager::kCars);
    // Both lists are emptied and then filled in the same loop, so that index n means car n in
    // each. Car 0 gets an entry as well, though it is never a prize, because leaving it out would
    // shift all the others by one.
    boxes.allCarImages.clear();
    boxes.carCard.clear();
    for (int car = 0; car < GameManager::kCars; ++car) {
        auto card =
            std::make_shared<Sprite>(Sprite{"car" + std::to_string(car), ui::CarCardPicture(ui::kCarCardPaints[car])});
        boxes.carCard.push_back(card);
        // The car pictures all share one place, so they start hidden and would cover each other if
        // more than one were switched on.
        Image& picture =
            ui::RoundPanel("Car" + std::to_string(car), g, At({0.0f, 180.0f}, {360.0f, 240.0f}), ui::kWhite, 24.0f);
        picture.sprite = card;
        picture.raycastTarget = false;
        ui::MakeLabel("Name", picture.gameObject(), {{0.5f, 0.0f}, {0.0f, -40.0f}, {500.0f, 64.0f}},
                      W("car." + std::to_string(car)), 48, TextAnchor::MiddleCenter, ui::kYellow);
        picture.gameObject().SetActive(false);
        boxes.allCarImages.emplace_back(picture.gameObject());
    }
    boxes.movingCoins.clear();
    GameObject& coins = ui::MakeWidget("AnimatedCoinsFinalSet", g, At({0.0f, -140.0f}, {600.0f, 90.0f}));
    // The centres run from 50 to 550 in steps of 100 across a 600-wide row, so coins 80 wide have
    // gaps of 20 between them and 10 at each end.
    for (int k = 0; k < 6; ++k) {
        Image& coin = ui::MakePanel("Coin" + std::to_string(k), coins,
                                    {{0.0f, 0.5f}, {50.0f + static_cast<float>(k) * 100.0f, 0.0f}, {80.0f, 80.0f}},
                                    ui::kWhite);
        coin.sprite = boxes.coinsImage;
        coin.raycastTarget = false;
        boxes.movingCoins.emplace_back(coin.gameObject());
    }
    // Hiding the parent hides all the coins at once; the single coins remain active, so switching
    // the set on shows them together.
    coins.SetActive(false);
    boxes.animatedCoinsFinalSet = coins;

    GameObject* card = nullptr;
    // This card hangs under the canvas and not under the box screen, so it can be shown whether or
    // not that screen is switched on, and it lies over it.
    GameObject& mode = ui::ModalPanel("NewModeUnlockedPanel", canvas, {1000.0f, 480.0f}, &card);
    Title(*card, "newMode.title", 130.0f);
    ui::MainButton("PlayNewModeButton", *card, At({210.0f, -80.0f}, {380.0f, 120.0f}), W("newMode.play"), [box] {
        if (MysteryBoxManager* b = box.get()) b->PlayNewMode();
    });
    ui::RoundButton("ContinueButton", *card, At({-210.0f, -80.0f}, {360.0f, 110.0f}), W("newMode.stay"), [box] {
        if (MysteryBoxManager* b = box.get()) b->ContinueCurrentMode();
    });
    boxes.NewModeUnlockedPanel = mode;
    // Switching off the root hides everything built under it, whatever the state of the parts; the
    // offer card above is not affected.
    g.SetActive(false);
    boxes.rewardBoxPanel = g;
    boxes.rewardBoxBg = bg.gameObject();
}

}  // namespace

// Expects out.controls, out.boxes and the controller's driving canvas to be set already, as the
// builders read them and skip parts when they are empty. RevivalPanel and LevelComplete must stay
// ahead of VideoRewards, which looks up their panels.
void BuildPanelLayer(GameManager& gm, GameObject& canvas, LevelUi& out) {
    const Wiring w{Ref<GameManager>(gm)};
    PausePanel(canvas, w, gm, out);
    RevivalPanel(canvas, w, gm);
    LevelComplete(canvas, w, gm);
    LevelFailed(canvas, w, gm);
    SecondCarOffer(canvas, w, gm);
    LicenceOffer(canvas, w, gm);
    VideoNotAvailable(canvas, gm);
    VideoRewards(canvas, gm);
    // Without a box manager there is no box screen at all, while RankUp below accepts a null
    // pointer and still makes its panel.
    if (MysteryBoxManager* boxes = out.boxes.get()) BoxScreen(canvas, *boxes);
    RankUp(canvas, gm, out.boxes.get());
    AdLoading(canvas, gm);
    Loading(canvas, gm);  // last: over everything while the level loads
}

}  // namespace cabbie::levelui
