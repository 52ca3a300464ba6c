#pragma once
// The renderer's shader programs, written in the subset GLSL 3.30 core and GLSL ES 3.00
// share (only the version line differs), with their uniform locations.
#include <string>

#include "engine/render/GlObjects.h"

namespace cabbie {

// Vertex attribute slots shared by every mesh draw.
inline constexpr GLuint kAttribPosition = 0, kAttribNormal = 1, kAttribUv = 2,
                        kAttribModel = 3;  // 3..6: the instance's model matrix columns

struct SceneProgram {
    GlName program;
    GLint viewProj, lightViewProj, uvTransform, color, emission, hasTexture, unlit, texture,
        sunDirection, sunColor, ambient, shadowsOn, shadowMap, shadowStrength, shadowTexel,
        shadowBias, shadowSoft, receiveShadows, fogMode, fogColor, fogParams, cameraPosition;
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
    GLint picture;
};

struct LineProgram {
    GlName program;
    GLint viewProj;
};

struct GlPrograms {
    // Compiles all programs; throws std::runtime_error with the driver's log on failure.
    explicit GlPrograms(bool openGlEs);
    SceneProgram scene;
    DepthProgram depth;
    SkyProgram sky;
    UiProgram ui;
    LineProgram lines;
    UpscaleProgram upscale;
};

}  // namespace cabbie
