#pragma once
// The pieces the menu scene is made of: the components being filled, the showroom, and one
// builder per page. Positions are canvas units of the 1920x1080 reference, y up.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "content/garage/Showroom.h"
#include "content/menu/MenuTexts.h"
#include "game/ui/UiKit.h"

namespace cabbie {
class AchievementManager;
class CarLockManager;
class ControlsManagerMenu;
class CustomAnimationManager;
class MainMenuManager;
class ModesManager;
class MysteryBoxManager;
class ProgressManager;
class SoundLibrary;
}  // namespace cabbie

namespace cabbie::menu {

// The menu's pictures, made once per scene build and shared by every page that shows them.
struct MenuArt {
    std::shared_ptr<const Sprite> skyline, coin, arrowLeft, arrowRight, padlock, video, cardEmpty;
    static MenuArt Make();
};

struct MenuParts {
    MainMenuManager& menu;
    CarLockManager& locks;
    ModesManager& modes;
    ProgressManager& progress;
    ControlsManagerMenu& controls;
    MysteryBoxManager& boxes;
    const garage::Showroom& showroom;
    const art::ArtKit& kit;
    SoundLibrary& sounds;
    const MenuArt& art;
};

// Pages, drawn in this order (later ones over earlier ones).
void BuildMainPage(GameObject& canvas, MenuParts& parts);
void BuildGaragePage(GameObject& canvas, MenuParts& parts);
// The garage's customisation panel, on the garage page.
void BuildCustomizePage(GameObject& garagePage, MenuParts& parts);
// The garage's tuning panel (upgrades), on the garage page.
void BuildTuningPage(GameObject& garagePage, MenuParts& parts);
// The garage's shops show the balance they leave in `coins` (the menu's balance chip, made
// after the garage page).
void WireGarageCoins(const garage::Showroom& showroom, GameObject& garagePage, const Ref<Text>& coins);
void BuildModePage(GameObject& canvas, MenuParts& parts);
void BuildLevelPages(GameObject& canvas, MenuParts& parts);
void BuildWeatherPage(GameObject& canvas, MenuParts& parts);
// The theory test, opened from the main page, with its end panels.
void BuildTheoryTestPage(GameObject& canvas, MenuParts& parts);
void BuildSettingsPage(GameObject& canvas, MenuParts& parts);
// The settings page's "Follow us" button and its panel: the social pages, the store pages, the
// privacy policy and the promoted games.
void BuildOutsideLinks(GameObject& canvas, MenuParts& parts);
void BuildCountryPicker(GameObject& canvas, MenuParts& parts);
void BuildDialogs(GameObject& canvas, MenuParts& parts);
void BuildBoxScreen(GameObject& canvas, MenuParts& parts);
void BuildLoadingScreen(GameObject& canvas, MenuParts& parts);
// The reward panels over the pages: the daily reward and the free coins.
void BuildDailyRewardPanel(GameObject& canvas, MenuParts& parts);
void BuildFreeCoinsDialog(GameObject& canvas, MenuParts& parts);
// The achievements page and its button on the main page; the manager takes the balance chip
// once the chip is made.
AchievementManager& BuildAchievementsPage(GameObject& canvas, MenuParts& parts);
// The licence offer (the menu's drivingTestPanel), the card editor and the badge's wiring.
void BuildLicencePages(GameObject& canvas, MenuParts& parts);

// Shared look and wiring of the pages.
ui::Place At(Vector2 position, Vector2 size, Vector2 anchor = {0.5f, 0.5f});
// Keeps each label (a Text, or a button's label) under `root` at `path` on the text of its key
// in the game language, so a language switch shows on it at once.
void BindLabels(GameObject& root, std::initializer_list<std::pair<std::string_view, std::string_view>> pathsAndKeys);
// A full-screen page, over `backdrop` (the city skyline) when given, shown or hidden.
GameObject& Page(const std::string& name, GameObject& canvas, std::shared_ptr<const Sprite> backdrop, bool shown);
Text& PageTitle(GameObject& page, const std::string& key, float y = -90.0f);
// A dialog of the menu: the title and line are text keys; buttons as ui::MakeDialog takes them.
ui::Dialog MenuDialog(const std::string& name, GameObject& canvas, Vector2 size, const std::string& titleKey,
                      const std::string& bodyKey, std::initializer_list<ui::DialogButton> buttons = {});
// A dialog's button, `main` (yellow) or plain, placed in its card.
ui::DialogButton Answer(const char* name, const std::string& key, Vector2 position, Vector2 size,
                        std::function<void()> onClick, bool main = true, bool closes = false);

// A click handler that calls `f` on the component while it lives.
template <class T, class F>
std::function<void()> On(T& component, F f) {
    return [ref = Ref<T>(component), f] {
        if (T* c = ref.get()) f(*c);
    };
}
// Hides and shows objects, as scene buttons that switch pages do alongside their calls.
std::function<void()> Switch(std::initializer_list<Ref<GameObject>> hide, std::initializer_list<Ref<GameObject>> show);

}  // namespace cabbie::menu
