// The weather page with the rainy purchase, the settings page with the controls choice, and
// the country picker.
#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/ControlsManagerMenu.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie::menu {

void BuildWeatherPage(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    GameObject& page = Page("EnvironmentPanel", canvas, parts.art.skyline, false);
    menu.environmentPanel = page;
    PageTitle(page, "weather.title");
    struct Choice {
        const char* key;
        float x;
        // A pointer to the drawing function, so each picture is drawn only when its card is built.
        std::shared_ptr<const Bitmap> (*picture)();
    };
    // The position in this array is the number given to SelectEnvironment: 0 for clear, 1 for
    // rain. Reordering the rows would change what each card selects.
    const Choice choices[] = {{"weather.clear", -330.0f, SunPicture}, {"weather.rain", 330.0f, RainPicture}};
    for (int i = 0; i < 2; ++i) {
        const Choice& c = choices[i];
        Button& card = levelui::RoundButton(i == 0 ? "Clear" : "Rainy", page, At({c.x, -20.0f}, {560.0f, 560.0f}), "",
                                            On(menu, [i](MainMenuManager& m) { m.SelectEnvironment(i); }), ui::kPanel);
        GameObject& g = card.gameObject();
        if (Transform* label = g.transform().Find("Label")) label->gameObject().SetActive(false);
        Image& icon = levelui::RoundPanel("Icon", g, At({0.0f, 50.0f}, {340.0f, 340.0f}), ui::kWhite, 30.0f);
        icon.sprite = MakeSprite(c.key, c.picture());
        // Takes no raycasts, so the card under the icon remains the target of a tap.
        icon.raycastTarget = false;
        ui::MakeLabel("Name", g, At({0.0f, -200.0f}, {500.0f, 90.0f}), MenuWords(c.key), 60).raycastTarget = false;
        // The rest of the loop builds the lock, which only the rainy card has.
        if (i == 0) continue;
        // The rainy card stays covered until it is bought.
        Button& lock = levelui::RoundButton("RainyLock", g, At({0.0f, 0.0f}, {560.0f, 560.0f}), "", {},
                                            Vector4(0.04f, 0.05f, 0.08f, 0.75f));
        // The cover is a button as large as the card but with no action, so while it is up a tap
        // lands on it and doesn't select rain.
        if (Transform* label = lock.gameObject().transform().Find("Label")) label->gameObject().SetActive(false);
        Image& padlockIcon = ui::MakePanel("Padlock", lock.gameObject(), At({0.0f, 120.0f}, {150.0f, 150.0f}), ui::kWhite);
        padlockIcon.sprite = parts.art.padlock;
        padlockIcon.raycastTarget = false;
        // A child of the cover, so it disappears together with it once the cover is hidden.
        levelui::MainButton("UnlockButton", lock.gameObject(), At({0.0f, -50.0f}, {440.0f, 130.0f}),
                            MenuWords("weather.unlock"), On(menu, [](MainMenuManager& m) { m.UnlockWeather(); }));
        menu.rainyLock = lock.gameObject();
    }
    // Only closes this page; no other page is named to open in its place.
    levelui::RoundButton("BackButton", page, At({-170.0f, -90.0f}, {260.0f, 120.0f}, {1.0f, 1.0f}), MenuWords("weather.back"),
                         Switch({Ref<GameObject>(page)}, {}));

    GameObject* card = nullptr;
    // Hangs on the canvas and not on the weather page, so BuildMenu can find it by name and lift
    // it over the coin chip. The title is shared with the garage's notice.
    GameObject& poor = Dialog("RainyLockInfoPanel", canvas, {1000.0f, 420.0f}, "garage.notEnoughTitle", "weather.notEnough", &card);
    levelui::MainButton("OkButton", *card, At({0.0f, -120.0f}, {300.0f, 110.0f}), MenuWords("dialog.ok"),
                        Switch({Ref<GameObject>(poor)}, {}));
    menu.rainyLockinfoPanel = poor;
}

void BuildSettingsPage(GameObject& canvas, MenuParts& parts) {
    ControlsManagerMenu& controls = parts.controls;
    GameObject* card = nullptr;
    GameObject& panel = Dialog("SettingsPanel", canvas, {1300.0f, 620.0f}, "settings.title", "settings.controls", &card);
    // Magenta, so the white scheme name stays readable on the chosen one.
    controls.highlighter = MakeSprite("highlighter", levelui::FlatPicture(ui::kMagenta));
    controls.normal = MakeSprite("normal", levelui::FlatPicture(ui::kButton));
    GameObject& row = ui::MakeWidget("ControlsRow", *card, At({0.0f, -20.0f}, {1150.0f, 140.0f}));
    // Offsets count from scheme 2 in the middle: scheme 0 sits at -450 and scheme 4 at 450, with
    // 20 between buttons. With another number of schemes the row would no longer be centred.
    for (int i = 0; i < ControlsManagerMenu::kSchemes; ++i) {
        // The "controls." keys have no rows in the menu's table, so these names come from the
        // level screens' words.
        Button& b = levelui::RoundButton("Scheme" + std::to_string(i), row,
                                         At({static_cast<float>(i - 2) * 225.0f, 0.0f}, {205.0f, 130.0f}),
                                         MenuWords("controls." + std::to_string(i)),
                                         On(controls, [i](ControlsManagerMenu& c) { c.SelectControls(i); }), ui::kWhite);
        Image* face = b.gameObject().GetComponent<Image>();
        // Every button starts with the normal face; none is marked as chosen here.
        face->sprite = controls.normal;
        // Added in loop order, so the position in the list equals the scheme number passed to
        // SelectControls.
        controls.controlButtons.emplace_back(*face);
        if (i == ControlsManagerMenu::kKeyboardScheme) controls.Keyboard = b.gameObject();
    }
    levelui::MainButton("DoneButton", *card, At({0.0f, -210.0f}, {340.0f, 120.0f}), MenuWords("settings.done"),
                        Switch({Ref<GameObject>(panel)}, {}));
}

void BuildCountryPicker(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    GameObject* card = nullptr;
    GameObject& panel = Dialog("CountrySelectionPanel", canvas, {1560.0f, 860.0f}, "country.title", "", &card);
    GameObject& grid = ui::MakeWidget("Flags", *card, At({0.0f, 20.0f}, {1440.0f, 560.0f}));
    // The frame goes first, so it is drawn behind the flag it moves to.
    Image& frame = levelui::RoundPanel("CountrySelector", grid, At({0.0f, 0.0f}, {232.0f, 166.0f}), ui::kYellow, 18.0f);
    // The frame is larger than a flag and must not catch taps meant for the flags.
    frame.raycastTarget = false;
    // The menu gets the frame's rectangle, which it can move onto one of the rectangles collected
    // in menu.country.
    menu.countrySelector = *frame.GetComponent<RectTransform>();
    // One index ties together the flag's picture, its name, its place in menu.country and the
    // number sent on a tap, so all four must keep the same country order.
    for (int i = 0; i < kCountries; ++i) {
        // Two rows of six, centred on the grid. Flag 7 is in column 1 of the lower row: (1 - 2.5)
        // * 240 = -360 across and -150 down. A flag 12 would land exactly on flag 6, so more
        // countries need a new layout.
        const Vector2 at{(static_cast<float>(i % 6) - 2.5f) * 240.0f, i < 6 ? 130.0f : -150.0f};
        Button& flag = levelui::RoundButton("Flag" + std::to_string(i), grid, At(at, {210.0f, 140.0f}), "",
                                            On(menu, [i](MainMenuManager& m) { m.HighLightSelectedCountry(i); }), ui::kWhite);
        if (Transform* label = flag.gameObject().transform().Find("Label")) label->gameObject().SetActive(false);
        Image* picture = flag.gameObject().GetComponent<Image>();
        picture->sprite = MakeSprite("flag", FlagPicture(i));
        picture->cornerRadius = 10.0f;
        menu.country.emplace_back(*flag.gameObject().GetComponent<RectTransform>());
        // The name hangs on the grid, not on the flag. Its centre is 112 below the flag's, which
        // leaves 14 between the flag's lower edge and the label.
        ui::MakeLabel("Name", grid, At(at - Vector2(0.0f, 112.0f), {236.0f, 56.0f}), MenuWords("country." + std::to_string(i)),
                      32);
    }
    // ClickOk runs before the panel is hidden. Both objects are held as Refs and tested at the
    // tap, so one that no longer exists is skipped.
    levelui::MainButton("OkButton", *card, At({0.0f, -340.0f}, {320.0f, 120.0f}), MenuWords("country.ok"),
                        [menu = Ref<MainMenuManager>(menu), self = Ref<GameObject>(panel)] {
                            if (MainMenuManager* m = menu.get()) m->ClickOk();
                            if (GameObject* p = self.get()) p->SetActive(false);
                        });
}

}  // namespace cabbie::menu
