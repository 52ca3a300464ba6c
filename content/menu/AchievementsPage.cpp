// The achievements screen: every goal of the list on one page, three columns of cards (the
// goal's picture, what it asks, the coins it pays, and Claim, the claimed mark or a faded
// cover), opened from the main page's Achievements button, which wears a dot while a reward
// waits. A claim counts its coins up in the balance chip behind a cover that takes the taps.
#include <string>

#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "content/texts/GameTexts.h"
#include "engine/core/Transform.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/AchievementList.h"
#include "game/rewards/AchievementManager.h"

namespace cabbie::menu {
namespace {

using startup::NumberArg;
using Icon = ui::AchievementIcon;
namespace K = PrefKeys;

constexpr Vector2 kEntry{600.0f, 136.0f};
constexpr float kColumnPitch = 630.0f, kRowPitch = 142.0f, kTopRow = 295.0f;
constexpr int kColumns = 3;

// How an entry reads and looks: its caption (a key with an optional count or car) and picture.
struct Face {
    const char* caption;
    int count = 0;  // 0: none
    Icon icon = Icon::Flag;
    int car = -1;  // a car's card instead of the icon
};

Face FaceOf(std::string_view key) {
    if (key == K::Career2Cleared) return {"ach.careerLevels", 2, Icon::Flag};
    if (key == K::Career5Cleared) return {"ach.careerLevels", 5, Icon::Flag};
    if (key == K::ClearCareerMode) return {"ach.clearCareer", 0, Icon::Cup};
    if (key == K::Job3Cleared) return {"ach.jobLevels", 3, Icon::Briefcase};
    if (key == K::Job8Cleared) return {"ach.jobLevels", 8, Icon::Briefcase};
    if (key == K::ClearJobMode) return {"ach.clearJob", 0, Icon::Cup};
    if (key == K::Stunt5Cleared) return {"ach.stuntCourses", 5, Icon::Ramp};
    if (key == K::ClearStuntMode) return {"ach.clearStunt", 0, Icon::Cup};
    if (key == K::ThreeRidesInFreeMode) return {"ach.freeRides", 3, Icon::TaxiSign};
    if (key == K::ThreeLevelsWithOutHit) return {"ach.noHitLevels", 3, Icon::Shield};
    if (key == K::Test2Cleared) return {"ach.testsPassed", 2, Icon::TestSheet};
    if (key == K::Test5Cleared) return {"ach.testsPassed", 5, Icon::TestSheet};
    if (key == K::DrivenFor50Miles) return {"ach.miles", 50, Icon::Road};
    if (key == K::DrivenFor100Miles) return {"ach.miles", 100, Icon::Road};
    if (key == K::UnlockAtlesCab) return {"ach.ownCar", 0, Icon::Key, 4};
    if (key == K::UnlockRoadStarCab) return {"ach.ownCar", 0, Icon::Key, 8};
    return {"ach.allCars", 0, Icon::Key};
}

// One line that shrinks to fit its box in every language.
Text& Caption(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, int fontSize, Vector4 colour) {
    Text& t = ui::MakeLabel(name, parent, At(at, size), "", fontSize, TextAnchor::MiddleLeft, colour);
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = ui::text::kFitMin;
    t.resizeTextMaxSize = fontSize;
    t.raycastTarget = false;
    return t;
}

void Entry(GameObject& list, int index, const AchievementListEntry& goal, AchievementManager& manager,
           const MenuParts& parts) {
    const Face face = FaceOf(goal.key);
    const float x = (static_cast<float>(index % kColumns) - 1.0f) * kColumnPitch;
    const float y = kTopRow - static_cast<float>(index / kColumns) * kRowPitch;
    Image& card = ui::RoundPanel("Entry" + std::to_string(index), list, At({x, y}, kEntry), ui::kPanel);
    GameObject& g = card.gameObject();

    const auto picture = face.car >= 0 ? ui::CarCardPicture(ui::kCarCardPaints[face.car]) : ui::AchievementPicture(face.icon);
    ui::MakePicture("Picture", g, At({-232.0f, 0.0f}, face.car >= 0 ? Vector2{114.0f, 76.0f} : Vector2{104.0f, 104.0f}),
                    MakeSprite("achievement", picture));
    startup::TextArgs args;
    if (face.count > 0) args.push_back(NumberArg("count", face.count));
    if (face.car >= 0) args.push_back(startup::WordArg("car", std::string(texts::TextOf("car." + std::to_string(face.car)))));
    texts::Localize(Caption(g, "Caption", {-15.0f, 24.0f}, {280.0f, 48.0f}, 30, ui::kWhite), face.caption, std::move(args));
    texts::Localize(Caption(g, "Reward", {-15.0f, -30.0f}, {280.0f, 42.0f}, 30, ui::kGold), "coins.count",
                    {NumberArg("coins", goal.reward)});

    Button& claim = ui::MainButton("ClaimButton", g, At({218.0f, 0.0f}, {140.0f, 96.0f}), MenuWords("daily.claim"),
                                   On(manager, [index](AchievementManager& m) { m.ClaimAchievemnet(index); }));
    texts::Localize(claim, "daily.claim");
    claim.gameObject().SetActive(false);
    Text& claimed = Caption(g, "Claimed", {218.0f, 0.0f}, {150.0f, 48.0f}, 30, ui::kGreen);
    claimed.alignment = TextAnchor::MiddleCenter;
    texts::Localize(claimed, "free.collected");
    claimed.gameObject().SetActive(false);
    Image& coin = ui::MakePicture("CoinsAnimation", g, At({218.0f, 62.0f}, {64.0f, 64.0f}), parts.art.coin);
    coin.gameObject().SetActive(false);
    // An open goal: the whole card under a veil, nothing to press.
    Image& fade = ui::RoundPanel("Fade", g, At({0.0f, 0.0f}, kEntry), ui::WithAlpha(ui::kShade, 0.7f));
    fade.raycastTarget = false;

    manager.playerPrefName.emplace_back(goal.key);
    manager.rewardValue.push_back(goal.reward);
    manager.claimButton.emplace_back(claim.gameObject());
    manager.claimedButton.emplace_back(claimed.gameObject());
    manager.claimFade.emplace_back(fade.gameObject());
    manager.coinsAnimation.emplace_back(coin.gameObject());
}

}  // namespace

AchievementManager& BuildAchievementsPage(GameObject& canvas, MenuParts& parts) {
    GameObject& page = Page("AchievementsPanel", canvas, parts.art.skyline, false);
    PageTitle(page, "main.achievements");

    GameObject& root = GameObject::Create("AchievementManager");
    root.SetActive(false);  // wakes with its lists filled
    auto& manager = root.AddComponent<AchievementManager>();
    GameObject& list = ui::MakeStretched("List", page);
    for (std::size_t i = 0; i < kAchievementList.size(); ++i)
        Entry(list, static_cast<int>(i), kAchievementList[i], manager, parts);

    Button& back = ui::RoundButton("BackButton", page, At({-170.0f, -90.0f}, {260.0f, 120.0f}, {1.0f, 1.0f}),
                                   MenuWords("mode.back"), On(manager, [](AchievementManager& m) { m.LeaveScreen(); }));
    texts::Localize(back, "mode.back");
    back.onClick.AddListener(Switch({Ref<GameObject>(page)}, {}));
    // Over the page while a claim counts: the taps go nowhere until the coins are in.
    Image& cover = ui::MakeFullPanel("BlackScreen", page, ui::kClear);
    cover.gameObject().SetActive(false);
    manager.BlackScreen = cover.gameObject();

    // The main page's button, with a dot that lights while a reward waits.
    GameObject& main = *parts.menu.menuPanel.get();
    Button& open = ui::RoundButton("AchievementsButton", main, At({-330.0f, 680.0f}, {420.0f, 110.0f}, {1.0f, 0.0f}),
                                   MenuWords("main.achievements"),
                                   On(manager, [](AchievementManager& m) { m.CheckForReward(); }), ui::kTeal);
    texts::Localize(open, "main.achievements");
    open.onClick.AddListener(Switch({}, {Ref<GameObject>(page)}));
    Image& dot = ui::PillPanel("Highlight", open.gameObject(), At({-10.0f, -10.0f}, {44.0f, 44.0f}, {1.0f, 1.0f}), ui::kMagenta);
    dot.raycastTarget = false;
    dot.gameObject().SetActive(false);
    manager.highLightVector = dot.gameObject();

    root.SetActive(true);
    return manager;
}

}  // namespace cabbie::menu
