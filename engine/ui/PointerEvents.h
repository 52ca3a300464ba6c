#pragma once
// Pointer events of the UI. The mouse and every finger are pointers; the mouse acts as the
// finger with id kMousePointer. An event goes to the nearest object, from the one hit upwards
// through its parents, with a component implementing the matching handler interface.
#include "engine/core/Math.h"

namespace cabbie {

class GameObject;

inline constexpr int kMousePointer = -1;

struct PointerEventData {
    int pointerId = kMousePointer;
    Vector2 position{0.0f};       // screen pixels, y down
    Vector2 delta{0.0f};          // screen pixels moved since the last event of this pointer
    Vector2 pressPosition{0.0f};  // where it went down
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace cabbie
