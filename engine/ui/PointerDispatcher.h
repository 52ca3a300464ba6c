#pragma once
// Turns pointer downs, moves and ups into widget events. Each pointer (the mouse, every
// finger) has its own press, click and drag targets, found from the object hit up through
// its parents. A click is a release over the click handler that was pressed; moving past
// the drag threshold starts a drag, and a drag taken by another object cancels the click.
// Enter and exit follow the hovering mouse, and a finger from its down to its up.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace cabbie {

class PointerDispatcher {
public:
    static constexpr float kDragThreshold = 10.0f;  // pixels before a press becomes a drag

    // `hit` is the topmost object under the pointer (nullptr: none).
    void Down(int id, Vector2 position, GameObject* hit);
    void Move(int id, Vector2 position, GameObject* hit);
    void Up(int id, Vector2 position, GameObject* hit);

    // The component a click at `hit` would go to.
    static Component* ClickTarget(GameObject* hit);

private:
    struct Pointer {
        Vector2 position{0.0f};
        Vector2 pressPosition{0.0f};
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Ref<Component> press;  // receives up
        Ref<Component> click;  // receives the click if the release is on it
        Ref<Component> drag;
        std::vector<Ref<GameObject>> entered;  // objects the pointer is over, leaf first
    };
    PointerEventData EventFor(int id, const Pointer& p) const;
    void UpdateHover(int id, Pointer& p, GameObject* hit);

    std::map<int, Pointer> pointers_;
};

}  // namespace cabbie
