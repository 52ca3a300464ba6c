#pragma once
// The renderer's shader programs, written in the subset GLSL 3.30 core and GLSL ES 3.00
// share (only the version line differs), with their uniform locations.
#include <array>
#include <string>

#include "engine/render/GlObjects.h"

namespace cabbie {

// Vertex attribute slots shared by every mesh draw.
inline constexpr GLuint kAttribPosition = 0, kAttribNormal = 1, kAttribUv = 2,
                        kAttribModel = 3;  // 3..6: the instance's model matrix columns

// The lit mesh program; its variants differ in the shadow lookups compiled in.
struct SceneProgram {
    GlName program;
    GLint viewProj, lightViewProj, uvTransform, color, emission, hasTexture, unlit, texture,
        sunDirection, sunColor, ambient, shadowMap, shadowStrength, shadowTexel, shadowBias,
        receiveShadows, fogMode, fogColor, fogParams, cameraPosition;
};
inline constexpr int kNoShadows = 0, kHardShadows = 1, kSoftShadows = 2, kSceneVariants = 3;

// Water: the mesh vertex stage and a fragment stage of travelling ripples, the sky's
// reflection by Fresnel and the sun's glints; no shadow lookup.
struct WaterProgram {
    GlName program;
    GLint viewProj, uvTransform, color, sunDirection, sunColor, ambient, fogMode, fogColor, fogParams,
        cameraPosition, zenith, horizon, time;
};

struct DepthProgram {
    GlName program;
    GLint viewProj;
};

struct SkyProgram {
    GlName program;
    GLint inverseViewProj, cameraPosition, zenith, horizon, ground, sharpness, sunDirection,
        sunColor, sunSize;
};

struct UiProgram {
    GlName program;
    GLint screenSize, textureMode, texture, flipV;
};

struct UpscaleProgram {
    GlName program;
    GLint picture, texel, sharpen;
};

struct LineProgram {
    GlName program;
    GLint viewProj;
};

// Compiles and links one program from the shared header (version line, precision), the sRGB
// encoding and the two stages; throws std::runtime_error with the driver's log on failure.
GlName LinkProgram(const std::string& header, const char* vertex, const char* fragment);
// A vertex stage drawing one triangle over the whole target from the vertex index alone
// (an empty vertex array bound), passing texture coordinates vUv.
const char* FullScreenVertexShader();
// The first lines every shader of this context starts with.
std::string ShaderHeader(bool openGlEs);

struct GlPrograms {
    // Compiles all programs; throws std::runtime_error with the driver's log on failure.
    explicit GlPrograms(bool openGlEs);
    std::array<SceneProgram, kSceneVariants> scene;  // by kNoShadows .. kSoftShadows
    DepthProgram depth;
    SkyProgram sky;
    UiProgram ui;
    LineProgram lines;
    UpscaleProgram upscale;
    WaterProgram water;
};

}  // namespace cabbie
