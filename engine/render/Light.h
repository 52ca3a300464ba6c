#pragma once
// The sun: a directional light shining along its object's forward axis. The first live light
// lights the scene and casts the shadow map.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cabbie {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    Vector3 color{1.0f, 0.96f, 0.88f};  // linear RGB
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.75f;  // 0 no darkening .. 1 shadowed parts get ambient only
    float shadowBias = 0.0008f;    // shadow-map depth units (0..1), against acne

    // Unit direction the light travels (world).
    Vector3 direction() const { return transform().forward(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cabbie
