#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace cabbie {

void Canvas::Awake() {
    Engine::Current().EnsureModule<UiModule>();
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

// The UI pass walks the live canvases only, not every component of the scene.
void Canvas::OnEnable() { Engine::Current().EnsureModule<UiModule>().AddCanvas(*this); }
void Canvas::OnDisable() {
    if (auto* ui = Engine::Current().Module<UiModule>()) ui->RemoveCanvas(*this);
}

}  // namespace cabbie
