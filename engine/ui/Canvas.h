#pragma once
// The root of a UI tree. Its rectangle is the whole screen; a reference resolution of
// 1920x1080 is matched by height, so 1080 canvas units always span the screen's height and
// the width follows the window's shape. Canvases draw in ascending sort order (later ones on
// top and first to be hit).
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace cabbie {

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    // Overlay: over the whole screen. WorldSpace: a panel placed in the world by the object's
    // Transform (a bar over a pedestrian's head); its RectTransform's size is its size in
    // canvas units, one unit being one world unit before the Transform's scale. World canvases
    // draw under every overlay and catch no pointers.
    enum class RenderMode { Overlay, WorldSpace };
    RenderMode renderMode = RenderMode::Overlay;
    int sortingOrder = 0;

    // Pixels per canvas unit at the last layout.
    float scaleFactor() const { return scaleFactor_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiModule;
    float scaleFactor_ = 1.0f;
};

}  // namespace cabbie
