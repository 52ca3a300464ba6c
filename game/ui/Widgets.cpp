/*
 * Builds interface objects in layers, each helper calling a simpler one and changing a property or
 * two. Except for canvases, everything starts in MakeWidget, which creates the child object and
 * places it; panels then add an Image and labels a Text. A change to a lower helper therefore
 * reaches all those built on it. The returned references let the caller adjust the result further.
 */
#include "game/ui/Widgets.h"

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
    // Equal anchors pin the widget to one point of the parent, so sizeDelta is its actual size.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return g;
}

GameObject& MakeStretched(const std::string& name, GameObject& parent) {
    // The default Place is only a starting point; Stretch has to come after it, or the placement
    // would overwrite the stretching.
    GameObject& g = MakeWidget(name, parent, {});
    g.GetComponent<RectTransform>()->Stretch();
    return g;
}

Image& MakePanel(const std::string& name, GameObject& parent, const Place& place, Vector4 colour) {
    auto& image = MakeWidget(name, parent, place).AddComponent<Image>();
    image.color = colour;
    return image;
}

Image& MakeFullPanel(const std::string& name, GameObject& parent, Vector4 colour) {
    auto& image = MakeStretched(name, parent).AddComponent<Image>();
    image.color = colour;
    return image;
}

Image& RoundPanel(const std::string& name, GameObject& parent, const Place& place, Vector4 colour, float corner) {
    Image& image = MakePanel(name, parent, place, colour);
    image.cornerRadius = corner;
    return image;
}

Image& PillPanel(const std::string& name, GameObject& parent, const Place& place, Vector4 colour) {
    // A height of 60 gives a corner of 30, and a square place gives a disc.
    return RoundPanel(name, parent, place, colour, place.size.y * 0.5f);
}

Image& Shape(const std::string& name, GameObject& parent, const Place& place, Vector4 colour, float corner) {
    Image& image = RoundPanel(name, parent, place, colour, corner);
    image.raycastTarget = false;
    return image;
}

Image& MakePicture(const std::string& name, GameObject& parent, const Place& place,
                   std::shared_ptr<const Sprite> sprite, Vector4 colour) {
    Image& image = MakePanel(name, parent, place, colour);
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

Text& MakeLabel(const std::string& name, GameObject& parent, const Place& place, const std::string& text, int fontSize,
                TextAnchor alignment, Vector4 colour) {
    auto& label = MakeWidget(name, parent, place).AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.fontStyle = FontStyle::Bold;
    label.alignment = alignment;
    label.color = colour;
    return label;
}

GameObject& ModalPanel(const std::string& name, GameObject& parent, Vector2 size, GameObject** card,
                       Vector4 cardColour) {
    // The backdrop keeps its Image's default raycast setting, unlike Shape and MakePicture, which
    // switch it off to let taps through.
    GameObject& backdrop = MakeFullPanel(name, parent, kBackdrop).gameObject();
    *card = &RoundPanel("Card", backdrop, {{0.5f, 0.5f}, {0.0f, 0.0f}, size}, cardColour).gameObject();
    // The card is a child of the backdrop, so activating the backdrop shows both.
    backdrop.SetActive(false);
    return backdrop;
}

GameObject& PointingHand(const std::string& name, GameObject& parent, const Place& place, const std::string& label) {
    GameObject& hand = MakeWidget(name, parent, place);
    // Centred and as large as the hand, so ring and label coincide with it.
    const Place inside{{0.5f, 0.5f}, {0.0f, 0.0f}, place.size};
    // Neither ring nor label takes taps, so what the hand points at can still be pressed.
    RoundPanel("Ring", hand, inside, kMagenta, place.size.x * 0.5f).raycastTarget = false;
    MakeLabel("Tap", hand, inside, label, 34).raycastTarget = false;
    hand.SetActive(false);
    return hand;
}

}  // namespace cabbie::ui
