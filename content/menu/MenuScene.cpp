/*
 * Builds the main-menu scene in one pass: the car showroom, the controllers, then a canvas that
 * the page builders fill. Each builder gets the same bundle of parts and stores its widgets in the
 * controllers' fields, so later builders can rely on what earlier ones set. The controllers sit on
 * objects that stay switched off until everything is wired. Pages are found again by name on the
 * canvas, so lookups come after the builder that makes the page, and the order of creation decides
 * what is drawn on top.
 */
#include "content/menu/MenuScene.h"

#include <memory>

#include "content/art/ArtKit.h"
#include "content/garage/Showroom.h"
#include "content/menu/MenuParts.h"
#include "content/sound/SoundLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/garage/CarLockManager.h"
#include "game/garage/CarSelectionYTrans.h"
#include "game/menu/ControlsManagerMenu.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/ModesManager.h"
#include "game/menu/ShowroomView.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/startup/GeoDataScriptss.h"
#include "game/rewards/ProgressManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie::menu {
namespace {

// The caller must switch the object on itself once the wiring is done.
GameObject& Asleep(const std::string& name) {
    GameObject& g = GameObject::Create(name);
    g.SetActive(false);  // wakes once its fields are filled
    return g;
}

// Null when the path leads nowhere or the object found carries no Button.
Button* ButtonAt(GameObject& canvas, std::string_view path) {
    Transform* t = canvas.transform().Find(path);
    return t ? t->gameObject().GetComponent<Button>() : nullptr;
}

// Adds a listener beside those the page builder gave the button. A path that finds no button is
// passed over silently, so a renamed widget loses its page change without an error.
void Also(GameObject& canvas, std::string_view path, std::function<void()> f) {
    if (Button* b = ButtonAt(canvas, path)) b->onClick.AddListener(std::move(f));
}

// Null when no such panel exists. Several callers dereference the result directly, so the panel
// must already be built.
GameObject* PanelAt(GameObject& canvas, std::string_view name) {
    Transform* t = canvas.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// The page changes that go with the components' own calls, as the scene's buttons make them.
void WireNavigation(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    // The panels are read from the menu now, so its fields must be filled before this runs.
    const Ref<GameObject> main = menu.menuPanel, garagePage(*PanelAt(canvas, "GaragePage")), garage = menu.garage;
    for (const char* path : {"MenuPanel/PlayButton", "MenuPanel/GarageButton"}) Also(canvas, path, Switch({main}, {garagePage}));
    // The carousel is not part of the canvas page, so it has to be hidden along with it.
    Also(canvas, "GaragePage/BackButton", Switch({garagePage, garage}, {main}));
    // Leaves the garage only when the car was taken: a locked car on display is refused.
    Also(canvas, "GaragePage/SelectButton", [garagePage, locks = Ref<CarLockManager>(parts.locks)] {
        const CarLockManager* l = locks.get();
        // The stored car must equal the car on display. With car 2 stored and car 3 shown the page
        // stays open; once 3 is stored it closes. This relies on the choice being stored before
        // this listener runs.
        if (!l || Prefs::GetInt(PrefKeys::Car) != l->counter) return;
        if (GameObject* p = garagePage.get()) p->SetActive(false);
    });
    // These three panels open over the main page, so nothing is hidden.
    Also(canvas, "MenuPanel/SettingsButton", Switch({}, {Ref<GameObject>(*PanelAt(canvas, "SettingsPanel"))}));
    Also(canvas, "MenuPanel/CountryButton", Switch({}, {Ref<GameObject>(*PanelAt(canvas, "CountrySelectionPanel"))}));
    Also(canvas, "MenuPanel/QuitButton", Switch({}, {Ref<GameObject>(*PanelAt(canvas, "ExitPanel"))}));
    // Career, Job and Stunt open their level page half a second later.
    for (const char* path : {"ModePanel/Modes/Mode0", "ModePanel/Modes/Mode1", "ModePanel/Modes/Mode4"})
        Also(canvas, path, Switch({menu.modePanel}, {}));
}

void BuildMenu() {
    const art::ArtKit kit;
    SoundLibrary sounds;
    const garage::Showroom showroom = garage::BuildShowroom(kit);
    showroom.camera->gameObject().AddComponent<AudioListener>();
    GameObject& carousel = *showroom.carousel;
    carousel.SetActive(false);  // the garage; its lock display wakes when it is first shown
    // Keeps the height at which the showroom placed the carousel.
    carousel.AddComponent<CarSelectionYTrans>().YVal = carousel.transform().position().y;

    GameObject& root = Asleep("MainMenuManager");
    auto& menu = root.AddComponent<MainMenuManager>();
    root.AddComponent<startup::GeoDataScriptss>();  // settles the country when a geo-IP host is set
    auto& click = root.AddComponent<AudioSource>();
    click.playOnAwake = false;
    menu.menuAudioSource = click;
    menu.buttonClickSound = sounds.Get(GameSound::ButtonClick);
    menu.garage = carousel;
    menu.car = showroom.cars;

    auto& locks = carousel.AddComponent<CarLockManager>();
    locks.carLock = showroom.dustCovers;
    GameObject& modesRoot = Asleep("ModesManager");
    auto& modes = modesRoot.AddComponent<ModesManager>();
    modes.garage = carousel;
    GameObject& progressRoot = Asleep("ProgressManager");
    auto& progress = progressRoot.AddComponent<ProgressManager>();
    GameObject& controlsRoot = Asleep("ControlsManagerMenu");
    auto& controls = controlsRoot.AddComponent<ControlsManagerMenu>();
    GameObject& boxesRoot = Asleep("MysteryBoxManager");
    auto& boxes = boxesRoot.AddComponent<MysteryBoxManager>();
    boxesRoot.AddComponent<AudioSource>().playOnAwake = false;

    const MenuArt art = MenuArt::Make();
    // The bundle and the art, kit and sounds in it are locals of this function, so a button's
    // listener must hold a Ref to its component and not the bundle.
    MenuParts parts{menu, locks, modes, progress, controls, boxes, showroom, kit, sounds, art};
    GameObject& canvas = ui::MakeCanvas("MenuCanvas", 0);
    BuildMainPage(canvas, parts);
    // The main page has to be built first, because its panel is copied from the menu here.
    modes.menuPanel = menu.menuPanel;
    BuildGaragePage(canvas, parts);
    BuildModePage(canvas, parts);
    BuildLevelPages(canvas, parts);
    BuildWeatherPage(canvas, parts);
    BuildTheoryTestPage(canvas, parts);
    AchievementManager& achievements = BuildAchievementsPage(canvas, parts);
    BuildBoxScreen(canvas, parts);
    // The balance, over every page and the box screen, under the dialogs.
    menu.cashText = ui::MakeCoinChip(canvas, At({260.0f, -90.0f}, {400.0f, 110.0f}, {0.0f, 1.0f}), art.coin);
    // The menu, the box screen and the achievements page share one balance label.
    boxes.coinsTextMenu = menu.cashText;
    achievements.coinsText = menu.cashText;
    WireGarageCoins(showroom, *PanelAt(canvas, "GaragePage"), menu.cashText);
    BuildSettingsPage(canvas, parts);
    BuildOutsideLinks(canvas, parts);
    BuildCountryPicker(canvas, parts);
    boxes.countrySelectionPanel = PanelAt(canvas, "CountrySelectionPanel");
    BuildDialogs(canvas, parts);
    BuildLicencePages(canvas, parts);
    BuildDailyRewardPanel(canvas, parts);
    BuildFreeCoinsDialog(canvas, parts);
    BuildLoadingScreen(canvas, parts);  // last: over everything
    // The pages' own notices go over the coin chip too, in the order they were made.
    for (const char* notice : {"ProgressDialog", "NotEnoughCoins", "NewCarUnlockMSG", "MissingScenePanel", "RainyLockInfoPanel"})
        if (GameObject* g = PanelAt(canvas, notice)) g->transform().SetAsLastSibling();
    // Each notice raised above has just moved in front of the loading screen, so that screen is
    // put last again.
    PanelAt(canvas, "LoadingPanel")->transform().SetAsLastSibling();
    WireNavigation(canvas, parts);
    auto& view = root.AddComponent<ShowroomView>();
    view.view = showroom.camera;
    view.seeThroughPages = {Ref<GameObject>(*PanelAt(canvas, "GaragePage"))};

    // The controllers wake here, the menu first, with their fields filled. The carousel is left
    // out on purpose and stays off.
    root.SetActive(true);
    for (GameObject* g : {&modesRoot, &progressRoot, &controlsRoot, &boxesRoot}) g->SetActive(true);
}

}  // namespace

void RegisterMenuScene(SceneSystem& scenes) { scenes.Register({kMenuScene, kMenuSceneIndex, {[] { BuildMenu(); }}}); }

}  // namespace cabbie::menu
