#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace cabbie {

void Canvas::Awake() {
    Engine::Current().EnsureModule<UiModule>();
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

}  // namespace cabbie
