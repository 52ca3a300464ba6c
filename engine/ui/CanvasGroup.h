#pragma once
#include "engine/core/Component.h"

namespace cabbie {

// Multiplies the alpha of everything below it and can switch its hits and clicks off (a
// panel fading in, a menu hidden while a dialogue shows).
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace cabbie
