#pragma once
// A view into the scene: perspective (or orthographic, for the minimap) looking along its
// object's forward axis, drawn in depth order into its viewport of the screen or into a
// render texture.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace cabbie {

// Eye-space matrix of a viewer at `eye` looking along `forward` (the sun's shadow view too).
Matrix4 ViewMatrix(Vector3 eye, Vector3 forward, Vector3 up);

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60.0f;    // degrees, vertical
    float nearClipPlane = 0.3f;   // m
    float farClipPlane = 1000.0f;  // m
    float depth = 0.0f;           // lower draws first; higher draws on top
    bool orthographic = false;
    bool fog = true;  // false: the scene's fog is not drawn through this camera (a map looking straight down)
    float orthographicSize = 5.0f;  // m, half the view height
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit per layer
    // Per layer: renderers farther than this (m) are not drawn; 0 means the far plane.
    std::array<float, 32> layerCullDistances{};
    Vector4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport x, y, width, height as screen fractions
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Vector4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  // linear RGBA
    std::shared_ptr<RenderTexture> targetTexture;     // none: the screen

    // The first live camera tagged "MainCamera", else null.
    static Camera* main();

    // Aspect ratio (width / height) of the viewport on a target of `targetSize` pixels.
    float AspectFor(Vector2 targetSize) const;
    // Pixel size of what this camera draws into, given the screen size.
    Vector2 TargetSize(Vector2 screenSize) const;
    Matrix4 worldToCameraMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;
    Matrix4 ViewProjection(Vector2 screenSize) const;
    // The cull distance of `layer` (m), the far plane when its entry is 0.
    float CullDistanceOf(int layer) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cabbie
