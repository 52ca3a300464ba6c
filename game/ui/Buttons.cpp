/*
 * Builds buttons from panels, labels and pictures. RoundButton, MakeButton and PillButton differ
 * in the corner radius they pass to Face, which creates the face, the Button component and the
 * label. MainButton and IconButton call RoundButton and then alter or add to the result, and
 * MakeButtonRow calls it once per index. LabelOf finds the label again by the object name Face
 * gave it, so the two must use the same name.
 */
#include "game/ui/Buttons.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace cabbie::ui {
namespace {

Button& Face(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
             std::function<void()> onClick, Vector4 colour, float corner) {
    Image& face = RoundPanel(name, parent, place, colour, corner);
    auto& button = face.gameObject().AddComponent<Button>();
    // An empty std::function throws when called, so it is not registered.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    if (label.empty()) return button;
    // Leaves 12 units free at each side and 6 above and below: a 300 x 100 face gets a 276 x 88
    // label.
    const Place inside{{0.5f, 0.5f}, {0.0f, 0.0f}, place.size - Vector2(24.0f, 12.0f)};
    Text& t = MakeLabel("Label", face.gameObject(), inside, label,
                        static_cast<int>(std::min(static_cast<float>(text::kButtonMax), place.size.y * 0.45f)));
    t.wrap = false;
    t.resizeTextForBestFit = true;
    // The size chosen from the height is also the upper limit, so best fit can only shrink the
    // text: a button 100 high starts at 45 unless kButtonMax is lower.
    t.resizeTextMaxSize = t.fontSize;
    t.resizeTextMinSize = text::kFitMin;
    return button;
}

}  // namespace

Button& RoundButton(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
                    std::function<void()> onClick, Vector4 colour) {
    return Face(name, parent, place, label, std::move(onClick), colour, kButtonCorner);
}

Button& MakeButton(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
                   std::function<void()> onClick, Vector4 colour) {
    return Face(name, parent, place, label, std::move(onClick), colour, 0.0f);
}

Button& MainButton(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
                   std::function<void()> onClick) {
    Button& button = RoundButton(name, parent, place, label, std::move(onClick), kYellowButton);
    if (Text* t = LabelOf(button)) t->color = kDark;
    return button;
}

Button& PillButton(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
                   std::function<void()> onClick, Vector4 colour) {
    return Face(name, parent, place, label, std::move(onClick), colour, place.size.y * 0.5f);
}

Button& IconButton(const std::string& name, GameObject& parent, const Place& place, std::shared_ptr<const Sprite> icon,
                   std::function<void()> onClick, Vector4 colour, Vector4 iconColour) {
    Button& button = RoundButton(name, parent, place, "", std::move(onClick), colour);
    const float side = std::min(place.size.x, place.size.y) * 0.7f;
    MakePicture("Icon", button.gameObject(), {{0.5f, 0.5f}, {0.0f, 0.0f}, {side, side}}, std::move(icon), iconColour);
    return button;
}

std::vector<Button*> MakeButtonRow(GameObject& row, const std::string& stem, int count, Vector2 size, float pitch,
                                   const std::function<std::string(int)>& label,
                                   const std::function<std::function<void()>(int)>& onClick, Vector4 colour) {
    std::vector<Button*> buttons;
    // Three buttons at pitch 200 start at -200 and end at 200, centred on the row; a count of 0
    // gives an empty list.
    const float first = -0.5f * pitch * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        const Place place{{0.5f, 0.5f}, {first + pitch * static_cast<float>(i), 0.0f}, size};
        // onClick(i) runs now, while the row is built, and what it returns becomes the click
        // handler; either function may be empty.
        buttons.push_back(&RoundButton(stem + std::to_string(i), row, place, label ? label(i) : std::string(),
                                       onClick ? onClick(i) : std::function<void()>(), colour));
    }
    return buttons;
}

Text* LabelOf(Button& button) {
    Transform* label = button.gameObject().transform().Find("Label");
    return label ? label->gameObject().GetComponent<Text>() : nullptr;
}

}  // namespace cabbie::ui
