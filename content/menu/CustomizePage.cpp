// The garage's customisation panel along the bottom of the garage page: tabs for paint,
// windows, rims and the number plate, a row of colour swatches (each car its own paints) or
// the twelve plate designs with the plate's text field, and the buy, video, apply and back
// buttons of the tab. Opening it hides the carousel's arrows and covers the
// garage's own buttons, so the car stays put while it is being dressed.
#include <string>

#include "content/art/CarLooks.h"
#include "content/art/PlateTexture.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "content/texts/GameTexts.h"
#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/garage/CameraAnimation.h"
#include "game/garage/CarLockManager.h"
#include "game/garage/Customization.h"
#include "game/garage/NumberPlateCus.h"
#include "game/garage/PlateText.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie::menu {
namespace {

constexpr Vector2 kSwatch{130.0f, 96.0f};
// A swatch is 130 wide, so this pitch leaves a gap of 20 between neighbours.
constexpr float kSwatchPitch = 150.0f;
constexpr Vector2 kRowCentre{-140.0f, -60.0f};  // the swatch row within the panel

// A row of colour swatches across the panel, swatch i calling `pick(i)`.
GameObject& Swatches(const std::string& name, GameObject& panel, const std::vector<Vector4>& colours,
                     const std::function<void(int)>& pick) {
    GameObject& row = ui::MakeWidget(name, panel, At(kRowCentre, {1300.0f, 120.0f}));
    // Centres the row on its own middle. Four colours give a first centre of -225, then -75, 75
    // and 225. An empty list makes no swatches, as the loop never runs and this value goes unused.
    const float first = -0.5f * kSwatchPitch * static_cast<float>(colours.size() - 1);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const int index = static_cast<int>(i);
        // The handler keeps its own copies of `pick` and `index`, because both the parameter and
        // the loop variable are gone by the time a swatch is tapped.
        ui::RoundButton("Swatch" + std::to_string(i), row,
                        At({first + kSwatchPitch * static_cast<float>(i), 0.0f}, kSwatch), "",
                        [pick, index] { pick(index); }, colours[i]);
    }
    return row;
}

// Handles to one tab's buttons, for the caller to store in the page's fields. `video` stays empty
// for a tab built without a video button.
struct Actions {
    Ref<GameObject> buy, video, apply, back;
};

// The buttons of one tab, right of its swatches.
// `at` is the panel's centre as seen from `parent`.
Actions TabActions(const std::string& name, GameObject& parent, Vector2 at, Customization& page,
                   void (Customization::*buy)(), void (Customization::*apply)(), const std::function<void()>& close,
                   bool video) {
    // The button offsets below are measured from the panel's centre. `at` cancels the offset of
    // whatever parent the group hangs on, so the buttons land on the same spot in each tab.
    GameObject& group = ui::MakeWidget(name, parent, At(at, {1800.0f, 300.0f}));
    Actions a;
    // The buy and apply steps come in as member pointers, which lets one function serve paint,
    // windows and rims. Buy and apply share one position, and video and back share another, so two
    // buttons of a pair would overlap if both were active.
    Button& buyButton = ui::MainButton("BuyButton", group, At({720.0f, -60.0f}, {300.0f, 110.0f}), MenuWords("garage.buy"),
                                       On(page, [buy](Customization& c) { (c.*buy)(); }));
    texts::Localize(buyButton, "garage.buyFor", {startup::NumberArg("price", Customization::kPrice)});
    a.buy = buyButton.gameObject();
    Button& applyButton = ui::MainButton("ApplyButton", group, At({720.0f, -60.0f}, {300.0f, 110.0f}), MenuWords("custom.apply"),
                                         On(page, [apply](Customization& c) { (c.*apply)(); }));
    texts::Localize(applyButton, "custom.apply");
    a.apply = applyButton.gameObject();
    Button& backButton = ui::RoundButton("BackButton", group, At({720.0f, 80.0f}, {300.0f, 90.0f}), MenuWords("garage.back"), close);
    texts::Localize(backButton, "garage.back");
    a.back = backButton.gameObject();
    if (video) {
        Button& videoButton = ui::RoundButton("VideoButton", group, At({720.0f, 80.0f}, {300.0f, 90.0f}), MenuWords("custom.video"),
                                              On(page, [](Customization& c) { c.WatchVideoForPaint(); }), ui::kTeal);
        texts::Localize(videoButton, "custom.video");
        a.video = videoButton.gameObject();
    }
    // Buy, video and apply start hidden, while back is left showing. The test skips the empty
    // video handle of tabs that have none.
    for (const Ref<GameObject>& g : {a.buy, a.video, a.apply}) if (g) g->SetActive(false);
    return a;
}

constexpr Vector2 kDesignButton{176.0f, 50.0f};  // 4:1 like the plate, with a rim of button
// Each button is the plate size plus 10, that is 186 by 60, so this pitch leaves gaps of 4 across
// and 6 down.
constexpr Vector2 kDesignPitch{190.0f, 66.0f};
constexpr float kDesignsCentre = -330.0f;

// Drawing the text needs the UI module's text system. Without that module the result is the bare
// design, with `text` and `ink` ignored. Each call draws a new bitmap and makes a new sprite.
std::shared_ptr<const Sprite> PlateSprite(int design, const std::string& text, unsigned ink) {
    auto* ui = Engine::Current().Module<UiModule>();
    Bitmap picture = ui ? art::MakePlateWithText(ui->textSystem(), design, text, Vector3(ColorFromHex(ink)))
                        : art::MakePlateDesign(design);
    return MakeSprite("plate", std::make_shared<const Bitmap>(std::move(picture)));
}

// The plate tab: the twelve designs in two rows, the plate text's field, and buy (or use, for
// an owned design) and back. The plates themselves are drawn on the garage cars.
GameObject& PlatePanel(GameObject& panel, MenuParts& parts, NumberPlateCus& plates, const std::function<void()>& close) {
    // As large as the panel and centred on it, so offsets in this group are also offsets from the
    // panel's centre. It starts hidden, and the caller stores it as the page's plate panel.
    GameObject& group = ui::MakeWidget("Plates", panel, At({0.0f, 0.0f}, {1920.0f, 320.0f}));
    group.SetActive(false);
    plates.MainMenuManagerScript = parts.menu;
    plates.NotEnoughCoinsMsg = parts.locks.notEnoughCoins;
    // One plate material per showroom rig, in rig order, so the index is the car number. The
    // callback below holds shared pointers to them and does not depend on `parts` after this
    // function returns.
    std::vector<std::shared_ptr<Material>> carPlates;
    for (const art::CarRig& rig : parts.showroom.rigs) carPlates.push_back(rig.materials.plate);
    plates.showOnCar = [carPlates](int car, int design, const std::string& text, unsigned ink) {
        // A car number out of range, or a rig without a plate material, leaves the scene
        // untouched.
        if (car < 0 || car >= static_cast<int>(carPlates.size()) || !carPlates[static_cast<std::size_t>(car)]) return;
        if (auto* ui = Engine::Current().Module<UiModule>())
            art::PutPlate(*carPlates[static_cast<std::size_t>(car)], ui->textSystem(), design, text, ink);
    };

    std::vector<Ref<Image>> faces;
    for (int d = 0; d < garage::kPlateDesigns; ++d) {
        // Six columns around kDesignsCentre: column 0 is at -330 - 475 = -805 and column 5 at 145.
        // Designs 0 to 5 take the row at y 10 and the rest the row at -56. The right-hand buttons
        // end at 238, just short of the text field, whose left edge is at 280.
        const Vector2 at{kDesignsCentre + kDesignPitch.x * (static_cast<float>(d % 6) - 2.5f),
                         d < 6 ? 10.0f : 10.0f - kDesignPitch.y};
        Button& b = ui::RoundButton("Design" + std::to_string(d), group, At(at, kDesignButton + Vector2(10.0f)), "",
                                    On(plates, [d](NumberPlateCus& p) { p.ShowDesign(d); }), ui::kPanel);
        // The picture starts without a sprite and gets one when showOnButtons is called. It
        // ignores touches so that they reach the button under it.
        Image& face = ui::MakePicture("Plate", b.gameObject(), At({0.0f, 0.0f}, kDesignButton), nullptr);
        face.raycastTarget = false;
        faces.emplace_back(face);
    }
    // Redraws the face of every design with the same text, each in that design's own ink. A face
    // that no longer exists is skipped.
    plates.showOnButtons = [faces](const std::string& text) {
        for (int d = 0; d < static_cast<int>(faces.size()); ++d)
            if (Image* face = faces[static_cast<std::size_t>(d)].get()) face->sprite = PlateSprite(d, text, garage::PlateInk(d));
    };

    // The text field: the plate's text as the player types it, checked by the page.
    Image& box = ui::RoundPanel("PlateTextField", group, At({420.0f, -50.0f}, {280.0f, 90.0f}), ui::kWhite, 14.0f);
    Text& typed = ui::MakeLabel("Text", box.gameObject(), At({0.0f, 0.0f}, {250.0f, 76.0f}), "", 44,
                                TextAnchor::MiddleCenter, ui::kDark);
    // The label covers most of the box, and the InputField sits on the box, so the label must let
    // touches through.
    typed.raycastTarget = false;
    Text& hint = ui::MakeLabel("Caption", group, At({420.0f, 28.0f}, {300.0f, 40.0f}), MenuWords("plate.text"),
                               ui::text::kSmall);
    // One line over the field in every language: a long caption shrinks rather than wraps.
    hint.wrap = false;
    hint.resizeTextForBestFit = true;
    // With the normal size as the upper limit, best fit can shrink the caption but not enlarge it.
    hint.resizeTextMaxSize = ui::text::kSmall;
    texts::Localize(hint, "plate.text");
    InputField& field = box.gameObject().AddComponent<InputField>();
    field.textComponent = typed;
    field.characterLimit = static_cast<int>(garage::kPlateTextLength);
    // The listeners hold a Ref and test it on each call, so an event that comes after the shop is
    // gone does nothing. This one passes on each change of the text.
    field.onValueChanged.AddListener([p = Ref<NumberPlateCus>(plates)](const std::string& text) {
        if (NumberPlateCus* page = p.get()) page->NumberP_TextChanged(text);
    });
    // The final string is not passed on, as the shop has already had each change through the
    // listener above. This only tells it that editing has ended.
    field.onEndEdit.AddListener([p = Ref<NumberPlateCus>(plates)](const std::string&) {
        if (NumberPlateCus* page = p.get()) page->DelaySetText();
    });
    plates.EnterNPText = field;

    Button& buy = ui::MainButton("BuyButton", group, At({720.0f, -60.0f}, {300.0f, 110.0f}), MenuWords("garage.buy"),
                                 On(plates, [](NumberPlateCus& p) { p.NumberPlateBuyBtn_Click(); }));
    texts::Localize(buy, "garage.buyFor", {startup::NumberArg("price", NumberPlateCus::kPrice)});
    plates.PurchaseBtn = buy.gameObject();
    // Use calls the same handler as Buy and lies in the same place, so the handler itself has to
    // tell buying a design from using an owned one. Both start hidden.
    Button& use = ui::MainButton("UseButton", group, At({720.0f, -60.0f}, {300.0f, 110.0f}), MenuWords("plate.use"),
                                 On(plates, [](NumberPlateCus& p) { p.NumberPlateBuyBtn_Click(); }));
    texts::Localize(use, "plate.use");
    plates.nextButton = use.gameObject();
    Button& back = ui::RoundButton("BackButton", group, At({720.0f, 80.0f}, {300.0f, 90.0f}), MenuWords("garage.back"), close);
    texts::Localize(back, "garage.back");
    buy.gameObject().SetActive(false);
    use.gameObject().SetActive(false);
    return group;
}

}  // namespace

// Expects a finished garage page and showroom: it looks up the page's buttons by name and adds its
// components to the carousel object. The order inside matters too, as the page's colours come
// before the swatches, and the shared close action before the buttons that call it.
void BuildCustomizePage(GameObject& garagePage, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    Customization& page = parts.showroom.carousel->AddComponent<Customization>();
    page.menuScript = menu;
    page.cameraScript = parts.showroom.glides;
    parts.showroom.glides->menuScript = menu;
    // Has to run before the swatch rows are made, since they are built from page.colours. At least
    // one car must be in that list, because its first entry supplies the window and rim colours.
    FillCustomization(page, parts.showroom);
    page.selectorColor = ui::kYellowButton;
    page.normalColor = ui::kButton;

    Image& card = ui::RoundPanel("CustomizePanel", garagePage, At({0.0f, 160.0f}, {1920.0f, 320.0f}, {0.5f, 0.0f}),
                                 ui::kCard);
    GameObject& panel = card.gameObject();
    panel.SetActive(false);

    // What the panel hides while it is up, and shows again when it closes.
    std::vector<Ref<GameObject>> garageControls;
    // A name that is not found is skipped without a word, so a renamed button would stay visible
    // behind the panel. CustomizationPanel is the badge that carries the open button, so that
    // button goes away with it.
    for (const char* name : {"PreviousButton", "NextButton", "PreviousMainButton", "NextMainButton", "BackButton",
                             "CustomizationPanel"})
        if (Transform* t = garagePage.transform().Find(name)) garageControls.emplace_back(t->gameObject());

    const Ref<GameObject> panelRef(panel);
    NumberPlateCus& plateShop = parts.showroom.carousel->AddComponent<NumberPlateCus>();
    const Ref<NumberPlateCus> plates(plateShop);
    // Shared by the back buttons of all four tabs, so it undoes the plate page and the colour page
    // alike, whichever tab is showing. It captures Refs by value because it outlives this
    // function, and tests each one before use.
    auto close = [panelRef, garageControls, p = Ref<Customization>(page), plates] {
        if (NumberPlateCus* n = plates.get()) n->NumberPlateBackBtn_Click();
        if (Customization* c = p.get()) c->CameraAndCarBack();
        if (GameObject* g = panelRef.get()) g->SetActive(false);
        if (Customization* c = p.get()) if (GameObject* fx = c->rewardGrantedEffect.get()) fx->SetActive(false);
        for (const Ref<GameObject>& g : garageControls) if (g) g->SetActive(true);
    };

    // Tabs along the top of the panel.
    const char* tabKeys[] = {"custom.paint", "custom.windows", "custom.rims", "custom.plate"};
    for (int tab = 0; tab < 4; ++tab) {
        // Tab centres fall at -640, -340, -40 and 260, with a gap of 20 between tabs. The tab
        // number is also the panel number given to SelectPanel, so tabKeys must keep the order of
        // the panel constants.
        Button& b = ui::PillButton("Tab" + std::to_string(tab), panel,
                                   At({-640.0f + 300.0f * static_cast<float>(tab), 100.0f}, {280.0f, 90.0f}), MenuWords(tabKeys[tab]),
                                   On(page, [tab](Customization& c) {
                                       // Switches the panel, then the camera, then selects the
                                       // tab's stored colour again. The camera's numbering differs
                                       // from the tabs': tab 1, windows, asks for view 3 and tab
                                       // 3, the plate, for view 1, while 0 and 2 are the same in
                                       // both.
                                       c.SelectPanel(tab);
                                       // The camera numbers its views 0 paint, 1 plate, 2 rims, 3 windows.
                                       constexpr int kViews[] = {0, 3, 2, 1};
                                       if (CameraAnimation* camera = c.cameraScript.get())
                                           camera->CustomizationCamera(kViews[tab]);
                                       if (tab == Customization::kPaintPanel) c.SelectPaint(c.getPaintIndex);
                                       else if (tab == Customization::kWindowPanel) c.SelectCarWindowColor(c.getWindowColorIndex);
                                       else if (tab == Customization::kRimPanel) c.SelectCarRimColor(c.getRimColorIndex);
                                   }));
        // The plate tab has no colour to select in the handler above, so it gets a second listener
        // that shows the shop's current design.
        if (tab == Customization::kPlatePanel)
            b.onClick.AddListener([plates] {
                if (NumberPlateCus* n = plates.get()) n->ShowDesign(n->NumberPCounter);
            });
        texts::Localize(b, tabKeys[tab]);
        // Stored in tab order, so the index in this list is the tab number.
        page.buttons.emplace_back(*b.GetComponent<Image>());
    }

    // Swatches: each car's own paints, and the tints and rim colours every car shares.
    for (int car = 0; car < static_cast<int>(page.colours.size()); ++car) {
        // Every car gets a row of its own in the same place. They all start hidden, and since
        // paintPanel is filled in car order, its index is the car number.
        GameObject& row = Swatches("Paints" + std::to_string(car), panel, page.colours[static_cast<std::size_t>(car)].paints,
                                   [p = Ref<Customization>(page)](int i) { if (Customization* c = p.get()) c->SelectPaint(i); });
        row.SetActive(false);
        page.paintPanel.emplace_back(row);
    }
    const garage::CarColours& shared = page.colours.front();
    GameObject& windows = Swatches("Windows", panel, shared.windows,
                                   [p = Ref<Customization>(page)](int i) { if (Customization* c = p.get()) c->SelectCarWindowColor(i); });
    GameObject& rims = Swatches("Rims", panel, shared.rims,
                                [p = Ref<Customization>(page)](int i) { if (Customization* c = p.get()) c->SelectCarRimColor(i); });
    page.windowPanel = windows;
    page.RimPanel = rims;
    // The plate tab takes the same close action as the others, so it can only be built once that
    // exists.
    GameObject& platePanel = PlatePanel(panel, parts, plateShop, close);
    page.numberPlatePanel = platePanel;

    // Paint has one row per car but a single set of buttons, so the set hangs on the panel and not
    // on a row. TabActions returns only the buttons, so the group itself is looked up by name
    // straight afterwards.
    const Actions paint = TabActions("PaintActions", panel, {0.0f, 0.0f}, page, &Customization::BuyPaint, &Customization::ApplyPaint, close, true);
    page.paintActions = panel.transform().Find("PaintActions")->gameObject();
    page.buyPaintButton = paint.buy;
    page.buyPaintVideoButton = paint.video;
    page.applyPaintButton = paint.apply;
    page.garagePaintButton = paint.back;
    // These buttons are children of the swatch row, so they show and hide with it. The row sits at
    // (-140, -60), and the negated offset (140, 60) cancels that, which puts Buy at x 720 from the
    // panel's centre, just as on the paint tab.
    const Actions window = TabActions("Actions", windows, -kRowCentre, page, &Customization::BuyWindowColor, &Customization::ApplyWindowColor, close, false);
    page.buyWindowColorButton = window.buy;
    page.applyWindowColorButton = window.apply;
    page.garageWindowColorButton = window.back;
    const Actions rim = TabActions("Actions", rims, -kRowCentre, page, &Customization::BuyRimColor, &Customization::ApplyRimColor, close, false);
    page.buyRimColorButton = rim.buy;
    page.applyRimColorButton = rim.apply;
    page.garageRimColorButton = rim.back;
    // All three tabs, and the plate shop as well, point at the same notice object.
    page.notEnoughCash = parts.locks.notEnoughCoins;
    page.notEnoughCashWindowColor = parts.locks.notEnoughCoins;
    page.notEnoughCashRimColor = parts.locks.notEnoughCoins;

    // The panel reaches 160 above its centre, so at 220 this label floats over the top edge. It
    // starts hidden, and closing the panel hides it again.
    Text& granted = ui::MakeLabel("Granted", panel, At({0.0f, 220.0f}, {900.0f, 90.0f}), MenuWords("custom.granted"), 56,
                                  TextAnchor::MiddleCenter, ui::kGold);
    texts::Localize(granted, "custom.granted");
    granted.gameObject().SetActive(false);
    page.rewardGrantedEffect = granted.gameObject();

    // The open button rides on the owned badge, so it shows for an owned car only.
    if (Transform* badge = garagePage.transform().Find("CustomizationPanel")) {
        // Opening runs in the reverse sense of closing: the garage controls go first, this
        // button's own badge among them, then the panel appears and the camera moves. It starts on
        // the paint tab whichever tab was open last, with the stored paint selected.
        Button& open = ui::RoundButton("CustomizeButton", badge->gameObject(), At({0.0f, 140.0f}, {380.0f, 110.0f}), MenuWords("custom.open"),
                                       [panelRef, garageControls, p = Ref<Customization>(page)] {
                                           for (const Ref<GameObject>& g : garageControls) if (g) g->SetActive(false);
                                           if (GameObject* g = panelRef.get()) g->SetActive(true);
                                           if (Customization* c = p.get()) {
                                               if (CameraAnimation* camera = c->cameraScript.get())
                                                   camera->MoveCameraToCustomization();
                                               c->SelectPanel(Customization::kPaintPanel);
                                               c->SelectPaint(c->getPaintIndex);
                                           }
                                       },
                                       ui::kYellowButton);
        texts::Localize(open, "custom.open");
    }
}

}  // namespace cabbie::menu
