// The three level pages (Career, Job, Stunt), twenty buttons each in a 5 x 4 grid. Level j
// below the next level to play shows the open face, the next one the highlighted face; every
// level after the first carries a lock overlay (entry j sits on level j + 1) that offers the
// video for the next level, with its video badge; the first Career levels carry tutorial hands.
#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "content/texts/GameTexts.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie::menu {
namespace {

constexpr int kColumns = 5;
constexpr Vector2 kButton{250.0f, 165.0f};
constexpr Vector2 kSpacing{300.0f, 195.0f};

struct ModeLevels {
    const char* panel;
    int mode;  // 0 Career, 1 Job, 4 Stunt
    std::vector<Ref<Image>> MainMenuManager::*levels;
    std::vector<Ref<GameObject>> MainMenuManager::*locks;
    std::vector<Ref<GameObject>> MainMenuManager::*badges;
    Ref<GameObject> MainMenuManager::*page;
};

std::function<void()> Choose(MainMenuManager& menu, int mode, int level) {
    if (mode == 4) return On(menu, [level](MainMenuManager& m) { m.SelectStuntLevel(level); });
    const int index = LevelNumber(static_cast<GameMode>(mode), level);
    return On(menu, [index](MainMenuManager& m) { m.SelectLevel(index); });
}

std::function<void()> Offer(MainMenuManager& menu, int mode, int entry) {
    if (mode == 0) return On(menu, [entry](MainMenuManager& m) { m.ShowVideoAdPanelForLevelUnlockCareer(entry); });
    if (mode == 1) return On(menu, [entry](MainMenuManager& m) { m.ShowVideoAdPanelForLevelUnlockJob(entry); });
    return On(menu, [entry](MainMenuManager& m) { m.ShowVideoAdPanelForLevelUnlockStunt(entry); });
}

void LevelPage(GameObject& canvas, MainMenuManager& menu, const MenuArt& art, const ModeLevels& m) {
    GameObject& page = Page(m.panel, canvas, art.skyline, false);
    menu.*m.page = page;
    PageTitle(page, "levels." + std::to_string(m.mode));
    GameObject& grid = ui::MakeWidget("Levels", page, At({0.0f, -30.0f}, {kSpacing.x * kColumns, kSpacing.y * 4.0f}));
    for (int level = 0; level < MainMenuManager::kLevelsPerMode; ++level) {
        const float x = (static_cast<float>(level % kColumns) - 2.0f) * kSpacing.x;
        const float y = (1.5f - static_cast<float>(level / kColumns)) * kSpacing.y;
        Button& b = ui::RoundButton("Level" + std::to_string(level), grid, At({x, y}, kButton),
                                    std::to_string(level + 1), Choose(menu, m.mode, level), ui::kWhite);
        Image& face = *b.gameObject().GetComponent<Image>();
        face.sprite = menu.normalLevel;
        if (Text* t = ui::LabelOf(b)) {
            t->color = ui::kDark;
            t->fontSize = t->resizeTextMaxSize = 64;
        }
        // "Level 3" in the game language, so the tiles switch with the language menu.
        texts::Localize(b, "levels.number", {startup::NumberArg("level", level + 1)});
        (menu.*m.levels).emplace_back(face);
        if (m.mode == 0 && level < 3) {
            // Inside the tile's corner, clear of the tiles around it.
            GameObject& hand = ui::PointingHand("Hand", b.gameObject(),
                                                At({-46.0f, 46.0f}, {84.0f, 84.0f}, {1.0f, 0.0f}), MenuWords("hand"));
            BindLabels(hand, {{"Tap", "hand"}});
            menu.levelAnimArrow.emplace_back(hand);
        }
        if (level == 0) continue;
        // Over the whole button, so a locked level cannot be chosen; a tap offers the video.
        Button& lock = ui::RoundButton("Lock", b.gameObject(), At({0.0f, 0.0f}, kButton), "",
                                       Offer(menu, m.mode, level - 1), ui::WithAlpha(ui::kShade, 0.62f));
        // In the corner, so the level's number still reads through the shade.
        ui::MakePicture("Padlock", lock.gameObject(), At({40.0f, 40.0f}, {58.0f, 58.0f}, {0.0f, 0.0f}), art.padlock);
        (menu.*m.locks).emplace_back(lock.gameObject());
        // The video offer: a labelled pill inside the top of the tile, so it reads as "watch to
        // unlock" and not as a play button of a level that cannot be played.
        Image& badge = ui::PillPanel("VideoBadge", lock.gameObject(), At({0.0f, -12.0f}, {214.0f, 54.0f}, {0.5f, 1.0f}),
                                     ui::kMagenta);
        badge.GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
        badge.raycastTarget = false;
        ui::MakePicture("Video", badge.gameObject(), At({28.0f, 0.0f}, {40.0f, 40.0f}, {0.0f, 0.5f}), art.video);
        Text& unlock = ui::MakeLabel("Label", badge.gameObject(), At({26.0f, 0.0f}, {140.0f, 48.0f}), "", 30);
        unlock.wrap = false;
        unlock.resizeTextForBestFit = true;
        unlock.resizeTextMaxSize = 30;
        unlock.resizeTextMinSize = ui::text::kFitMin;
        unlock.raycastTarget = false;
        texts::Localize(unlock, "levels.unlock");
        badge.gameObject().SetActive(false);
        (menu.*m.badges).emplace_back(badge.gameObject());
    }
    ui::RoundButton("BackButton", page, At({-170.0f, -90.0f}, {260.0f, 120.0f}, {1.0f, 1.0f}), MenuWords("levels.back"),
                    Switch({Ref<GameObject>(page)}, {menu.modePanel}));
    BindLabels(page, {{"BackButton", "levels.back"}});
}

}  // namespace

void BuildLevelPages(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    menu.normalLevel = MakeSprite("normalLevel", LevelFacePicture(false));
    menu.highlightedLevel = MakeSprite("highlightedLevel", LevelFacePicture(true));
    const ModeLevels pages[] = {
        {"CareerLevelsPanel", 0, &MainMenuManager::careerLevels, &MainMenuManager::careerLevelLock,
         &MainMenuManager::levelVideoIconCareer, &MainMenuManager::careerLevelsPanel},
        {"JobLevelsPanel", 1, &MainMenuManager::jobLevels, &MainMenuManager::jobLevelLock,
         &MainMenuManager::levelVideoIconJob, &MainMenuManager::jobLevelsPanel},
        {"StuntLevelsPanel", 4, &MainMenuManager::stuntLevels, &MainMenuManager::stuntLevelLock,
         &MainMenuManager::levelVideoIconStunt, &MainMenuManager::stuntLevelsPanel},
    };
    for (const ModeLevels& m : pages) LevelPage(canvas, menu, parts.art, m);
}

}  // namespace cabbie::menu
