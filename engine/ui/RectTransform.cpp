/*
 * Computes a widget's rectangle from its parent's.
 */
#include "engine/ui/RectTransform.h"

namespace cabbie {

UiRect RectTransform::RectIn(const UiRect& parent) const {
    const Vector2 anchorLow = parent.At(anchorMin);
    const Vector2 anchorHigh = parent.At(anchorMax);
    // With anchors at 0 and 1 and a sizeDelta of -20, a 100-wide parent gives 80.
    const Vector2 size = anchorHigh - anchorLow + sizeDelta;
    const Vector2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    UiRect r;
    r.min = pivotAt - size * pivot;
    r.max = r.min + size;
    return r;
}

}  // namespace cabbie
