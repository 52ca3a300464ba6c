#include "game/level/Testing.h"

#include "engine/render/Camera.h"

namespace cabbie {

void Testing::Start() {
    auto* camera = GetComponent<Camera>();
    if (!camera) return;
    camera->layerCullDistances.fill(0.0f);  // 0: the camera's far plane
    camera->layerCullDistances[27] = 2000.0f;
}

}  // namespace cabbie
