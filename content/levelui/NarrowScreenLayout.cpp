/*
 * Stores two placements per widget and rewrites them when the screen's ratio crosses the limit, or
 * when Add has cleared applied_ so that a new widget gets placed too.
 */
#include "content/levelui/NarrowScreenLayout.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace cabbie::levelui {

namespace {

// Only anchorMin is kept and Apply writes it to both anchors, so widgets given to Add need a
// single anchor point, not a stretched pair.
ui::Place PlaceOf(const RectTransform& r) { return {r.anchorMin, r.anchoredPosition, r.sizeDelta, r.pivot}; }

void Apply(RectTransform& r, const ui::Place& p) {
    r.anchorMin = r.anchorMax = p.anchor;
    r.pivot = p.pivot;
    r.anchoredPosition = p.position;
    r.sizeDelta = p.size;
}

}  // namespace

void NarrowScreenLayout::Add(RectTransform& widget, const ui::Place& narrow) {
    entries_.push_back({widget, PlaceOf(widget), narrow});
    applied_ = false;
}

void NarrowScreenLayout::LateUpdate() {
    const UiModule* ui = Engine::Current().Module<UiModule>();
    const Vector2 screen = ui ? ui->screenSize() : UiModule::kHeadlessScreen;
    const bool narrow = screen.y > 0.0f && screen.x / screen.y < narrowBelow;
    if (applied_ && narrow == narrow_) return;
    narrow_ = narrow;
    applied_ = true;
    for (Entry& e : entries_)
        if (RectTransform* r = e.widget.get()) Apply(*r, narrow ? e.narrow : e.wide);
}

}  // namespace cabbie::levelui
