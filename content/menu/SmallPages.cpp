// The weather page with the rainy purchase, the settings page with the controls choice, and
// the country picker.
#include "content/menu/MenuParts.h"
#include "content/texts/GameTexts.h"
#include "game/startup/LanguageManager.h"
#include "game/startup/RightToLeftRow.h"
#include "game/startup/QualityTier.h"
#include "game/startup/SoundAndVibrationManager.h"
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
    // The picture is held as a function, so it is drawn when the loop below calls it.
    struct Choice {
        const char* key;
        float x;
        std::shared_ptr<const Bitmap> (*picture)();
    };
    // The order carries meaning: the index goes to SelectEnvironment, 0 for clear and 1 for rain.
    const Choice choices[] = {{"weather.clear", -330.0f, SunPicture}, {"weather.rain", 330.0f, RainPicture}};
    for (int i = 0; i < 2; ++i) {
        const Choice& c = choices[i];
        Button& card = ui::RoundButton(i == 0 ? "Clear" : "Rainy", page, At({c.x, -20.0f}, {560.0f, 560.0f}), "",
                                       On(menu, [i](MainMenuManager& m) { m.SelectEnvironment(i); }), ui::kPanel);
        GameObject& g = card.gameObject();
        Image& icon = ui::RoundPanel("Icon", g, At({0.0f, 50.0f}, {340.0f, 340.0f}), ui::kWhite, 30.0f);
        icon.sprite = MakeSprite(c.key, c.picture());
        // The icon and the name let presses through to the card.
        icon.raycastTarget = false;
        ui::MakeLabel("Name", g, At({0.0f, -200.0f}, {500.0f, 90.0f}), MenuWords(c.key), 60).raycastTarget = false;
        BindLabels(g, {{"Name", c.key}});
        // The clear card is finished here. The cover built next has the card's full 560 by 560
        // size and is a button without an action, so a press on it is taken there and does not
        // select rain.
        if (i == 0) continue;
        // The rainy card stays covered until it is bought.
        Button& lock = ui::RoundButton("RainyLock", g, At({0.0f, 0.0f}, {560.0f, 560.0f}), "", {},
                                       ui::WithAlpha(ui::kShade, 0.75f));
        ui::MakePicture("Padlock", lock.gameObject(), At({0.0f, 120.0f}, {150.0f, 150.0f}), parts.art.padlock);
        Button& unlock = ui::MainButton("UnlockButton", lock.gameObject(), At({0.0f, -50.0f}, {440.0f, 130.0f}),
                                        std::string(texts::TextOf("weather.unlockFor")), On(menu, [](MainMenuManager& m) { m.UnlockWeather(); }));
        // The price comes from the same constant as the notice below, so the two texts cannot
        // disagree.
        texts::Localize(unlock, "weather.unlockFor", {startup::NumberArg("price", MainMenuManager::kWeatherPrice)});
        menu.rainyLock = lock.gameObject();
    }
    // Shows no other page: it just uncovers what lies beneath.
    ui::RoundButton("BackButton", page, At({-170.0f, -90.0f}, {260.0f, 120.0f}, {1.0f, 1.0f}),
                    MenuWords("weather.back"), Switch({Ref<GameObject>(page)}, {}));
    BindLabels(page, {{"BackButton", "weather.back"}});

    // The body text is left empty because it needs the price as an argument, so the line is added
    // by hand. The card is 420 high, its top is 210 above the centre, and the line lands at 210 -
    // 190 = 20.
    const ui::Dialog notEnough =
        MenuDialog("RainyLockInfoPanel", canvas, {1000.0f, 420.0f}, "garage.notEnoughTitle", "",
                   {Answer("OkButton", "dialog.ok", {0.0f, -120.0f}, {300.0f, 110.0f}, {}, true, true)});
    // The line the dialog would place 190 units below the card's top, with the price in it.
    texts::Localize(ui::CardBody(notEnough.card, "", 210.0f - 190.0f), "weather.needCoins",
                    {startup::NumberArg("coins", MainMenuManager::kWeatherPrice)});
    menu.rainyLockinfoPanel = notEnough.panel;
}

namespace {

// A row's caption on the left of the settings card.
void RowCaption(GameObject& card, const char* key, float y) {
    // The key also serves as the object's name. The caption is 560 wide around x = -380, so it
    // ends at -100, clear of the graphics buttons, which begin at 100 - 95 = 5.
    texts::Localize(ui::MakeLabel(std::string(key), card, At({-380.0f, y}, {560.0f, 90.0f}), MenuWords(key), ui::text::kBody,
                                  TextAnchor::MiddleLeft),
                    key);
}

// An on/off pair in one place: the button shown says the state, a press turns it round.
void OnOffPair(GameObject& card, const std::string& stem, float y, Ref<GameObject>& on, Ref<GameObject>& off,
               std::function<void(int)> set) {
    // The number passed is the new state, not the one shown: the button reading On sends 0, the
    // one reading Off sends 1. Both lie at the same spot, so one of them must be hidden at any
    // time.
    Button& onButton = ui::PillButton(stem + "OnButton", card, At({300.0f, y}, {300.0f, 110.0f}), MenuWords("settings.on"),
                                      [set] { set(0); }, ui::kOwned);
    Button& offButton = ui::PillButton(stem + "OffButton", card, At({300.0f, y}, {300.0f, 110.0f}), MenuWords("settings.off"),
                                       [set] { set(1); });
    texts::Localize(onButton, "settings.on");
    texts::Localize(offButton, "settings.off");
    // These references are the manager's own fields, which lets it swap the two buttons later.
    on = onButton.gameObject();
    off = offButton.gameObject();
    offButton.gameObject().SetActive(false);  // a fresh store has both on; the page's start shows the stored state
}

// The language menu: a button per game language, named in its own language, and a frame on
// the chosen one. A choice switches every shown label at once.
void BuildLanguagePanel(GameObject& canvas, GameObject& opener) {
    const ui::Dialog panel = MenuDialog("LanguagePanel", canvas, {1560.0f, 860.0f}, "settings.language", "");
    GameObject& grid = ui::MakeWidget("Languages", panel.card, At({0.0f, 0.0f}, {1440.0f, 560.0f}));
    // Made before the buttons so that it is drawn behind them. At 330 by 116 against their 310 by
    // 100, it leaves a rim of 10 at the sides and 8 above and below.
    Image& frame = ui::Shape("LanguageSelector", grid, At({0.0f, 0.0f}, {330.0f, 116.0f}), ui::kYellow, 18.0f);
    auto& languages = grid.AddComponent<startup::LanguageManager>();
    languages.selector = *frame.GetComponent<RectTransform>();
    for (int i = 0; i < startup::kLanguageCount; ++i) {
        // Four columns 360 apart and rows 130 apart. Language 5 lands at x = -540 + 360 = -180, y
        // = 195 - 130 = 65.
        const float x = -540.0f + 360.0f * static_cast<float>(i % 4), y = 195.0f - 130.0f * static_cast<float>(i / 4);
        // The listener checks this handle at each press and does nothing once the manager is gone.
        const Ref<startup::LanguageManager> manager(languages);
        Button& b = ui::RoundButton("Language" + std::to_string(i), grid, At({x, y}, {310.0f, 100.0f}),
                                    std::string(startup::NativeName(startup::LanguageFromIndex(i))), [manager, i] {
                                        if (startup::LanguageManager* m = manager.get()) m->SelectLanguage(i);
                                    });
        // The flag at the start of the row, the name after it (mirrored for right-to-left).
        ui::MakePicture("Flag", b.gameObject(), At({-104.0f, 0.0f}, {78.0f, 52.0f}),
                        MakeSprite("languageFlag", LanguageFlagPicture(i)));
        // The label is anchored to the button's centre so that its place and size are plain
        // numbers. It then spans -59 to 147, just right of the flag, which ends at -104 + 39 =
        // -65.
        if (Transform* label = b.transform().Find("Label")) {
            auto* rect = label->gameObject().GetComponent<RectTransform>();
            rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
            rect->anchoredPosition = {44.0f, 0.0f};
            rect->sizeDelta = {206.0f, 90.0f};
        }
        b.gameObject().AddComponent<startup::RightToLeftRow>();
        // Despite the field's name, these are the whole buttons. They are added in language order,
        // so an entry's position is the index given to SelectLanguage.
        languages.countryflag.emplace_back(*b.GetComponent<RectTransform>());
    }
    texts::Localize(ui::MainButton("DoneButton", panel.card, At({0.0f, -340.0f}, {340.0f, 110.0f}), MenuWords("settings.done"),
                                   Switch({Ref<GameObject>(panel.panel)}, {})),
                    "settings.done");
    // An opener without a Button is skipped, and the panel then has nothing here that shows it.
    if (Button* open = opener.GetComponent<Button>())
        open->onClick.AddListener(Switch({}, {Ref<GameObject>(panel.panel)}));
}

}  // namespace

void BuildSettingsPage(GameObject& canvas, MenuParts& parts) {
    ControlsManagerMenu& controls = parts.controls;
    const ui::Dialog settings =
        MenuDialog("SettingsPanel", canvas, {1300.0f, 1060.0f}, "settings.title", "settings.controls");
    GameObject* card = &settings.card;
    // Magenta, so the white scheme name stays readable on the chosen one.
    controls.highlighter = MakeSprite("highlighter", ui::FlatPicture(ui::kMagenta));
    // Both faces are made once and shared by the control schemes and the graphics buttons, so a
    // chosen button looks the same in either row.
    controls.normal = MakeSprite("normal", ui::FlatPicture(ui::kButton));
    GameObject& row = ui::MakeWidget("ControlsRow", *card, At({0.0f, 200.0f}, {1150.0f, 140.0f}));
    // Faces 205 wide at a pitch of 225 leave gaps of 20. The white tint leaves the colours of the
    // sprites set below unchanged.
    const std::vector<Button*> schemes = ui::MakeButtonRow(
        row, "Scheme", ControlsManagerMenu::kSchemes, {205.0f, 130.0f}, 225.0f,
        [](int i) { return MenuWords("controls." + std::to_string(i)); },
        [&controls](int i) { return On(controls, [i](ControlsManagerMenu& c) { c.SelectControls(i); }); }, ui::kWhite);
    for (int i = 0; i < ControlsManagerMenu::kSchemes; ++i) {
        Button* b = schemes[static_cast<std::size_t>(i)];
        texts::Localize(*b, "controls." + std::to_string(i));
        Image* face = b->gameObject().GetComponent<Image>();
        // Each scheme starts with the plain face; none is marked as chosen while the page is being
        // built.
        face->sprite = controls.normal;
        // Added in scheme order, matching the index passed to SelectControls.
        controls.controlButtons.emplace_back(*face);
    }
    // The scheme number must lie below kSchemes, since it indexes the row just made.
    controls.Keyboard = schemes[ControlsManagerMenu::kKeyboardScheme]->gameObject();

    // Sound, vibration, graphics and language, each applied as it is chosen.
    auto& sound = card->AddComponent<startup::SoundAndVibrationManager>();
    const Ref<startup::SoundAndVibrationManager> manager(sound);
    // Turns a function of the manager and a number into a listener that takes just the number.
    // Everything is captured by value, so the listener outlives this function, and the manager is
    // checked before each call.
    auto with = [manager](auto f) {
        return [manager, f](int i) {
            if (startup::SoundAndVibrationManager* m = manager.get()) f(*m, i);
        };
    };
    RowCaption(*card, "settings.sound", 50.0f);
    // The manager's button fields go in by reference and are filled by the call.
    OnOffPair(*card, "Sound", 50.0f, sound.soundOnButton, sound.soundOffButton,
              with([](startup::SoundAndVibrationManager& m, int i) { m.Sound(i); }));
    RowCaption(*card, "settings.vibration", -75.0f);
    OnOffPair(*card, "Vibration", -75.0f, sound.vibrationOnButton, sound.vibrationOffButton,
              with([](startup::SoundAndVibrationManager& m, int i) { m.Vibration(i); }));
    RowCaption(*card, "settings.graphics", -200.0f);
    sound.graphicsNormalSprite = controls.normal;
    sound.graphicsHilighterSprite = controls.highlighter;
    // The order is the meaning of the index: 0 is high, 1 medium, 2 low. With three keys,
    // kQualityLevels must not exceed 3.
    static constexpr const char* kGraphicsKeys[] = {"settings.graphicsHigh", "settings.graphicsMedium", "settings.graphicsLow"};
    for (int i = 0; i < startup::kQualityLevels; ++i) {
        // The buttons stand at x = 100, 300 and 500, and at 190 wide they leave gaps of 10.
        Button& b = ui::RoundButton("Graphics" + std::to_string(i), *card, At({100.0f + 200.0f * static_cast<float>(i), -200.0f}, {190.0f, 110.0f}),
                                    MenuWords(kGraphicsKeys[i]), {}, ui::kWhite);
        texts::Localize(b, kGraphicsKeys[i]);
        Image& face = *b.gameObject().GetComponent<Image>();
        face.sprite = controls.normal;
        sound.graphicsButton.emplace_back(face);
        const Ref<Image> faceRef(face);
        // Added after the button exists because the listener needs the button's own face. The
        // level goes to the manager first, then the pressed face; if either object is gone,
        // neither call is made.
        b.onClick.AddListener([manager, faceRef, i] {
            startup::SoundAndVibrationManager* m = manager.get();
            Image* f = faceRef.get();
            if (!m || !f) return;
            m->GraphicsManagerIndex(i);
            m->GraphicsManagerSprite(*f);
        });
    }
    RowCaption(*card, "settings.language", -325.0f);
    // Shows the current language's name for itself, so it has no text key here. The action is
    // empty because the language panel adds its own opening listener.
    Button& language = ui::PillButton("LanguageButton", *card, At({300.0f, -325.0f}, {300.0f, 110.0f}),
                                      std::string(startup::NativeName(texts::CurrentLanguage())), {});
    // Built after the settings panel on the same canvas, so it appears in front of it.
    BuildLanguagePanel(canvas, language.gameObject());

    // Just closes the panel; the choices were applied when they were made, so there is nothing to
    // save here.
    texts::Localize(ui::MainButton("DoneButton", *card, At({0.0f, -450.0f}, {340.0f, 110.0f}), MenuWords("settings.done"),
                                   Switch({Ref<GameObject>(settings.panel)}, {})),
                    "settings.done");
}

void BuildCountryPicker(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    const ui::Dialog picker = MenuDialog("CountrySelectionPanel", canvas, {1560.0f, 860.0f}, "country.title", "");
    GameObject* card = &picker.card;
    GameObject& grid = ui::MakeWidget("Flags", *card, At({0.0f, 20.0f}, {1440.0f, 560.0f}));
    // The frame goes first, so it is drawn behind the flag it moves to.
    Image& frame = ui::Shape("CountrySelector", grid, At({0.0f, 0.0f}, {232.0f, 166.0f}), ui::kYellow, 18.0f);
    // The menu moves this frame to the flag picked. It is 232 by 166 against the flag's 210 by
    // 140, which leaves a rim of 11 at the sides and 13 above and below.
    menu.countrySelector = *frame.GetComponent<RectTransform>();
    for (int i = 0; i < kCountries; ++i) {
        // Six columns 240 apart, centred on the grid: flag 0 is at x = -2.5 x 240 = -600, y = 130,
        // and flag 11 at x = 600, y = -150. There are just two rows, so a flag 12 would land on
        // flag 6.
        const Vector2 at{(static_cast<float>(i % 6) - 2.5f) * 240.0f, i < 6 ? 130.0f : -150.0f};
        Button& flag =
            ui::RoundButton("Flag" + std::to_string(i), grid, At(at, {210.0f, 140.0f}), "",
                            On(menu, [i](MainMenuManager& m) { m.HighLightSelectedCountry(i); }), ui::kWhite);
        // The button's own face becomes the flag, and its white tint keeps the flag's colours as
        // drawn.
        Image* picture = flag.gameObject().GetComponent<Image>();
        picture->sprite = MakeSprite("flag", FlagPicture(i));
        picture->cornerRadius = 10.0f;
        // Added in country order, because the press handler passes the same index. The name's key,
        // such as country.3, uses it too.
        menu.country.emplace_back(*flag.gameObject().GetComponent<RectTransform>());
        // The name is centred 112 below the flag's centre. The flag ends at 70 and the 56-high
        // label begins at 84, leaving a gap of 14.
        texts::Localize(ui::MakeLabel("Name", grid, At(at - Vector2(0.0f, 112.0f), {236.0f, 56.0f}),
                                      MenuWords("country." + std::to_string(i)), ui::text::kSmall),
                        "country." + std::to_string(i));
    }
    // The choice is confirmed before the panel is hidden. The two handles are checked separately,
    // so the panel still closes if the menu is gone.
    ui::MainButton("OkButton", *card, At({0.0f, -340.0f}, {320.0f, 120.0f}), MenuWords("country.ok"),
                   [menu = Ref<MainMenuManager>(menu), self = Ref<GameObject>(picker.panel)] {
                       if (MainMenuManager* m = menu.get()) m->ClickOk();
                       if (GameObject* p = self.get()) p->SetActive(false);
                   });
    BindLabels(*card, {{"OkButton", "country.ok"}});
}

}  // namespace cabbie::menu
