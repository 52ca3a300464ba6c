#include "packages/traffic/CameraReach.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace cabbie::traffic {

namespace {
// A view from above is orthographicSize tall and at most this many times as wide (a 16:9
// screen or a square map): its half diagonal from the centre.
constexpr float kOrthoHalfDiagonalPerSize = 2.1f;
}  // namespace

bool WithinCameraReach(Vector3 point, int layer, float margin) {
    for (const Camera* camera : FindObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (!(camera->cullingMask & (1u << (layer & 31)))) continue;
        const Vector3 eye = camera->transform().position();
        if (camera->orthographic) {
            const Vector3 d = point - eye;
            const float reach = camera->orthographicSize * kOrthoHalfDiagonalPerSize + margin;
            if (d.x * d.x + d.z * d.z <= reach * reach &&
                std::abs(d.y) <= camera->farClipPlane + margin)
                return true;
            continue;
        }
        const float reach = camera->CullDistanceOf(layer) + margin;
        if (glm::dot(point - eye, point - eye) <= reach * reach) return true;
    }
    return false;
}

}  // namespace cabbie::traffic
