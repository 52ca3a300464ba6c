#pragma once
// Scene-wide look: the sky, ambient colour and fog; and the quality switches (shadow map,
// multisampling, render scale, draw distance). Read and written through the current engine's render
// world (RenderSettings::Current(), QualitySettings::Current()).
#include <optional>
#include <string>
#include <string_view>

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

// The scene's colour look, applied by the post-processing pass when the quality has it on:
// exposure, a highlight roll-off (tone mapping), a grade and a soft bloom round bright light.
// With post-processing off the picture is the lit colour as it is.
struct ColorGrading {
    float exposure = 1.0f;         // linear multiplier before the tone curve
    float shoulder = 0.78f;        // linear level where highlights start to roll off towards 1
    float contrast = 1.06f;        // about mid-grey, on the encoded picture
    float saturation = 1.08f;      // 1: as lit
    Vector3 lift{0.010f, 0.008f, 0.016f};  // added to the shadows (cool)
    Vector3 gain{1.02f, 1.0f, 0.97f};      // on the highlights (warm)
    float vignette = 0.30f;        // darkening at the corners, 0: none
    float bloomThreshold = 0.85f;  // linear brightness from which light blooms
    float bloomStrength = 0.45f;
};

struct RenderSettings {
    std::optional<SkyMaterial> skybox;  // none: cameras clear to their background colour
    Vector3 ambientLight{0.35f, 0.37f, 0.42f};  // linear RGB
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Vector3 fogColor{0.70f, 0.78f, 0.88f};
    float fogStartDistance = 60.0f;  // m
    float fogEndDistance = 400.0f;   // m
    float fogDensity = 0.01f;        // per m, exponential mode
    ColorGrading grading;

    static RenderSettings& Current();
};

enum class ShadowQuality { Disable, HardOnly, All };

// Every cost of the picture, as one plain set of switches the renderer reads each frame: a
// change takes effect on the next frame, without a new window.
struct QualitySettings {
    static constexpr int kLow = 0, kMedium = 1, kHigh = 2;
    ShadowQuality shadows = ShadowQuality::All;  // All: soft (4 taps) where the sun is soft
    int shadowResolution = 2048;  // texels per side of the sun's shadow map
    float shadowDistance = 90.0f;  // m from the camera that shadows reach
    // The still scene's shadows kept in a map of their own, redrawn only when the camera has
    // moved far or the sun has turned; moving things are drawn over a copy of it each frame.
    bool shadowCache = true;
    // The still city's one-off meshes merged per square of the ground and material when it is
    // built (read then: a change shows from the next level on).
    bool mergeStillMeshes = true;
    // The 3D picture is drawn at this fraction of the window's pixels (0.25..1) and scaled up;
    // the UI is always drawn at full size. Weaker devices trade sharpness for fill rate.
    float renderScale = 1.0f;
    // Anti-aliasing samples per pixel of the 3D picture (0 or 1: none; 2, 4): an off-screen
    // multisampled picture, resolved before the UI.
    int msaaSamples = 4;
    // m: screen cameras draw nothing farther (fog hides the edge); 0: each camera's own reach.
    float drawDistance = 0.0f;
    // The post-processing pass (tone mapping and grading from the scene's ColorGrading) and,
    // inside it, the bloom. Its own switches: the quality levels below leave them alone.
    bool postProcessing = false;
    bool bloom = false;
    // Animated water (ripples, sky reflection and sun glints) on materials marked as water;
    // off, they are drawn as their plain colour.
    bool water = true;
    int level = kHigh;
    // Set by the GL renderer when the driver draws on the CPU; tiers read it to stay within
    // what such a machine can draw in time.
    bool softwareRasteriser = false;

    // Low: no shadows or MSAA; medium: hard shadows from a 1024 map to 50 m, 2x MSAA; high:
    // soft, 2048, 90 m, 4x MSAA. Render scale and draw distance are left as they are.
    void SetQualityLevel(int level);
    // For a GL renderer that draws on the CPU: the fastest picture that still looks right
    // (no shadows, no MSAA, a slightly lower scale, a draw distance inside the fog).
    static QualitySettings SoftwareRasteriser();
    // The cheapest picture: no shadows, no MSAA, half scale, a short draw distance.
    static QualitySettings Lowest();
    // Whether a GL_RENDERER string names a rasteriser running on the CPU (Mesa's llvmpipe,
    // softpipe, swrast; Microsoft's and Apple's software renderers).
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
    static QualitySettings& Current();
};

}  // namespace cabbie
