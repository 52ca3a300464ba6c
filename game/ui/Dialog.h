#pragma once
// A dialog: a card over a dim backdrop that swallows taps, with a title, an optional line of
// explanation and one or two buttons; hidden until shown. Its lines go from the top of the
// card down (title 90 units below the top edge, the line 190 below); the buttons are placed by
// the caller, in card units from its centre.
#include <functional>
#include <initializer_list>
#include <string>

#include "game/ui/Widgets.h"

namespace cabbie::ui {

struct DialogLook {
    Vector4 card = kCard;
    int titleSize = text::kDialogTitle;
    int bodySize = text::kBody;
    float inset = 50.0f;  // canvas units from the card's sides to its line of explanation
    Vector4 titleColour = kYellow;
};

struct DialogButton {
    std::string name;  // the button object's name
    std::string label;
    std::function<void()> onClick;  // once a click
    Place place;                    // in the card
    bool main = true;               // yellow, the one thing to press; else a plain button of `colour`
    Vector4 colour = kButton;
    bool closes = false;  // hides the dialog after `onClick`
    std::string labelKey;  // the label's text key, for screens that keep it in the game language
};

struct Dialog {
    GameObject& panel;  // the backdrop, shown and hidden
    GameObject& card;
};

Dialog MakeDialog(const std::string& name, GameObject& parent, Vector2 size, const std::string& title,
                  const std::string& body, std::initializer_list<DialogButton> buttons = {},
                  const DialogLook& look = {});

// A card's title and line of explanation at height `y` from its centre, for panels that place
// their own lines.
Text& CardTitle(GameObject& card, const std::string& title, float y, int size = text::kDialogTitle,
                Vector4 colour = kYellow);
Text& CardBody(GameObject& card, const std::string& body, float y, int size = text::kBody, float inset = 50.0f);

}  // namespace cabbie::ui
