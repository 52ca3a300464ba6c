#pragma once
// Scene-wide look: the sky, ambient colour and fog; and the quality level's switches (shadow
// map on or off, its size and reach). Read and written through the current engine's render
// world (RenderSettings::Current(), QualitySettings::Current()).
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace cabbie {

// A gradient sky drawn behind everything: zenith colour overhead, horizon colour at eye level,
// ground colour below, and a soft sun disc towards the light.
struct SkyMaterial {
    std::string name = "Sky";
    Vector3 zenith{0.20f, 0.40f, 0.85f};  // linear RGB
    Vector3 horizon{0.70f, 0.82f, 0.95f};
    Vector3 ground{0.35f, 0.35f, 0.38f};
    float horizonSharpness = 2.5f;  // higher: the horizon band is thinner
    Vector3 sunColor{1.0f, 0.95f, 0.8f};
    float sunSize = 0.02f;  // 1 - cos of the disc's angular radius; 0: no disc
};

enum class FogMode { Linear, Exponential };

struct RenderSettings {
    std::optional<SkyMaterial> skybox;  // none: cameras clear to their background colour
    Vector3 ambientLight{0.35f, 0.37f, 0.42f};  // linear RGB
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Vector3 fogColor{0.70f, 0.78f, 0.88f};
    float fogStartDistance = 60.0f;  // m
    float fogEndDistance = 400.0f;   // m
    float fogDensity = 0.01f;        // per m, exponential mode

    static RenderSettings& Current();
};

enum class ShadowQuality { Disable, HardOnly, All };

struct QualitySettings {
    static constexpr int kLow = 0, kMedium = 1, kHigh = 2;
    ShadowQuality shadows = ShadowQuality::All;
    int shadowResolution = 2048;  // texels per side of the sun's shadow map
    float shadowDistance = 90.0f;  // m from the camera that shadows reach
    // The 3D picture is drawn at this fraction of the window's pixels (0.25..1) and scaled up;
    // the UI is always drawn at full size. Weaker devices trade sharpness for fill rate.
    float renderScale = 1.0f;
    int level = kHigh;

    // Low: no shadows; medium: hard shadows from a 1024 map to 50 m; high: soft, 2048, 90 m.
    void SetQualityLevel(int level);
    static QualitySettings& Current();
};

}  // namespace cabbie
