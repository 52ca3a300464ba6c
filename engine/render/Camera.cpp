#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {

Matrix4 ViewMatrix(Vector3 eye, Vector3 forward, Vector3 up) {
    // The game's axes are left-handed (+X right, +Y up, +Z forward); OpenGL's eye space is
    // right-handed looking along -Z. lookAt puts world -X on the right, so x is mirrored back,
    // which is why front faces wind clockwise on screen.
    return glm::scale(Matrix4(1.0f), Vector3(-1.0f, 1.0f, 1.0f)) *
           glm::lookAt(eye, eye + forward, up);
}

Camera* Camera::main() {
    Engine* e = Engine::TryCurrent();
    RenderWorld* world = e ? e->Module<RenderWorld>() : nullptr;
    if (!world) return nullptr;
    for (Camera* c : world->cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

float Camera::AspectFor(Vector2 targetSize) const {
    const float w = targetSize.x * rect.z, h = targetSize.y * rect.w;
    return h > 0.0f ? w / h : 1.0f;
}

Vector2 Camera::TargetSize(Vector2 screenSize) const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->width()),
                static_cast<float>(targetTexture->height())};
    return screenSize;
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    return ViewMatrix(t.position(), t.forward(), t.up());
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Matrix4 Camera::ViewProjection(Vector2 screenSize) const {
    return ProjectionMatrix(AspectFor(TargetSize(screenSize))) * worldToCameraMatrix();
}

float Camera::CullDistanceOf(int layer) const {
    const float d = layerCullDistances[static_cast<std::size_t>(layer & 31)];
    return d > 0.0f ? d : farClipPlane;
}

void Camera::OnEnable() { Engine::Current().EnsureModule<RenderWorld>().Add(*this); }

void Camera::OnDisable() {
    if (Engine* e = Engine::TryCurrent())
        if (auto* w = e->Module<RenderWorld>()) w->Remove(*this);
}

}  // namespace cabbie
