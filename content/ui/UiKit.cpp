/*
 * Assembles screens from game objects with UI components, each helper building on a simpler one: a
 * button is a panel with a label as its child, and panels and labels are both placed widgets. The
 * helpers return references to the new component or object, so callers can adjust it further.
 */
#include "content/ui/UiKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace cabbie::ui {

GameObject& MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject& g = GameObject::Create(name);
    g.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return g;
}

GameObject& MakeWidget(const std::string& name, GameObject& parent, const Place& place) {
    GameObject& g = GameObject::Create(name, &parent.transform());
    auto& rect = g.AddComponent<RectTransform>();
    // Both anchors sit on one point, so the place's size is given directly as the size delta.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return g;
}

Image& MakePanel(const std::string& name, GameObject& parent, const Place& place, Vector4 colour) {
    auto& image = MakeWidget(name, parent, place).AddComponent<Image>();
    image.color = colour;
    return image;
}

Text& MakeLabel(const std::string& name, GameObject& parent, const Place& place, const std::string& text,
                int fontSize, TextAnchor alignment, Vector4 colour) {
    auto& label = MakeWidget(name, parent, place).AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.fontStyle = FontStyle::Bold;
    label.alignment = alignment;
    label.color = colour;
    return label;
}

Button& MakeButton(const std::string& name, GameObject& parent, const Place& place, const std::string& label,
                   std::function<void()> onClick, Vector4 colour) {
    Image& face = MakePanel(name, parent, place, colour);
    auto& button = face.gameObject().AddComponent<Button>();
    // An empty callback is not registered, which allows a button without an action.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    // The label is inset by 12 units left and right and 6 above and below.
    Place inside{{0.5f, 0.5f}, {0.0f, 0.0f}, place.size - Vector2(24.0f, 12.0f)};
    // Text takes 45% of the button's height up to 54: a height of 80 gives 36, and 120 or more
    // gives 54.
    MakeLabel("Label", face.gameObject(), inside, label, static_cast<int>(std::min(54.0f, place.size.y * 0.45f)));
    return button;
}

}  // namespace cabbie::ui
