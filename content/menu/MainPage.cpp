// The main page: the coins (on every page, above them), the rank, the progress card with one
// bar per mode, the licence badge, the country flag, settings and quit, and Play / Garage.
#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "content/texts/GameTexts.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/ProgressManager.h"

namespace cabbie::menu {
namespace {

Image& Bar(const std::string& name, GameObject& parent, const ui::Place& place, Vector4 colour) {
    Image& track = ui::PillPanel(name + "Track", parent, place, ui::kTrack);
    track.raycastTarget = false;
    Image& fill = ui::MakeFullPanel(name, track.gameObject(), colour);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = Image::kLeft;
    fill.setFillAmount(0.0f);
    fill.raycastTarget = false;
    return fill;
}

// One row of the progress card: the mode's name, its bar and its count of open levels.
void ModeRow(GameObject& card, const std::string& key, float y, Vector4 colour, Ref<Image>& bar, Ref<Text>& count) {
    Text& name = ui::MakeLabel(key, card, At({40.0f, y}, {180.0f, 60.0f}, {0.0f, 0.5f}), MenuWords(key), 38,
                               TextAnchor::MiddleLeft);
    name.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
    texts::Localize(name, key);
    bar = Bar(key + "Bar", card, At({360.0f, y}, {260.0f, 30.0f}, {0.0f, 0.5f}), colour);
    // The count ends well inside the card's rounded edge, clear of the bar.
    Text& number = ui::MakeLabel(key + "Count", card, At({-36.0f, y}, {72.0f, 60.0f}, {1.0f, 0.5f}), "1", 38,
                                 TextAnchor::MiddleRight, ui::kWhite);
    number.GetComponent<RectTransform>()->pivot = {1.0f, 0.5f};
    count = number;
}

void ProgressCard(GameObject& page, MenuParts& parts) {
    ProgressManager& p = parts.progress;
    Button& card = ui::RoundButton("ProgressCard", page, At({340.0f, 300.0f}, {600.0f, 400.0f}, {0.0f, 0.0f}), "",
                                   On(p, [](ProgressManager& m) { m.CheckProgress(); }), ui::kPanel);
    GameObject& c = card.gameObject();
    ui::MakeLabel("Heading", c, At({40.0f, -60.0f}, {300.0f, 70.0f}, {0.0f, 1.0f}), MenuWords("main.progress"), 46,
                  TextAnchor::MiddleLeft, ui::kYellow)
        .GetComponent<RectTransform>()
        ->pivot = {0.0f, 0.5f};
    p.progressText = ui::MakeLabel("Percent", c, At({-170.0f, -60.0f}, {200.0f, 70.0f}, {1.0f, 1.0f}), "0", 52,
                                   TextAnchor::MiddleRight, ui::kYellow);
    ui::MakeLabel("PercentSign", c, At({-45.0f, -60.0f}, {50.0f, 70.0f}, {1.0f, 1.0f}), "%", 44, TextAnchor::MiddleLeft,
                  ui::kYellow);
    p.progressBar = Bar("OverallBar", c, At({0.0f, 75.0f}, {520.0f, 36.0f}), ui::kYellow);
    ModeRow(c, "main.career", -5.0f, ui::kGold, p.progressBarCareer, p.careerlevelCounter);
    ModeRow(c, "main.job", -85.0f, ui::kMagenta, p.progressBarJob, p.joblevelCounter);
    ModeRow(c, "main.stunt", -165.0f, ui::kAqua, p.progressBarStunt, p.stuntLevelCounter);
}

// The progress dialogue the card opens: avatar, rank and the overall bar filling over a second.
void ProgressDialog(GameObject& canvas, MenuParts& parts, Ref<GameObject>& dialog) {
    const ui::Dialog d =
        MenuDialog("ProgressDialog", canvas, {1000.0f, 560.0f}, "main.progress", "",
                   {Answer("CloseButton", "dialog.ok", {120.0f, -190.0f}, {340.0f, 110.0f}, {}, true, true)});
    GameObject* card = &d.card;
    ProgressManager& p = parts.progress;
    Image& avatar = ui::RoundPanel("Avatar", *card, At({-330.0f, 20.0f}, {170.0f, 170.0f}), ui::kWhite, 85.0f);
    avatar.sprite = MakeSprite("avatar", ui::AvatarPicture(0));
    p.avatarDialogue = avatar;
    texts::Localize(ui::MakeLabel("RankLabel", *card, At({-330.0f, -110.0f}, {240.0f, 60.0f}), MenuWords("main.rank"), 38),
                    "main.rank");
    p.rankDialogue = ui::MakeLabel("Rank", *card, At({-330.0f, -170.0f}, {240.0f, 70.0f}), "0", 56, TextAnchor::MiddleCenter,
                                   ui::kYellow);
    p.progressBarDialogue = Bar("DialogueBar", *card, At({120.0f, 30.0f}, {560.0f, 44.0f}), ui::kYellow);
    p.progressTextDialogue = ui::MakeLabel("Percent", *card, At({120.0f, -60.0f}, {300.0f, 90.0f}), "0", 72,
                                           TextAnchor::MiddleCenter, ui::kYellow);
    dialog = d.panel;
}

}  // namespace

void BuildMainPage(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    GameObject& page = Page("MenuPanel", canvas, parts.art.skyline, true);
    menu.menuPanel = page;
    // A dark band behind the top row keeps it readable over the bright sky.
    Image& band = ui::MakePanel("TopBand", page, At({0.0f, -90.0f}, {4000.0f, 180.0f}, {0.5f, 1.0f}), ui::kShade);
    band.raycastTarget = false;

    ui::MakeLabel("GameTitle", page, At({0.0f, 250.0f}, {1200.0f, 200.0f}), MenuWords("main.title"),
                  ui::text::kGameTitle, TextAnchor::MiddleCenter, ui::kYellow);
    ui::MakeLabel("Subtitle", page, At({0.0f, 120.0f}, {1200.0f, 80.0f}), MenuWords("main.subtitle"), 52);

    // Rank chip beside the coins (the coins chip is the canvas's own, over every page).
    Image& rank = ui::PillPanel("RankChip", page, At({640.0f, -90.0f}, {300.0f, 110.0f}, {0.0f, 1.0f}));
    ui::MakeLabel("Label", rank.gameObject(), At({-50.0f, 0.0f}, {150.0f, 90.0f}), MenuWords("main.rank"), 40,
                  TextAnchor::MiddleCenter, ui::kWhite);
    parts.progress.rankText = ui::MakeLabel("Rank", rank.gameObject(), At({80.0f, 0.0f}, {110.0f, 90.0f}), "0", 56,
                                            TextAnchor::MiddleCenter, ui::kYellow);

    // The licence badge, beside the rank: shown once the licence is issued (the licence pages
    // fill it with the avatar and the name, and a tap opens the card).
    GameObject& badge =
        ui::RoundButton("LicenceBadge", page, At({990.0f, -90.0f}, {300.0f, 120.0f}, {0.0f, 1.0f}), "", {}, ui::kPanel)
            .gameObject();
    Image& avatar = ui::RoundPanel("Avatar", badge, At({-90.0f, 0.0f}, {110.0f, 110.0f}), ui::kWhite, 55.0f);
    avatar.sprite = MakeSprite("avatar", ui::AvatarPicture(0));
    avatar.raycastTarget = false;
    ui::MakeLabel("Label", badge, At({60.0f, 26.0f}, {190.0f, 50.0f}), MenuWords("main.licence"), 30,
                  TextAnchor::MiddleCenter, ui::kYellow)
        .raycastTarget = false;
    badge.SetActive(false);
    parts.progress.avatarMenu = avatar;

    // The theory test, under the coins (its page's builder wires the click).
    texts::Localize(ui::RoundButton("TheoryTestButton", page, At({260.0f, -235.0f}, {400.0f, 110.0f}, {0.0f, 1.0f}),
                                    MenuWords("main.theoryTest"), {}, ui::kTeal),
                    "main.theoryTest");

    ProgressCard(page, parts);

    // Top right: country flag, settings, quit.
    Button& flag = ui::RoundButton("CountryButton", page, At({-560.0f, -90.0f}, {170.0f, 120.0f}, {1.0f, 1.0f}), "", {},
                                   ui::kPanel);
    Image& flagPicture = ui::MakePicture("Flag", flag.gameObject(), At({0.0f, 0.0f}, {132.0f, 88.0f}), nullptr);
    menu.menuCountryFlag = flagPicture;
    ui::RoundButton("SettingsButton", page, At({-330.0f, -90.0f}, {260.0f, 120.0f}, {1.0f, 1.0f}),
                    MenuWords("main.settings"), {});
    ui::RoundButton("QuitButton", page, At({-110.0f, -90.0f}, {160.0f, 120.0f}, {1.0f, 1.0f}), MenuWords("main.exit"),
                    On(menu, [](MainMenuManager& m) { m.Exit_MainClick(); }));

    // Bottom right: Play, the one thing to press, and the garage beside it. Both open the
    // garage; the page switch is wired with the other pages' (MenuScene).
    ui::MainButton("PlayButton", page, At({-330.0f, 160.0f}, {520.0f, 170.0f}, {1.0f, 0.0f}), MenuWords("main.play"),
                   On(menu, [](MainMenuManager& m) { m.PlayClicked(); }));
    ui::RoundButton("GarageButton", page, At({-330.0f, 360.0f}, {420.0f, 130.0f}, {1.0f, 0.0f}),
                    MenuWords("main.garage"), On(menu, [](MainMenuManager& m) { m.GarageClicked(); }));
    // The free-coins dialogue opens from here (its builder wires the click).
    Button& free = ui::RoundButton("FreeCoinsButton", page, At({-330.0f, 540.0f}, {420.0f, 110.0f}, {1.0f, 0.0f}),
                                   MenuWords("main.freeCoins"), {}, ui::kMagenta);
    texts::Localize(free, "main.freeCoins");
    BindLabels(page, {{"GameTitle", "main.title"},
                      {"Subtitle", "main.subtitle"},
                      {"RankChip/Label", "main.rank"},
                      {"LicenceBadge/Label", "main.licence"},
                      {"ProgressCard/Heading", "main.progress"},
                      {"SettingsButton", "main.settings"},
                      {"QuitButton", "main.exit"},
                      {"PlayButton", "main.play"},
                      {"GarageButton", "main.garage"}});
    Ref<GameObject> progressDialog;
    ProgressDialog(canvas, parts, progressDialog);
    if (Button* b = page.transform().Find("ProgressCard")->gameObject().GetComponent<Button>())
        b->onClick.AddListener(Switch({}, {progressDialog}));
}

}  // namespace cabbie::menu
