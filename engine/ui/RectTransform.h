#pragma once
// Where a widget sits inside its parent's rectangle: two anchor points (fractions of the
// parent), a pivot (fraction of its own rectangle), an offset of the pivot from the anchors
// and a size added to the anchors' span, all in canvas units. The object's Transform scale
// scales the widget and its children about the pivot; rotation is not used by the UI.
#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace cabbie {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f};  // canvas units, from the anchors to the pivot
    Vector2 sizeDelta{100.0f, 100.0f};  // canvas units, added to the anchors' span

    // Fills the parent exactly.
    void Stretch() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        sizeDelta = {0.0f, 0.0f};
        anchoredPosition = {0.0f, 0.0f};
    }

    // Last layout: own rectangle in the parent's frame (unscaled) and on the canvas (scaled
    // by every Transform scale above it), in canvas units; and on the screen, in pixels.
    const UiRect& rect() const { return localRect_; }
    const UiRect& canvasRect() const { return canvasRect_; }
    const UiRect& screenRect() const { return screenRect_; }
    bool laidOut() const { return laidOut_; }

    // The rectangle this widget takes inside a parent rectangle (canvas units).
    UiRect RectIn(const UiRect& parent) const;

private:
    friend class UiModule;
    UiRect localRect_;
    UiRect canvasRect_;
    UiRect screenRect_;
    bool laidOut_ = false;
};

}  // namespace cabbie
