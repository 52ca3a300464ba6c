// The shared look of the menu pages, over the UI kit (game/ui).
#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "engine/ui/RectTransform.h"

namespace cabbie::menu {

ui::Place At(Vector2 position, Vector2 size, Vector2 anchor) { return {anchor, position, size}; }

MenuArt MenuArt::Make() {
    return {MakeSprite("skyline", SkylinePicture()),          MakeSprite("coin", ui::CoinIcon()),
            MakeSprite("arrowLeft", ui::ArrowPicture(false)), MakeSprite("arrowRight", ui::ArrowPicture(true)),
            MakeSprite("padlock", PadlockPicture()),          MakeSprite("video", VideoBadgePicture()),
            MakeSprite("cardEmpty", EmptyCardPicture())};
}

GameObject& Page(const std::string& name, GameObject& canvas, std::shared_ptr<const Sprite> backdrop, bool shown) {
    GameObject& page = ui::MakeStretched(name, canvas);
    if (backdrop) {
        ui::MakeFullPanel("Backdrop", page, ui::kWhite).sprite = std::move(backdrop);
        // The page swallows taps so nothing under it can be pressed.
        ui::MakeFullPanel("Shade", page, ui::WithAlpha(ui::kShade, 0.35f)).raycastTarget = false;
    }
    page.SetActive(shown);
    return page;
}

Text& PageTitle(GameObject& page, const std::string& key, float y) {
    return ui::MakeLabel("Title", page, At({0.0f, y}, {1100.0f, 110.0f}, {0.5f, 1.0f}), MenuWords(key),
                         ui::text::kPageTitle, TextAnchor::MiddleCenter, ui::kYellow);
}

ui::Dialog MenuDialog(const std::string& name, GameObject& canvas, Vector2 size, const std::string& titleKey,
                      const std::string& bodyKey, std::initializer_list<ui::DialogButton> buttons) {
    return ui::MakeDialog(name, canvas, size, MenuWords(titleKey), bodyKey.empty() ? "" : MenuWords(bodyKey), buttons);
}

ui::DialogButton Answer(const char* name, const std::string& key, Vector2 position, Vector2 size,
                        std::function<void()> onClick, bool main, bool closes) {
    ui::DialogButton b{name, MenuWords(key), std::move(onClick), At(position, size)};
    b.main = main;
    b.closes = closes;
    return b;
}

std::function<void()> Switch(std::initializer_list<Ref<GameObject>> hide, std::initializer_list<Ref<GameObject>> show) {
    std::vector<Ref<GameObject>> off(hide), on(show);
    return [off, on] {
        for (const auto& g : off)
            if (GameObject* o = g.get()) o->SetActive(false);
        for (const auto& g : on)
            if (GameObject* o = g.get()) o->SetActive(true);
    };
}

}  // namespace cabbie::menu
