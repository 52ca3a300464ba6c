// The shared look of the menu pages, over the UI kit (game/ui).
#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "content/texts/GameTexts.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace cabbie::menu {

ui::Place At(Vector2 position, Vector2 size, Vector2 anchor) { return {anchor, position, size}; }

// The braces fill the struct's fields by position, and every field has the same type. A swapped
// pair would still compile and show the wrong picture, so keep this list in step with the
// declaration in MenuParts.h.
MenuArt MenuArt::Make() {
    return {MakeSprite("skyline", SkylinePicture()),          MakeSprite("coin", ui::CoinIcon()),
            MakeSprite("arrowLeft", ui::ArrowPicture(false)), MakeSprite("arrowRight", ui::ArrowPicture(true)),
            MakeSprite("padlock", PadlockPicture()),          MakeSprite("video", VideoBadgePicture()),
            MakeSprite("cardEmpty", EmptyCardPicture())};
}

// With a null backdrop neither the picture nor the shade is made, and the page is a bare stretched
// object. Both are made before the caller adds anything, so they lie beneath the page's content.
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

// The anchor is the middle of the page's top edge and y points up, so y must be negative to bring
// the title onto the page.
Text& PageTitle(GameObject& page, const std::string& key, float y) {
    Text& title = ui::MakeLabel("Title", page, At({0.0f, y}, {1100.0f, 110.0f}, {0.5f, 1.0f}), MenuWords(key),
                                ui::text::kPageTitle, TextAnchor::MiddleCenter, ui::kYellow);
    texts::Localize(title, key);
    return title;
}

// The texts are looked up once to build the dialog, then the same keys are bound to the finished
// children. An empty bodyKey gives an empty line and no binding.
ui::Dialog MenuDialog(const std::string& name, GameObject& canvas, Vector2 size, const std::string& titleKey,
                      const std::string& bodyKey, std::initializer_list<ui::DialogButton> buttons) {
    const ui::Dialog dialog =
        ui::MakeDialog(name, canvas, size, MenuWords(titleKey), bodyKey.empty() ? "" : MenuWords(bodyKey), buttons);
    // The title, the line and the answers keep their keys, so a language switch shows on them.
    auto bind = [&](std::string_view child, const std::string& key) {
        // Children are found by name, so a button's name must be unique within the card. A missing
        // child is passed over silently here, while BindLabels logs it.
        Transform* t = dialog.card.transform().Find(child);
        if (!t || key.empty()) return;
        if (Text* text = t->gameObject().GetComponent<Text>()) texts::Localize(*text, key);
        else if (Button* button = t->gameObject().GetComponent<Button>()) texts::Localize(*button, key);
    };
    bind("Title", titleKey);
    bind("Body", bodyKey);
    for (const ui::DialogButton& b : buttons) bind(b.name, b.labelKey);
    return dialog;
}

ui::DialogButton Answer(const char* name, const std::string& key, Vector2 position, Vector2 size,
                        std::function<void()> onClick, bool main, bool closes) {
    ui::DialogButton b{name, MenuWords(key), std::move(onClick), At(position, size)};
    // MenuDialog reads labelKey to bind the button. Without it the label would stay in the
    // language it was built in.
    b.labelKey = key;
    b.main = main;
    b.closes = closes;
    return b;
}

// Call this after the labels exist, since each path is looked up at once. A path that fails is
// logged and the rest are still bound.
void BindLabels(GameObject& root, std::initializer_list<std::pair<std::string_view, std::string_view>> pathsAndKeys) {
    for (const auto& [path, key] : pathsAndKeys) {
        Transform* t = root.transform().Find(path);
        if (!t) {
            Debug::LogError("No label {} to keep in the game language", path);
            continue;
        }
        if (Text* text = t->gameObject().GetComponent<Text>()) texts::Localize(*text, std::string(key));
        else if (Button* button = t->gameObject().GetComponent<Button>()) texts::Localize(*button, std::string(key));
    }
}

std::function<void()> Switch(std::initializer_list<Ref<GameObject>> hide, std::initializer_list<Ref<GameObject>> show) {
    // The handler runs long after this call, when the lists' own storage is gone, so the
    // references are copied into vectors that the lambda keeps. Fill each Ref before passing it,
    // because a later assignment does not reach the copy. Hiding comes first, so an object in both
    // lists ends up shown.
    std::vector<Ref<GameObject>> off(hide), on(show);
    return [off, on] {
        for (const auto& g : off)
            if (GameObject* o = g.get()) o->SetActive(false);
        for (const auto& g : on)
            if (GameObject* o = g.get()) o->SetActive(true);
    };
}

}  // namespace cabbie::menu
