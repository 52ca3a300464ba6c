// The driving licence in the menu: the offer shown while a licence waits to be filled in, the
// card editor (the card as it will be printed on the left; the name field and the five
// avatars on the right; OK) and the badge on the main page, which opens the editor again.
#include <string>

#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "content/texts/GameTexts.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/DrivingLicenceManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie::menu {
namespace {

using Licence = DrivingLicenceManager;

// A yellow ring round the chosen avatar of the editor's row.
void MarkAvatar(const Licence& l, int chosen) {
    const GameObject* panel = l.licensePanel.get();
    for (int i = 0; panel && i < Licence::kAvatars; ++i)
        if (Transform* ring = panel->transform().Find("Card/Avatars/Avatar" + std::to_string(i) + "/Chosen"))
            ring->gameObject().SetActive(i == chosen);
}

// Opens the editor on the card as stored: name, avatar, its picture and its details.
void OpenCard(Licence& l) {
    l.ActivateLicensePanel();
    const int avatar = Prefs::GetIndex(PrefKeys::Avatar, Licence::kAvatars);
    l.SelectAvatar(avatar);
    MarkAvatar(l, avatar);
    if (Image* photo = l.avatarSprite.get()) photo->sprite = l.avatarSprites[static_cast<std::size_t>(avatar)];
}

Text& Line(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, int fontSize, Vector4 colour,
           TextAnchor anchor = TextAnchor::MiddleLeft) {
    Text& t = ui::MakeLabel(name, parent, At(at, size), "", fontSize, anchor, colour);
    t.raycastTarget = false;
    return t;
}

// The card as printed: a light card with a yellow heading, the photo, the name, the
// identifier line and the address block.
void PrintedCard(GameObject& editor, Licence& licence) {
    const int avatar = Prefs::GetIndex(PrefKeys::Avatar, Licence::kAvatars);
    Image& card = ui::RoundPanel("LicenceCard", editor, At({-330.0f, -10.0f}, {820.0f, 540.0f}), ui::kWhite);
    card.raycastTarget = false;
    GameObject& c = card.gameObject();
    Image& band = ui::RoundPanel("Heading", c, At({0.0f, 225.0f}, {820.0f, 90.0f}), ui::kYellow);
    band.raycastTarget = false;
    texts::Localize(Line(band.gameObject(), "Text", {0.0f, 0.0f}, {760.0f, 80.0f}, 40, ui::kDark, TextAnchor::MiddleCenter),
                    "licence.cardHeading");
    Image& photo = ui::RoundPanel("Photo", c, At({-255.0f, -20.0f}, {240.0f, 240.0f}), ui::kWhite, 120.0f);
    photo.sprite = licence.avatarSprites[static_cast<std::size_t>(avatar)];
    photo.raycastTarget = false;
    licence.avatarSprite = photo;
    licence.mainNameText = Line(c, "Name", {150.0f, 130.0f}, {480.0f, 70.0f}, 46, ui::kDark);
    Text& id = Line(c, "Id", {150.0f, 78.0f}, {480.0f, 46.0f}, 30, ui::kDark);
    texts::Localize(id, "licence.id", Licence::IdArgs(avatar));
    licence.idText = id;
    Text& address = Line(c, "Address", {150.0f, -110.0f}, {480.0f, 300.0f}, 28, ui::kDark, TextAnchor::UpperLeft);
    texts::Localize(address, "licence.address", Licence::AddressArgs(avatar));
    licence.addressText = address;
}

// The name field: a dark box that takes typing when tapped, with a grey hint while empty.
InputField& NameField(GameObject& editor) {
    Image& box = ui::RoundPanel("NameField", editor, At({480.0f, 150.0f}, {560.0f, 100.0f}), ui::kButton);
    GameObject& g = box.gameObject();
    Text& typed = Line(g, "Text", {0.0f, 0.0f}, {500.0f, 80.0f}, 44, ui::kWhite);
    Text& hint = Line(g, "Placeholder", {0.0f, 0.0f}, {500.0f, 80.0f}, 40, ui::kGrey);
    texts::Localize(hint, "licence.typeName");
    auto& field = g.AddComponent<InputField>();
    field.textComponent = typed;
    field.placeholder = hint;
    field.characterLimit = Licence::kMaxNameLength;
    return field;
}

void Editor(GameObject& canvas, Licence& licence) {
    GameObject* card = nullptr;
    GameObject& panel = ui::ModalPanel("LicencePanel", canvas, {1720.0f, 900.0f}, &card, ui::kCard);
    licence.licensePanel = panel;
    texts::Localize(ui::CardTitle(*card, "", 380.0f), "licence.cardTitle");
    PrintedCard(*card, licence);

    texts::Localize(Line(*card, "NameCaption", {480.0f, 240.0f}, {560.0f, 60.0f}, ui::text::kCaption, ui::kGrey),
                    "licence.name");
    InputField& field = NameField(*card);
    licence.inputField = field;
    // The card shows the name as it is typed.
    field.onValueChanged.AddListener([name = Ref<Text>(*licence.mainNameText)](const std::string& typed) {
        if (Text* t = name.get()) t->text = typed;
    });

    texts::Localize(Line(*card, "AvatarCaption", {480.0f, 40.0f}, {560.0f, 60.0f}, ui::text::kCaption, ui::kGrey),
                    "licence.avatar");
    GameObject& row = ui::MakeWidget("Avatars", *card, At({480.0f, -70.0f}, {640.0f, 120.0f}));
    for (int i = 0; i < Licence::kAvatars; ++i) {
        Button& b = ui::RoundButton("Avatar" + std::to_string(i), row,
                                    At({(static_cast<float>(i) - 2.0f) * 126.0f, 0.0f}, {112.0f, 112.0f}), "", {},
                                    ui::kButton);
        ui::Shape("Chosen", b.gameObject(), At({0.0f, 0.0f}, {112.0f, 112.0f}), ui::kYellow, ui::kButtonCorner)
            .gameObject()
            .SetActive(false);
        Image& face = ui::MakePicture("Picture", b.gameObject(), At({0.0f, 0.0f}, {96.0f, 96.0f}),
                                      licence.avatarSprites[static_cast<std::size_t>(i)]);
        face.raycastTarget = false;
        b.onClick.AddListener([ref = Ref<Licence>(licence), button = Ref<Button>(b), i] {
            Licence* l = ref.get();
            Button* pressed = button.get();
            if (!l || !pressed) return;
            l->SelectAvatar(i);
            l->SelectAvatarImage(*pressed);
            MarkAvatar(*l, i);
        });
    }
    Button& ok = ui::MainButton("OkButton", *card, At({480.0f, -300.0f}, {400.0f, 120.0f}), MenuWords("dialog.ok"),
                                On(licence, [](Licence& l) { l.Ok(); }));
    texts::Localize(ok, "dialog.ok");
}

// The badge of the main page (made with the page): the player's name under "Licensed", and a
// tap opens the card again.
void Badge(GameObject& canvas, Licence& licence) {
    Transform* badge = canvas.transform().Find("MenuPanel/LicenceBadge");
    if (!badge) return;
    GameObject& b = badge->gameObject();
    licence.avatarMainMenu = b;
    if (Transform* avatar = b.transform().Find("Avatar")) licence.avatarAtMainMenuPanel = avatar->gameObject().GetComponent<Image>();
    Text& name = Line(b, "Name", {60.0f, -24.0f}, {190.0f, 56.0f}, 36, ui::kWhite, TextAnchor::MiddleCenter);
    name.resizeTextForBestFit = true;
    name.resizeTextMinSize = ui::text::kFitMin;
    name.resizeTextMaxSize = 36;
    licence.nameAtMainMenu = name;
    if (Button* button = b.GetComponent<Button>())
        button->onClick.AddListener(On(licence, OpenCard));
}

}  // namespace

void BuildLicencePages(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    GameObject& root = GameObject::Create("DrivingLicenceManager");
    root.SetActive(false);  // wakes with its fields filled
    auto& licence = root.AddComponent<Licence>();
    licence.menuScript = menu;
    for (int i = 0; i < Licence::kAvatars; ++i) licence.avatarSprites.push_back(MakeSprite("avatar", ui::AvatarPicture(i)));

    Editor(canvas, licence);
    Badge(canvas, licence);

    // The offer, while the licence waits to be filled in ("DrivingTest" 1; the menu shows it).
    menu.drivingTestPanel =
        MenuDialog("DrivingTestPanel", canvas, {1100.0f, 460.0f}, "licence.offerTitle", "licence.offerBody",
                   {Answer("FillButton", "licence.fill", {220.0f, -120.0f}, {400.0f, 120.0f},
                           On(licence, OpenCard), true, true),
                    Answer("LaterButton", "drivingTest.later", {-220.0f, -120.0f}, {340.0f, 120.0f}, {}, false, true)})
            .panel;
    root.SetActive(true);
}

}  // namespace cabbie::menu
