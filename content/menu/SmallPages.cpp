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
        std::shared_ptr<const Bitmap> (*picture)();
    };
    const Choice choices[] = {{"weather.clear", -330.0f, SunPicture}, {"weather.rain", 330.0f, RainPicture}};
    for (int i = 0; i < 2; ++i) {
        const Choice& c = choices[i];
        Button& card = ui::RoundButton(i == 0 ? "Clear" : "Rainy", page, At({c.x, -20.0f}, {560.0f, 560.0f}), "",
                                       On(menu, [i](MainMenuManager& m) { m.SelectEnvironment(i); }), ui::kPanel);
        GameObject& g = card.gameObject();
        Image& icon = ui::RoundPanel("Icon", g, At({0.0f, 50.0f}, {340.0f, 340.0f}), ui::kWhite, 30.0f);
        icon.sprite = MakeSprite(c.key, c.picture());
        icon.raycastTarget = false;
        ui::MakeLabel("Name", g, At({0.0f, -200.0f}, {500.0f, 90.0f}), MenuWords(c.key), 60).raycastTarget = false;
        if (i == 0) continue;
        // The rainy card stays covered until it is bought.
        Button& lock = ui::RoundButton("RainyLock", g, At({0.0f, 0.0f}, {560.0f, 560.0f}), "", {},
                                       ui::WithAlpha(ui::kShade, 0.75f));
        ui::MakePicture("Padlock", lock.gameObject(), At({0.0f, 120.0f}, {150.0f, 150.0f}), parts.art.padlock);
        ui::MainButton("UnlockButton", lock.gameObject(), At({0.0f, -50.0f}, {440.0f, 130.0f}),
                       MenuWords("weather.unlock"), On(menu, [](MainMenuManager& m) { m.UnlockWeather(); }));
        menu.rainyLock = lock.gameObject();
    }
    ui::RoundButton("BackButton", page, At({-170.0f, -90.0f}, {260.0f, 120.0f}, {1.0f, 1.0f}),
                    MenuWords("weather.back"), Switch({Ref<GameObject>(page)}, {}));

    menu.rainyLockinfoPanel =
        MenuDialog("RainyLockInfoPanel", canvas, {1000.0f, 420.0f}, "garage.notEnoughTitle", "weather.notEnough",
                   {Answer("OkButton", "dialog.ok", {0.0f, -120.0f}, {300.0f, 110.0f}, {}, true, true)})
            .panel;
}

void BuildSettingsPage(GameObject& canvas, MenuParts& parts) {
    ControlsManagerMenu& controls = parts.controls;
    const ui::Dialog settings =
        MenuDialog("SettingsPanel", canvas, {1300.0f, 620.0f}, "settings.title", "settings.controls");
    GameObject* card = &settings.card;
    // Magenta, so the white scheme name stays readable on the chosen one.
    controls.highlighter = MakeSprite("highlighter", ui::FlatPicture(ui::kMagenta));
    controls.normal = MakeSprite("normal", ui::FlatPicture(ui::kButton));
    GameObject& row = ui::MakeWidget("ControlsRow", *card, At({0.0f, -20.0f}, {1150.0f, 140.0f}));
    const std::vector<Button*> schemes = ui::MakeButtonRow(
        row, "Scheme", ControlsManagerMenu::kSchemes, {205.0f, 130.0f}, 225.0f,
        [](int i) { return MenuWords("controls." + std::to_string(i)); },
        [&controls](int i) { return On(controls, [i](ControlsManagerMenu& c) { c.SelectControls(i); }); }, ui::kWhite);
    for (Button* b : schemes) {
        Image* face = b->gameObject().GetComponent<Image>();
        face->sprite = controls.normal;
        controls.controlButtons.emplace_back(*face);
    }
    controls.Keyboard = schemes[ControlsManagerMenu::kKeyboardScheme]->gameObject();
    ui::MainButton("DoneButton", *card, At({0.0f, -210.0f}, {340.0f, 120.0f}), MenuWords("settings.done"),
                   Switch({Ref<GameObject>(settings.panel)}, {}));
}

void BuildCountryPicker(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    const ui::Dialog picker = MenuDialog("CountrySelectionPanel", canvas, {1560.0f, 860.0f}, "country.title", "");
    GameObject* card = &picker.card;
    GameObject& grid = ui::MakeWidget("Flags", *card, At({0.0f, 20.0f}, {1440.0f, 560.0f}));
    // The frame goes first, so it is drawn behind the flag it moves to.
    Image& frame = ui::Shape("CountrySelector", grid, At({0.0f, 0.0f}, {232.0f, 166.0f}), ui::kYellow, 18.0f);
    menu.countrySelector = *frame.GetComponent<RectTransform>();
    for (int i = 0; i < kCountries; ++i) {
        const Vector2 at{(static_cast<float>(i % 6) - 2.5f) * 240.0f, i < 6 ? 130.0f : -150.0f};
        Button& flag =
            ui::RoundButton("Flag" + std::to_string(i), grid, At(at, {210.0f, 140.0f}), "",
                            On(menu, [i](MainMenuManager& m) { m.HighLightSelectedCountry(i); }), ui::kWhite);
        Image* picture = flag.gameObject().GetComponent<Image>();
        picture->sprite = MakeSprite("flag", FlagPicture(i));
        picture->cornerRadius = 10.0f;
        menu.country.emplace_back(*flag.gameObject().GetComponent<RectTransform>());
        ui::MakeLabel("Name", grid, At(at - Vector2(0.0f, 112.0f), {236.0f, 56.0f}),
                      MenuWords("country." + std::to_string(i)), ui::text::kSmall);
    }
    ui::MainButton("OkButton", *card, At({0.0f, -340.0f}, {320.0f, 120.0f}), MenuWords("country.ok"),
                   [menu = Ref<MainMenuManager>(menu), self = Ref<GameObject>(picker.panel)] {
                       if (MainMenuManager* m = menu.get()) m->ClickOk();
                       if (GameObject* p = self.get()) p->SetActive(false);
                   });
}

}  // namespace cabbie::menu
