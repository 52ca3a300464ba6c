/*
 * Enables the camera while at least one listed page is active in the hierarchy, writing the flag
 * only when it changes.
 */
#include "game/menu/ShowroomView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace cabbie {

void ShowroomView::LateUpdate() {
    Camera* camera = view.get();
    if (!camera) return;
    bool seen = false;
    for (const Ref<GameObject>& page : seeThroughPages) seen = seen || (page && page->activeInHierarchy());
    if (camera->enabled() != seen) camera->setEnabled(seen);
}

}  // namespace cabbie
