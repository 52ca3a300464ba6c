#include "engine/render/GlPostPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/render/GlPrograms.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace cabbie {

namespace {

// The scene shaders write encoded colour (EncodeSrgb, about a 1/2.2 power); the pass works
// on light, so it decodes first. Squaring is near enough for a grade and, paired with the
// square root on the way out, gives back exactly what came in wherever the grade is
// neutral; a power per channel cost a CPU rasteriser a quarter of the pass. Above 1 the
// encoding keeps rising, so a half-float picture keeps the highlights the tone curve rolls
// off.
constexpr const char* kDecode = R"(
vec3 Decode(vec3 e) { return e * e; }
vec3 Encode(vec3 c) { return sqrt(max(c, vec3(0.0))); }
)";

// A quarter-size picture of the light above the threshold: four bilinear taps cover each
// 4x4 block of the scene, and a soft knee keeps the glow from switching on at an edge.
constexpr const char* kBrightFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;       // 1 / scene picture size
uniform float uThreshold;  // linear
out vec4 fragColor;
void main() {
    vec3 c = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(float(i & 1) * 2.0 - 1.0, float(i >> 1) * 2.0 - 1.0) * uTexel;
        c += Decode(texture(uPicture, vUv + o).rgb);
    }
    c *= 0.25;
    float peak = max(c.r, max(c.g, c.b));
    float knee = uThreshold * 0.5;
    float soft = clamp(peak - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 1e-4);
    fragColor = vec4(c * max(soft, peak - uThreshold) / max(peak, 1e-4), 1.0);
}
)";

// A 9-tap Gaussian in five bilinear lookups, along uStep (one texel across or down).
constexpr const char* kBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
    vec3 c = texture(uPicture, vUv).rgb * 0.2270270;
    c += (texture(uPicture, vUv + uStep * 1.3846154).rgb + texture(uPicture, vUv - uStep * 1.3846154).rgb) * 0.3162162;
    c += (texture(uPicture, vUv + uStep * 3.2307692).rgb + texture(uPicture, vUv - uStep * 3.2307692).rgb) * 0.0702703;
    fragColor = vec4(c, 1.0);
}
)";

// The picture to the window: sharp upscale (as the plain present), bloom added, exposure,
// identity up to the shoulder and a rational roll-off towards 1 above it (so the lit scene
// keeps its colours and only highlights are compressed; as smooth as an exponential, one
// division), lift and gain, saturation, contrast on the encoded value, a vignette.
constexpr const char* kCompositeFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform sampler2D uBloom;
uniform vec2 uTexel;
uniform float uSharpen;
uniform float uExposure;
uniform float uShoulder;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uLift;
uniform vec3 uGain;
uniform float uVignette;
uniform vec2 uAspect;
uniform float uBloomStrength;  // 0: no bloom picture bound
out vec4 fragColor;
vec3 Tone(vec3 x) {
    float room = 1.0 - uShoulder;
    vec3 over = max(x - vec3(uShoulder), vec3(0.0));
    return min(x, vec3(uShoulder)) + over * room / (over + vec3(room));
}
void main() {
    vec3 c = Decode(texture(uPicture, SharpUv(vUv, uTexel, uSharpen)).rgb);
    if (uBloomStrength > 0.0) c += texture(uBloom, vUv).rgb * uBloomStrength;
    c = Tone(c * uExposure);
    c = c * uGain + uLift * (vec3(1.0) - c);
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = max(mix(vec3(luma), c, uSaturation), vec3(0.0));
    vec3 e = clamp((Encode(c) - 0.5) * uContrast + 0.5, 0.0, 1.0);
    vec2 d = (vUv - 0.5) * uAspect;
    e *= 1.0 - uVignette * dot(d, d);
    fragColor = vec4(e, 1.0);
}
)";

bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (ext && !std::strcmp(ext, name)) return true;
    }
    return false;
}

void DrawFullScreen(GLuint vertexArray, RenderStats& stats) {
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

}  // namespace

GlPostPass::GlPostPass(bool openGlEs)
    // OpenGL 3.3 draws into half floats; OpenGL ES 3.0 only with its float-buffer extension.
    : floatTargets_(!openGlEs || HasExtension("GL_EXT_color_buffer_float")) {
    const std::string header = ShaderHeader(openGlEs) + kDecode;
    auto at = [](const GlName& p, const char* name) { return glGetUniformLocation(p.id(), name); };
    bright_ = LinkProgram(header, FullScreenVertexShader(), kBrightFragment);
    brightTexel_ = at(bright_, "uTexel");
    brightThreshold_ = at(bright_, "uThreshold");
    blur_ = LinkProgram(header, FullScreenVertexShader(), kBlurFragment);
    blurStep_ = at(blur_, "uStep");
    composite_ = LinkProgram(header, FullScreenVertexShader(), kCompositeFragment);
    texel_ = at(composite_, "uTexel");
    sharpen_ = at(composite_, "uSharpen");
    exposure_ = at(composite_, "uExposure");
    shoulder_ = at(composite_, "uShoulder");
    contrast_ = at(composite_, "uContrast");
    saturation_ = at(composite_, "uSaturation");
    lift_ = at(composite_, "uLift");
    gain_ = at(composite_, "uGain");
    vignette_ = at(composite_, "uVignette");
    aspect_ = at(composite_, "uAspect");
    bloomStrength_ = at(composite_, "uBloomStrength");
    glUseProgram(composite_.id());
    glUniform1i(at(composite_, "uPicture"), 0);
    glUniform1i(at(composite_, "uBloom"), 1);
    glUseProgram(0);
}

void GlPostPass::EnsureBloomTargets(Vector2 size) {
    if (size == bloomSize_ && bloomA_.framebuffer) return;
    bloomSize_ = size;
    for (Target* t : {&bloomA_, &bloomB_}) {
        t->color = GlName::Make(GlKind::Texture);
        glBindTexture(GL_TEXTURE_2D, t->color.id());
        glTexImage2D(GL_TEXTURE_2D, 0, floatTargets_ ? GL_RGBA16F : GL_RGBA8, static_cast<GLsizei>(size.x),
                     static_cast<GLsizei>(size.y), 0, GL_RGBA, floatTargets_ ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t->framebuffer = GlName::Make(GlKind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer.id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->color.id(), 0);
    }
}

void GlPostPass::Bloom(GLuint picture, Vector2 sceneSize, const ColorGrading& grading, GLuint fullScreen,
                       RenderStats& stats) {
    const Vector2 size = glm::max(glm::floor(sceneSize * 0.25f), Vector2(1.0f));
    EnsureBloomTargets(size);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, bloomA_.framebuffer.id());
    glUseProgram(bright_.id());
    glUniform2f(brightTexel_, 1.0f / sceneSize.x, 1.0f / sceneSize.y);
    glUniform1f(brightThreshold_, std::max(grading.bloomThreshold, 0.01f));
    glBindTexture(GL_TEXTURE_2D, picture);
    DrawFullScreen(fullScreen, stats);

    glUseProgram(blur_.id());
    glBindFramebuffer(GL_FRAMEBUFFER, bloomB_.framebuffer.id());
    glUniform2f(blurStep_, 1.0f / size.x, 0.0f);
    glBindTexture(GL_TEXTURE_2D, bloomA_.color.id());
    DrawFullScreen(fullScreen, stats);
    glBindFramebuffer(GL_FRAMEBUFFER, bloomA_.framebuffer.id());
    glUniform2f(blurStep_, 0.0f, 1.0f / size.y);
    glBindTexture(GL_TEXTURE_2D, bloomB_.color.id());
    DrawFullScreen(fullScreen, stats);
    stats.stateChanges += 2;
}

void GlPostPass::Draw(GLuint picture, Vector2 sceneSize, Vector2 screen, const ColorGrading& grading, bool bloom,
                      GLuint fullScreen, RenderStats& stats) {
    const bool glow = bloom && grading.bloomStrength > 0.0f;
    if (glow) Bloom(picture, sceneSize, grading, fullScreen, stats);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glUseProgram(composite_.id());
    ++stats.stateChanges;
    glUniform2f(texel_, 1.0f / sceneSize.x, 1.0f / sceneSize.y);
    glUniform1f(sharpen_, std::max(1.0f, screen.x / sceneSize.x));
    glUniform1f(exposure_, grading.exposure);
    glUniform1f(shoulder_, std::clamp(grading.shoulder, 0.05f, 0.99f));
    glUniform1f(contrast_, grading.contrast);
    glUniform1f(saturation_, grading.saturation);
    glUniform3fv(lift_, 1, &grading.lift[0]);
    glUniform3fv(gain_, 1, &grading.gain[0]);
    glUniform1f(vignette_, grading.vignette);
    // The vignette is round on the screen, not stretched with it.
    const float wide = screen.x / std::max(screen.y, 1.0f);
    glUniform2f(aspect_, wide >= 1.0f ? 1.0f : wide, wide >= 1.0f ? 1.0f / wide : 1.0f);
    glUniform1f(bloomStrength_, glow ? grading.bloomStrength : 0.0f);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glow ? bloomA_.color.id() : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    DrawFullScreen(fullScreen, stats);
}

}  // namespace cabbie
