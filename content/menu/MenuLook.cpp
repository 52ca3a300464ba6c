// The shared look of the menu pages over UiKit and the level screens' rounded helpers.
#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "engine/ui/RectTransform.h"

namespace cabbie::menu {

// Takes position and size first, as the pages write them, and puts them in the anchor-first order
// of ui::Place.
ui::Place At(Vector2 position, Vector2 size, Vector2 anchor) { return {anchor, position, size}; }

// The values are matched to the fields of MenuArt by position. All have the same type, so a
// swapped pair would still compile and show the wrong picture.
MenuArt MenuArt::Make() {
    return {MakeSprite("skyline", SkylinePicture()),         MakeSprite("coin", levelui::CoinIcon()),
            MakeSprite("arrowLeft", levelui::ArrowPicture(false)), MakeSprite("arrowRight", levelui::ArrowPicture(true)),
            MakeSprite("padlock", PadlockPicture()),         MakeSprite("video", VideoBadgePicture()),
            MakeSprite("cardEmpty", EmptyCardPicture())};
}

// Without a backdrop the page is a bare stretched container, with nothing to darken what lies
// behind or to stop taps.
GameObject& Page(const std::string& name, GameObject& canvas, std::shared_ptr<const Sprite> backdrop, bool shown) {
    GameObject& page = ui::MakeWidget(name, canvas, {});
    page.GetComponent<RectTransform>()->Stretch();
    if (backdrop) {
        Image& sky = ui::MakePanel("Backdrop", page, {}, ui::kWhite);
        sky.gameObject().GetComponent<RectTransform>()->Stretch();
        sky.sprite = std::move(backdrop);
        // The page swallows taps so nothing under it can be pressed.
        Image& shade = ui::MakePanel("Shade", page, {}, Vector4(0.03f, 0.04f, 0.08f, 0.35f));
        shade.gameObject().GetComponent<RectTransform>()->Stretch();
        // The shade only darkens; a tap passes through it to the backdrop picture, whose raycast
        // setting is left as made.
        shade.raycastTarget = false;
    }
    page.SetActive(shown);
    return page;
}

// Hangs from the top edge: at the default y of -90 the 110-unit line covers 35 to 145 units below
// it.
Text& PageTitle(GameObject& page, const std::string& key, float y) {
    return ui::MakeLabel("Title", page, At({0.0f, y}, {1100.0f, 110.0f}, {0.5f, 1.0f}), MenuWords(key), 76,
                         TextAnchor::MiddleCenter, ui::kYellow);
}

// The card pointer must not be null: it is filled by ModalPanel and read straight afterwards.
GameObject& Dialog(const std::string& name, GameObject& canvas, Vector2 size, const std::string& titleKey,
                   const std::string& bodyKey, GameObject** card) {
    // Nearly opaque, so the page underneath does not read through the card.
    GameObject& panel = levelui::ModalPanel(name, canvas, size, card, Vector4(0.09f, 0.10f, 0.13f, 0.96f));
    // Heights count from the card's centre. A card 560 high has its top at 280, its title at 190
    // and its body line at 90.
    const float top = size.y * 0.5f;
    ui::MakeLabel("Title", **card, At({0.0f, top - 90.0f}, {size.x - 80.0f, 100.0f}), MenuWords(titleKey), 62,
                  TextAnchor::MiddleCenter, ui::kYellow);
    if (!bodyKey.empty())
        ui::MakeLabel("Body", **card, At({0.0f, top - 190.0f}, {size.x - 100.0f, 90.0f}), MenuWords(bodyKey), 42);
    return panel;
}

Text& CoinChip(GameObject& parent, const ui::Place& place, std::shared_ptr<const Sprite> coin) {
    Image& chip = levelui::RoundPanel("CoinChip", parent, place, ui::kPanel, place.size.y * 0.5f);
    chip.raycastTarget = false;
    // The coin is a square with 10 units of margin. In a 300 x 110 chip it is 90 wide and centred
    // at 55; the amount moves 55 to the right, is 160 wide and uses size 60.
    const float side = place.size.y - 20.0f;
    Image& icon = ui::MakePanel("Coin", chip.gameObject(), At({10.0f + side * 0.5f, 0.0f}, {side, side}, {0.0f, 0.5f}),
                                ui::kWhite);
    icon.sprite = std::move(coin);
    icon.raycastTarget = false;
    Text& amount = ui::MakeLabel("Amount", chip.gameObject(),
                                 At({side * 0.5f + 10.0f, 0.0f}, {place.size.x - side - 50.0f, place.size.y - 10.0f}), "0",
                                 static_cast<int>(place.size.y * 0.55f), TextAnchor::MiddleCenter, levelui::kGold);
    amount.raycastTarget = false;
    return amount;
}

// The lists are copied into vectors because an initializer list's elements do not outlive the
// call, while the handler runs much later.
std::function<void()> Switch(std::initializer_list<Ref<GameObject>> hide, std::initializer_list<Ref<GameObject>> show) {
    std::vector<Ref<GameObject>> off(hide), on(show);
    return [off, on] {
        // Hiding comes first, so an object in both lists ends up shown. References are looked up
        // at each click, and objects that are gone are skipped.
        for (const auto& g : off)
            if (GameObject* o = g.get()) o->SetActive(false);
        for (const auto& g : on)
            if (GameObject* o = g.get()) o->SetActive(true);
    };
}

}  // namespace cabbie::menu
