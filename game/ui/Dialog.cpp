/*
 * Assembles a dialog from a modal panel, a title, an optional body and a button per DialogButton,
 * in that order. MakeDialog wraps the click of a closing button so that it also hides the panel;
 * CardTitle and CardBody take their width from the card.
 */
#include "game/ui/Dialog.h"

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Buttons.h"

namespace cabbie::ui {
namespace {

// The card must have a RectTransform; the pointer is not tested.
float WidthOf(GameObject& card) { return card.GetComponent<RectTransform>()->sizeDelta.x; }

}  // namespace

Text& CardTitle(GameObject& card, const std::string& title, float y, int size, Vector4 colour) {
    return MakeLabel("Title", card, {{0.5f, 0.5f}, {0.0f, y}, {WidthOf(card) - 80.0f, 100.0f}}, title, size,
                     TextAnchor::MiddleCenter, colour);
}

Text& CardBody(GameObject& card, const std::string& body, float y, int size, float inset) {
    return MakeLabel("Body", card, {{0.5f, 0.5f}, {0.0f, y}, {WidthOf(card) - 2.0f * inset, 90.0f}}, body, size);
}

Dialog MakeDialog(const std::string& name, GameObject& parent, Vector2 size, const std::string& title,
                  const std::string& body, std::initializer_list<DialogButton> buttons, const DialogLook& look) {
    GameObject* card = nullptr;
    GameObject& panel = ModalPanel(name, parent, size, &card, look.card);
    // Heights count from the card's centre: a card 600 high has its title at 300 - 90 = 210 and
    // its body at 110.
    const float top = size.y * 0.5f;
    CardTitle(*card, title, top - 90.0f, look.titleSize, look.titleColour);
    if (!body.empty()) CardBody(*card, body, top - 190.0f, look.bodySize, look.inset);
    for (const DialogButton& b : buttons) {
        std::function<void()> click = b.onClick;
        // The handler runs first and may destroy the dialog, so the panel is held through a Ref
        // and tested before it is hidden.
        if (b.closes)
            click = [click, self = Ref<GameObject>(panel)] {
                if (click) click();
                if (GameObject* p = self.get()) p->SetActive(false);
            };
        if (b.main)
            MainButton(b.name, *card, b.place, b.label, std::move(click));
        else
            RoundButton(b.name, *card, b.place, b.label, std::move(click), b.colour);
    }
    return {panel, *card};
}

}  // namespace cabbie::ui
