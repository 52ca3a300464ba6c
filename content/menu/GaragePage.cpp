// The garage page over the showroom: the name of the car on display between small arrows,
// big arrows at the sides, the buy button with the price, the strip of five card slots of a
// locked car, the select button and the owned badge of an owned car, and the two notices.
#include <array>

#include "content/menu/MenuParts.h"
#include "content/texts/GameTexts.h"
#include "content/menu/MenuPictures.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/CameraRot.h"
#include "game/garage/CarLockManager.h"
#include "game/garage/Customization.h"
#include "game/garage/NumberPlateCus.h"
#include "game/garage/SuspensionCustomization.h"
#include "game/garage/UpgradeCarScript.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie::menu {
namespace {

// Builds the garage page and hands its widgets to CarLockManager and MainMenuManager by filling
// their fields and lists. LockDisplay runs once per car in rising order, so a position in buyTag
// or carCards is the car's number. The card slots and collected pictures exist from car 1 on, and
// SlotsOf and CollectedOf reach them through tables that accept cars 1 to 9. Each arrow steps both
// managers, which keeps the car on display and its lock state together. WireGarageCoins comes
// after the build, as it only reaches components that already exist.
std::vector<Ref<Image>>& SlotsOf(CarLockManager& locks, int car) {
    std::array<std::vector<Ref<Image>>*, 9> lists{&locks.car2Cards, &locks.car3Cards, &locks.car4Cards,
                                                  &locks.car5Cards, &locks.car6Cards, &locks.car7Cards,
                                                  &locks.car8Cards, &locks.car9Cards, &locks.car10Cards};
    // The field names count cars from one while car counts from zero: car 1 takes entry 0, which
    // is car2Cards, and car 9 takes entry 8, car10Cards.
    return *lists[static_cast<std::size_t>(car - 1)];
}

// Same numbering as SlotsOf. It returns a reference, so an assignment to the result lands in the
// manager's own field.
std::shared_ptr<const Sprite>& CollectedOf(CarLockManager& locks, int car) {
    std::array<std::shared_ptr<const Sprite>*, 9> cards{
        &locks.car2UnlockingCard, &locks.car3UnlockingCard, &locks.car4UnlockingCard,
        &locks.car5UnlockingCard, &locks.car6UnlockingCard, &locks.car7UnlockingCard,
        &locks.car8UnlockingCard, &locks.car9UnlockingCard, &locks.car10UnlockingCard};
    return *cards[static_cast<std::size_t>(car - 1)];
}

// Price tag and card strip of one car. Car 0 is free: its entries exist and show nothing.
void LockDisplay(GameObject& page, CarLockManager& locks, const MenuArt& art, int car) {
    const std::string n = std::to_string(car);
    if (car == 0) {
        // The hidden placeholders hold position 0 in both lists; without them car 1 would land
        // there and every later car would be off by one.
        for (auto* list : {&locks.buyTag, &locks.carCards}) {
            GameObject& empty = ui::MakeWidget(list == &locks.buyTag ? "BuyTag0" : "CarCards0", page, {});
            empty.SetActive(false);
            list->emplace_back(empty);
        }
        return;
    }
    GameObject& tag = ui::MakeWidget("BuyTag" + n, page, At({0.0f, 110.0f}, {620.0f, 150.0f}, {0.5f, 0.0f}));
    // "Buy" and the price in the language's own order, the price grouped its way.
    const startup::TextArgs price{startup::NumberArg("price", CarLockManager::kPrice[static_cast<std::size_t>(car)])};
    // The click captures car by value, because it runs long after the building loop has moved on.
    Button& buy = ui::MainButton("BuyButton", tag, At({0.0f, 0.0f}, {620.0f, 150.0f}),
                                 texts::GameTexts().Format("garage.buyFor", price),
                                 On(locks, [car](CarLockManager& l) { l.UnlockCar(car); }));
    texts::Localize(buy, "garage.buyFor", price);
    // Beside the button, clear of the price whatever its length in the language.
    ui::MakePicture("Padlock", tag, At({-375.0f, 0.0f}, {90.0f, 90.0f}), art.padlock, ui::kWhite);
    // The tags of all cars share one place and so do the strips, so both start hidden and at most
    // one of each should show.
    tag.SetActive(false);
    locks.buyTag.emplace_back(tag);

    GameObject& strip = ui::MakeWidget("CarCards" + n, page, At({0.0f, -290.0f}, {720.0f, 220.0f}, {0.5f, 1.0f}));
    Image& back = ui::RoundPanel("Back", strip, {}, ui::kPanel);
    back.GetComponent<RectTransform>()->Stretch();
    back.raycastTarget = false;
    ui::MakeLabel("Caption", strip, At({0.0f, -32.0f}, {680.0f, 50.0f}, {0.5f, 1.0f}), MenuWords("garage.cards"),
                  ui::text::kSmall);
    // A reference, so the slots added below go into the manager's list and not into a copy.
    auto& slots = SlotsOf(locks, car);
    for (int j = 0; j < CarLockManager::kCardsPerCar; ++j) {
        // Subtracting 2 centres a row of five: card 0 sits at -260 and card 4 at 260, with gaps of
        // 30 between cards 100 wide. Another number of cards needs another offset.
        Image& slot =
            ui::RoundPanel("Card" + std::to_string(j), strip,
                           At({static_cast<float>(j - 2) * 130.0f, -26.0f}, {100.0f, 128.0f}), ui::kWhite, 12.0f);
        slot.sprite = art.cardEmpty;
        slot.raycastTarget = false;
        slots.emplace_back(slot);
    }
    strip.SetActive(false);
    locks.carCards.emplace_back(strip);
}

}  // namespace

void BuildGaragePage(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    CarLockManager& locks = parts.locks;
    GameObject& page = Page("GaragePage", canvas, nullptr, false);
    // Behind every button: a drag over the showroom swings the orbit camera round the car.
    Image& dragArea = ui::MakeFullPanel("OrbitDragArea", page, Vector4(0.0f));
    // The panel is fully transparent and serves only to catch drags. Without an orbit camera no
    // DragArea is added.
    if (CameraRot* orbit = parts.showroom.orbit.get()) orbit->dragArea = dragArea.gameObject().AddComponent<DragArea>();

    Image& band = ui::MakePanel("TopBand", page, At({0.0f, -90.0f}, {4000.0f, 180.0f}, {0.5f, 1.0f}),
                                ui::WithAlpha(ui::kShade, 0.55f));
    // The band lies over the drag area, so it must let pointer hits through or drags starting on
    // it would be lost.
    band.raycastTarget = false;
    locks.taxiName = ui::MakeLabel("TaxiName", page, At({0.0f, -90.0f}, {820.0f, 110.0f}, {0.5f, 1.0f}), CarName(0), 72,
                                   TextAnchor::MiddleCenter, ui::kYellow);
    // Filled in car order, so the index is the car's number.
    for (int car = 0; car < MainMenuManager::kCars; ++car) locks.carName.push_back(CarName(car));

    // Returns a new handler on each call, one for the small arrow and one for the big one. The
    // Refs are checked at the press, so a manager that is gone by then is skipped. Both managers
    // have to step, or the lock display would belong to another car.
    auto next = [&menu, &locks] {
        return [m = Ref<MainMenuManager>(menu), l = Ref<CarLockManager>(locks)] {
            if (MainMenuManager* mm = m.get()) mm->NextCar();
            if (CarLockManager* ll = l.get()) ll->NextLock();
        };
    };
    auto previous = [&menu, &locks] {
        return [m = Ref<MainMenuManager>(menu), l = Ref<CarLockManager>(locks)] {
            if (MainMenuManager* mm = m.get()) mm->PreviousCar();
            if (CarLockManager* ll = l.get()) ll->PreviousLock();
        };
    };
    menu.previousBtn = ui::IconButton("PreviousButton", page, At({-430.0f, -90.0f}, {130.0f, 110.0f}, {0.5f, 1.0f}),
                                      parts.art.arrowLeft, previous());
    menu.nextBtn = ui::IconButton("NextButton", page, At({430.0f, -90.0f}, {130.0f, 110.0f}, {0.5f, 1.0f}),
                                  parts.art.arrowRight, next());
    menu.previousMainButton =
        ui::IconButton("PreviousMainButton", page, At({120.0f, 0.0f}, {170.0f, 240.0f}, {0.0f, 0.5f}),
                       parts.art.arrowLeft, previous());
    menu.nextMainButton = ui::IconButton("NextMainButton", page, At({-120.0f, 0.0f}, {170.0f, 240.0f}, {1.0f, 0.5f}),
                                         parts.art.arrowRight, next());

    // Keep the order rising from 0, since LockDisplay appends to the lists.
    for (int car = 0; car < MainMenuManager::kCars; ++car) LockDisplay(page, locks, parts.art, car);
    // Starts at 1 because CollectedOf has no entry for car 0. More than ten cars would need new
    // entries in both tables.
    for (int car = 1; car < MainMenuManager::kCars; ++car)
        CollectedOf(locks, car) = MakeSprite("card", ui::CarCardPicture(ui::kYellow));

    locks.selectButton =
        ui::MainButton("SelectButton", page, At({-330.0f, 110.0f}, {540.0f, 150.0f}, {1.0f, 0.0f}),
                       MenuWords("garage.select"), On(menu, [](MainMenuManager& m) { m.SelectedCar(); }))
            .gameObject();
    // This place is replaced further down. The back button ends at 170 + 130 = 300, and the badge,
    // 380 wide and moved to 520, begins at 330; left at 330 it would begin at 140 and cover the
    // button.
    Image& owned =
        ui::PillPanel("CustomizationPanel", page, At({330.0f, 110.0f}, {380.0f, 110.0f}, {0.0f, 0.0f}), ui::kOwned);
    owned.raycastTarget = false;
    ui::MakeLabel("Label", owned.gameObject(), At({0.0f, 0.0f}, {340.0f, 90.0f}), MenuWords("garage.owned"), 40);
    // Despite its name, this field holds the owned badge.
    locks.customizationPanel = owned.gameObject();
    ui::RoundButton("BackButton", page, At({170.0f, 110.0f}, {260.0f, 120.0f}, {0.0f, 0.0f}), MenuWords("garage.back"),
                    On(menu, [](MainMenuManager& m) { m.GarageBackClick(); }));
    // The labels are found by widget name below the page, so renaming a widget above means
    // changing its path here.
    BindLabels(page, {{"SelectButton", "garage.select"}, {"CustomizationPanel/Label", "garage.owned"},
                      {"BackButton", "garage.back"}});
    // The owned badge sits right of the back button.
    owned.GetComponent<RectTransform>()->anchoredPosition = {520.0f, 110.0f};

    // Both notices hang on the canvas and not on the page, so hiding the page does not hide them.
    locks.notEnoughCoins =
        MenuDialog("NotEnoughCoins", canvas, {1000.0f, 420.0f}, "garage.notEnoughTitle", "garage.notEnough",
                   {Answer("OkButton", "garage.ok", {0.0f, -120.0f}, {300.0f, 110.0f}, {}, true, true)})
            .panel;
    // Its OK button goes through the manager, unlike the plain closing button of the notice above.
    locks.NewCarUnlockMSG =
        MenuDialog("NewCarUnlockMSG", canvas, {1000.0f, 420.0f}, "garage.newCarTitle", "garage.newCar",
                   {Answer("OkButton", "garage.ok", {0.0f, -120.0f}, {300.0f, 110.0f},
                           On(locks, [](CarLockManager& l) { l.UnlockNewCarInformMsg_Cross_Click(); }))})
            .panel;
    // Takes the menu manager itself, not a text.
    locks.cashTextInstance = menu;
    BuildCustomizePage(page, parts);
    BuildTuningPage(page, parts);
}

// Gives one coin label to the garage scripts that show the balance. The carousel must be set, and
// its scripts are looked for on that object alone; the upgrade scripts are searched through the
// whole page, with true to include those on hidden objects.
void WireGarageCoins(const garage::Showroom& showroom, GameObject& garagePage, const Ref<Text>& coins) {
    GameObject& garage = *showroom.carousel;
    for (auto* page : garage.GetComponents<Customization>()) page->cashText = coins;
    for (auto* page : garage.GetComponents<NumberPlateCus>()) page->ScoreText = coins;
    for (auto* page : garage.GetComponents<SuspensionCustomization>()) page->ScoreText = coins;
    for (auto* kind : garagePage.GetComponentsInChildren<UpgradeCarScript>(true)) kind->ScoreText = coins;
}

}  // namespace cabbie::menu
