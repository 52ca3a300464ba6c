/*
 * Routes each pointer's events to handler components found by walking up from the hit object. Down
 * stores the targets for press, click and drag, and Move and Up use those instead of searching
 * again, so a drag keeps its receiver after the pointer leaves it. Hover is tracked separately as
 * the chain of objects under the pointer, and is brought up to date before the press or drag is
 * handled.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace cabbie {

namespace {
// The nearest live component implementing H, from `from` up through its parents.
template <class H>
Component* FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
                return c.get();
    return nullptr;
}

// A stored target that is empty by now, or was disabled after the press, gives nullptr, and its
// event is dropped.
template <class H>
H* As(const Ref<Component>& c) {
    Component* p = c.get();
    return p && p->isActiveAndEnabled() ? dynamic_cast<H*>(p) : nullptr;
}
}  // namespace

Component* PointerDispatcher::ClickTarget(GameObject* hit) {
    return FindHandler<PointerClickHandler>(hit);
}

PointerEventData PointerDispatcher::EventFor(int id, const Pointer& p) const {
    PointerEventData e;
    e.pointerId = id;
    e.position = p.position;
    e.pressPosition = p.pressPosition;
    e.dragging = p.dragging;
    return e;
}

// Compares the hit object and its ancestors with the previous chain and notifies only the
// difference, exits first. Moving between two children of one panel therefore sends the panel
// neither an exit nor an enter.
void PointerDispatcher::UpdateHover(int id, Pointer& p, GameObject* hit) {
    std::vector<Ref<GameObject>> now;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        now.emplace_back(t->gameObject());
    const PointerEventData e = EventFor(id, p);
    const auto contains = [](const std::vector<Ref<GameObject>>& list, const GameObject* g) {
        return std::any_of(list.begin(), list.end(), [g](const auto& r) { return r.get() == g; });
    };
    for (const auto& old : p.entered)
        if (GameObject* g = old.get(); g && !contains(now, g))
            for (auto* h : g->GetComponents<PointerExitHandler>())
                if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) h->OnPointerExit(e);
    for (const auto& fresh : now)
        if (GameObject* g = fresh.get(); g && !contains(p.entered, g))
            for (auto* h : g->GetComponents<PointerEnterHandler>())
                if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) h->OnPointerEnter(e);
    p.entered = std::move(now);
}

void PointerDispatcher::Down(int id, Vector2 position, GameObject* hit) {
    Pointer& p = pointers_[id];
    p.position = p.pressPosition = position;
    p.down = true;
    p.dragging = false;
    UpdateHover(id, p, hit);

    Component* down = FindHandler<PointerDownHandler>(hit);
    Component* click = ClickTarget(hit);
    // A widget that handles only clicks still fills the press slot, so Move can tell whether a
    // drag belongs to it or to another widget.
    p.press = down ? down : click;
    p.click = click;
    p.drag = FindHandler<DragHandler>(hit);
    p.eligibleForClick = true;
    if (auto* h = dynamic_cast<PointerDownHandler*>(down)) h->OnPointerDown(EventFor(id, p));
}

void PointerDispatcher::Move(int id, Vector2 position, GameObject* hit) {
    Pointer& p = pointers_[id];
    // The event is built while p still holds the old position, which the delta needs.
    PointerEventData e = EventFor(id, p);
    e.delta = position - p.position;
    p.position = e.position = position;
    UpdateHover(id, p, hit);
    if (!p.down) return;
    DragHandler* drag = As<DragHandler>(p.drag);
    if (!drag) return;
    if (!p.dragging) {
        // Measured from the press point, so slow moves add up: in steps of 4 pixels one way, the
        // third, at 12, starts the drag.
        if (glm::length(position - p.pressPosition) < kDragThreshold) return;
        p.dragging = e.dragging = true;
        drag->OnBeginDrag(e);
        // A drag taken by another widget (a list under a button) cancels the press.
        if (p.press.get() != p.drag.get()) {
            if (auto* up = As<PointerUpHandler>(p.press)) up->OnPointerUp(e);
            // With the slot empty, the later Up does not send OnPointerUp a second time.
            p.press = nullptr;
            p.eligibleForClick = false;
        }
    }
    drag->OnDrag(e);
}

void PointerDispatcher::Up(int id, Vector2 position, GameObject* hit) {
    auto found = pointers_.find(id);
    // Ignores an up without a down, such as a mouse that has only hovered.
    if (found == pointers_.end() || !found->second.down) return;
    Pointer& p = found->second;
    p.position = position;
    const PointerEventData e = EventFor(id, p);
    if (auto* up = As<PointerUpHandler>(p.press)) up->OnPointerUp(e);
    // Compares click handlers, not hit objects: pressing a button's label and releasing on its
    // icon still clicks the button.
    if (p.eligibleForClick && p.click.get() && ClickTarget(hit) == p.click.get())
        if (auto* click = As<PointerClickHandler>(p.click)) click->OnPointerClick(e);
    if (p.dragging)
        if (auto* drag = As<DragHandler>(p.drag)) drag->OnEndDrag(e);
    p.down = p.dragging = false;
    p.press = p.click = p.drag = nullptr;
    if (id != kMousePointer) {  // a lifted finger is over nothing; the mouse still hovers
        // Must come before the erase, which discards the list of objects still owed an exit.
        UpdateHover(id, p, nullptr);
        pointers_.erase(found);
    }
}

}  // namespace cabbie
