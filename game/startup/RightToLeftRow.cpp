/*
 * Mirrors a row's children when the game language changes between left-to-right and right-to-left.
 * The first Apply records the places as built, and later ones compute from that record, so
 * repeated switches do not accumulate error. Enabling applies the current language and subscribes
 * to the catalogue; disabling unsubscribes.
 */
#include "game/startup/RightToLeftRow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/startup/TextCatalogue.h"

namespace cabbie::startup {
namespace {

TextAnchor Mirrored(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft: return TextAnchor::UpperRight;
        case TextAnchor::UpperRight: return TextAnchor::UpperLeft;
        case TextAnchor::MiddleLeft: return TextAnchor::MiddleRight;
        case TextAnchor::MiddleRight: return TextAnchor::MiddleLeft;
        case TextAnchor::LowerLeft: return TextAnchor::LowerRight;
        case TextAnchor::LowerRight: return TextAnchor::LowerLeft;
        default: return a;
    }
}

}  // namespace

void RightToLeftRow::Apply() {
    // Read once, before anything is mirrored; children added later are not in the record and stay
    // where they are.
    if (!read_) {
        read_ = true;
        for (Transform* child : transform().children())
            if (auto* rect = child->gameObject().GetComponent<RectTransform>())
                built_.push_back({*rect, rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition});
    }
    const bool rtl = IsRightToLeft(TextCatalogue::Current().language());
    // Text alignment is flipped from its current value, so a second pass in the same direction
    // would undo the first.
    if (rtl == mirrored_) return;
    mirrored_ = rtl;
    for (const Place& p : built_) {
        RectTransform* rect = p.rect.get();
        if (!rect) continue;
        // The edges trade roles so that min stays below max: anchors 0.1 to 0.3 become 0.7 to 0.9,
        // the new min coming from the old max.
        rect->anchorMin = rtl ? Vector2(1.0f - p.anchorMax.x, p.anchorMin.y) : p.anchorMin;
        rect->anchorMax = rtl ? Vector2(1.0f - p.anchorMin.x, p.anchorMax.y) : p.anchorMax;
        rect->pivot = rtl ? Vector2(1.0f - p.pivot.x, p.pivot.y) : p.pivot;
        rect->anchoredPosition = rtl ? Vector2(-p.position.x, p.position.y) : p.position;
        // Flipped both ways by the same map, so switching back restores the alignment built.
        if (auto* text = rect->gameObject().GetComponent<Text>()) text->alignment = Mirrored(text->alignment);
    }
}

void RightToLeftRow::OnEnable() {
    Apply();
    // Catalogue ids start at 1, so 0 can stand for not subscribed.
    if (subscription_ == 0) subscription_ = TextCatalogue::Current().Subscribe([this](Language) { Apply(); });
}

void RightToLeftRow::OnDisable() {
    if (subscription_ == 0) return;
    // Looks the module up without creating it, as TextCatalogue::Current() would; with no
    // catalogue there is nothing to unsubscribe from.
    if (auto* catalogue = Engine::Current().Module<TextCatalogue>()) catalogue->Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace cabbie::startup
