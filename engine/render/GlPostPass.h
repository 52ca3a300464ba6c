#pragma once
// The post-processing pass: the 3D picture, drawn off-screen, goes to the window through
// the scene's colour look (exposure, highlight roll-off, grade, vignette) and, when asked,
// a bloom of its brightest light, blurred at a quarter of its size so the glow costs little
// even on a rasteriser that runs on the CPU. The same sharp upscale as the plain present.
#include "engine/core/Math.h"
#include "engine/render/GlObjects.h"

namespace cabbie {

struct ColorGrading;
struct RenderStats;

class GlPostPass {
public:
    // Needs the window's context current; throws std::runtime_error if a shader fails.
    explicit GlPostPass(bool openGlEs);

    // Whether the driver can draw into half-float pictures, so highlights above 1 survive to
    // the tone curve; without it the picture stays 8-bit and only the grade applies fully.
    bool floatTargets() const { return floatTargets_; }
    GLenum sceneFormat() const { return floatTargets_ ? GL_RGBA16F : GL_RGBA8; }

    // Draws `picture` (sceneSize pixels, encoded as the scene shaders write it) over the bound
    // window framebuffer of `screen` pixels. `fullScreen` is an empty vertex array: the
    // triangle comes from the vertex index.
    void Draw(GLuint picture, Vector2 sceneSize, Vector2 screen, const ColorGrading& grading, bool bloom,
              GLuint fullScreen, RenderStats& stats);

private:
    struct Target {
        GlName framebuffer, color;
    };
    void EnsureBloomTargets(Vector2 size);
    void Bloom(GLuint picture, Vector2 sceneSize, const ColorGrading& grading, GLuint fullScreen, RenderStats& stats);

    bool floatTargets_ = false;
    GlName bright_, blur_, composite_;
    GLint brightTexel_ = -1, brightThreshold_ = -1;
    GLint blurStep_ = -1;
    GLint texel_ = -1, sharpen_ = -1, exposure_ = -1, shoulder_ = -1, contrast_ = -1, saturation_ = -1,
          lift_ = -1, gain_ = -1, vignette_ = -1, aspect_ = -1, bloomStrength_ = -1;
    Target bloomA_, bloomB_;  // quarter-size ping-pong pictures
    Vector2 bloomSize_{0.0f};
};

}  // namespace cabbie
