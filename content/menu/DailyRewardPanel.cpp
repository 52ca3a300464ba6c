// The daily reward panel: ten day tiles in two rows (day caption, picture, reward), today's
// tile lit, and Claim / Later. Days 2 and 7 show the car while it is locked and their coins or
// box once it is owned. The panel opens by itself when the menu starts on a new day.
#include <string>

#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "content/texts/GameTexts.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/DailyRewardCheck.h"
#include "game/rewards/MysteryBoxManager.h"

namespace cabbie::menu {
namespace {

using startup::NumberArg;
using Day = DailyRewardCheck::Day;
using Prize = DailyRewardCheck::Prize;

constexpr Vector2 kTile{300.0f, 310.0f};
// Tiles are 300 wide, so neighbours are 20 apart and a row of five spans 1580 of the card's 1700.
constexpr float kPitch = 320.0f;

// Sprites made once and shared by all the tiles. `car` is indexed by car number.
struct TileArt {
    std::shared_ptr<const Sprite> coin, chest, car[MainMenuManager::kCars];
};

// A picture with its caption under it; `caption` receives the caption's label.
GameObject& PrizeFace(const std::string& name, GameObject& tile, std::shared_ptr<const Sprite> picture,
                      const std::string& key, startup::TextArgs args, Text** caption = nullptr) {
    // The label starts empty and takes its words from `key` and `args` through Localize. `caption`
    // may be null when the caller has no use for the label.
    GameObject& face = ui::MakeWidget(name, tile, At({0.0f, -25.0f}, {kTile.x, 230.0f}));
    ui::MakePicture("Picture", face, At({0.0f, 40.0f}, {130.0f, 130.0f}), std::move(picture));
    Text& label = ui::MakeLabel("Reward", face, At({0.0f, -75.0f}, {285.0f, 80.0f}), "", 30, TextAnchor::MiddleCenter,
                                ui::kGrey);
    texts::Localize(label, key, std::move(args));
    if (caption) *caption = &label;
    return face;
}

// Picks picture and wording by the kind of prize. For boxes and coins `amount` is a count, but for
// a car it is the car's number and must be a valid index into art.car. Coins leave the switch and
// use the final return.
GameObject& PrizeFace(const std::string& name, GameObject& tile, Prize prize, int amount, const TileArt& art,
                      Text** caption = nullptr) {
    switch (prize) {
        case Prize::Boxes: return PrizeFace(name, tile, art.chest, "daily.boxes", {NumberArg("boxes", amount)}, caption);
        case Prize::Car: return PrizeFace(name, tile, art.car[amount], "daily.newCar", {}, caption);
        case Prize::Coins: break;
    }
    return PrizeFace(name, tile, art.coin, "coins.count", {NumberArg("coins", amount)}, caption);
}

void Tile(GameObject& card, int day, const TileArt& art, DailyRewardCheck& daily) {
    const Day& d = DailyRewardCheck::kCycle[day];
    // Five columns centred on the card, in two rows. Day index 6, captioned day 7, is column 1 of
    // the lower row: x = (1 - 2) * 320 = -320 and y = -175.
    const float x = (static_cast<float>(day % 5) - 2.0f) * kPitch;
    const float y = day < 5 ? 160.0f : -175.0f;
    const std::string name = "Day" + std::to_string(day + 1);

    // Larger than the tile by 15 on each side and made before it, so it can show as a rim. It
    // hangs on the card and not on the tile, and starts hidden.
    Image& glow = ui::Shape(name + "Glow", card, At({x, y}, {kTile.x + 30.0f, kTile.y + 30.0f}), ui::kGlow, 30.0f);
    glow.gameObject().SetActive(false);
    daily.glowEffect.emplace_back(glow.gameObject());

    Image& base = ui::MakePanel(name, card, At({x, y}, kTile), ui::kWhite);
    base.sprite = MakeSprite("dayTile", ui::FlatPicture(ui::kButton));
    base.raycastTarget = false;
    // Each call adds one entry to each of the per-day lists, so their index is the day, counted
    // from 0.
    daily.dailyRewardNormalSprites.emplace_back(base);
    GameObject& tile = base.gameObject();

    Text& caption = ui::MakeLabel("DayCaption", tile, At({0.0f, 115.0f}, {280.0f, 60.0f}), "", 38,
                                  TextAnchor::MiddleCenter, ui::kWhite);
    texts::Localize(caption, "daily.day", {NumberArg("day", day + 1)});
    daily.dayText.emplace_back(caption);

    if (d.prize == Prize::Car) {
        // Both faces are built; the check at menu start shows the one that fits.
        GameObject& car = PrizeFace("CarFace", tile, Prize::Car, d.amount, art);
        GameObject& owned = d.coinsIfOwned > 0 ? PrizeFace("CoinFace", tile, Prize::Coins, d.coinsIfOwned, art)
                                               : PrizeFace("CoinFace", tile, Prize::Boxes, d.boxesIfOwned, art);
        // The fields are chosen by car number, not by day: car 3 fills the day 2 pair and any
        // other car the day 7 pair. A third car in the cycle would overwrite one of these pairs.
        owned.SetActive(false);
        (d.amount == 3 ? daily.carImageDay2 : daily.carImageDay7) = car;
        (d.amount == 3 ? daily.coinImageDay2 : daily.coinImageDay7) = owned;
        // An empty entry keeps this list in step with the days, so code that reads it must expect
        // a gap at the car days.
        daily.dailyRewardText.emplace_back();
    } else {
        // PrizeFace sets this pointer before it is dereferenced below.
        Text* reward = nullptr;
        PrizeFace("Face", tile, d.prize, d.amount, art, &reward);
        daily.dailyRewardText.emplace_back(*reward);
    }
    // Made last, so it comes after the caption and the faces among the tile's children. Unlike the
    // glow, it is left switched on here.
    Image& dull = ui::MakeFullPanel("Dull", tile, ui::kShade);
    dull.raycastTarget = false;
    daily.dullEffect.emplace_back(dull.gameObject());
}

}  // namespace

void BuildDailyRewardPanel(GameObject& canvas, MenuParts& parts) {
    GameObject* card = nullptr;
    GameObject& panel = ui::ModalPanel("DailyRewradPanel", canvas, {1700.0f, 960.0f}, &card, ui::kCard);
    // The check lives on an object of its own, not on the panel, so hiding the panel does not
    // deactivate it.
    GameObject& root = GameObject::Create("DailyRewardCheck");
    auto& daily = root.AddComponent<DailyRewardCheck>();
    daily.DailyRewradPanel = panel;
    daily.mysteryBoxInstance = parts.boxes;
    daily.cashText = parts.menu.cashText;
    daily.dailyRewardSelectorSprite = MakeSprite("dayTileToday", ui::FlatPicture(ui::WithAlpha(ui::kGold, 0.3f)));

    texts::Localize(ui::CardTitle(*card, "", 400.0f), "daily.title");
    // The car pictures start empty and are filled by the loop below, which therefore has to finish
    // before the tiles are built.
    TileArt art{parts.art.coin, MakeSprite("chest", ChestPicture()), {}};
    for (int car = 0; car < MainMenuManager::kCars; ++car)
        art.car[car] = MakeSprite("carCard", ui::CarCardPicture(ui::kCarCardPaints[car]));
    // Must run in day order, because Tile appends to the lists that are later read by day.
    for (int day = 0; day < DailyRewardCheck::kDays; ++day) Tile(*card, day, art, daily);

    // Neither button hides the panel itself. Both hand over to the check, which holds the panel.
    Button& claim = ui::MainButton("ClaimButton", *card, At({220.0f, -405.0f}, {400.0f, 120.0f}), MenuWords("daily.claim"),
                                   On(daily, [](DailyRewardCheck& d) { d.DailyReward_Claim_Btn_Click(); }));
    texts::Localize(claim, "daily.claim");
    Button& later = ui::RoundButton("LaterButton", *card, At({-220.0f, -405.0f}, {360.0f, 120.0f}), MenuWords("daily.later"),
                                    On(daily, [](DailyRewardCheck& d) { d.DailyReward_Cancel_Btn_Click(); }));
    texts::Localize(later, "daily.later");
}

}  // namespace cabbie::menu
