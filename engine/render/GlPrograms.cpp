/*
 * Holds the GLSL sources of the scene, depth, sky, UI, line, water and upscale programs, and
 * builds them. The GlPrograms constructor drives it: LinkProgram joins header, helpers and source,
 * has Compile build both stages and links them, after which the uniform locations are looked up
 * once and kept. A failure in either step throws with the driver's log. Shaders compute in linear
 * colour and encode it as their last step, while pictures that are already encoded are copied as
 * they are. FullScreenVertexShader and ShaderHeader lend the same parts to programs built
 * elsewhere.
 */
#include "engine/render/GlPrograms.h"

#include <stdexcept>
#include <vector>

namespace cabbie {

namespace {

// Linear colour goes to an 8-bit screen through this encoding (the framebuffer is not sRGB):
// c^(1/2.2) as sqrt(c) * (1.268 - 0.268 * c^(1/4)), within 2/255 of it everywhere and
// monotonic. Two square roots instead of a power: on a software rasteriser the power was
// about 8% of the frame's work.
constexpr const char* kFragmentHelpers = R"(
vec3 EncodeSrgb(vec3 c) {
    vec3 s = sqrt(max(c, vec3(0.0)));
    return s * (1.268 - 0.268 * sqrt(s));
}
// Sharp bilinear: where to sample a picture of texel size `texel` stretched `sharpen` screen
// pixels per texel so each texel is flat and only about one screen pixel at its edge blends
// with the next (crisp at 75% without nearest sampling's uneven steps; one lookup).
vec2 SharpUv(vec2 uv, vec2 texel, float sharpen) {
    vec2 t = uv / texel - 0.5;
    vec2 f = clamp((fract(t) - 0.5) * sharpen + 0.5, 0.0, 1.0);
    return (floor(t) + 0.5 + f) * texel;
}
)";

// Fog by distance from the camera, for the lit and the water programs (prepended to them).
constexpr const char* kFog = R"(
uniform int uFogMode;      // 0 none, 1 linear, 2 exponential
uniform vec3 uFogColor;
uniform vec3 uFogParams;   // start, end, density
uniform vec3 uCameraPosition;
vec3 Fogged(vec3 color, vec3 world) {
    if (uFogMode == 0) return color;
    float d = length(world - uCameraPosition);
    float f = uFogMode == 1 ? clamp((d - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0)
                            : 1.0 - exp(-uFogParams.z * d);
    return mix(color, uFogColor, f);
}
)";

// Shared by the lit and water programs. Locations 3 to 6 take the model matrix per instance, one
// column each, matching the pointers set in GlBatcher::Draw. Under a scale of (2, 1, 1) the
// cofactors are (1, 2, 2), so the normal (1, 1, 0) becomes (1, 2, 0), still square to the
// stretched surface. The sign factor is that of the determinant and keeps normals pointing outward
// under a mirroring matrix. Normals leave unnormalised, so a fragment shader that uses them must
// normalise.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uUvTransform;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
#if SHADOW_TAPS > 0
out vec4 vLight;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // The inverse transpose up to scale, by cofactors: three cross products instead of an
    // inverse per vertex (the software rasteriser shades vertices on the main thread).
    mat3 m = mat3(model);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactors * aNormal * sign(dot(m[0], cofactors[0]));
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#if SHADOW_TAPS > 0
    vLight = uLightViewProj * world;
#endif
    gl_Position = uViewProj * world;
}
)";

// SHADOW_TAPS: 0 no shadow map (its lookups cost most of a lit fragment on a software
// rasteriser, so they are compiled out rather than skipped), 1 hard, 4 soft.
constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform bool uHasTexture;
uniform bool uUnlit;
uniform sampler2D uTexture;
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out vec4 fragColor;

#if SHADOW_TAPS > 0
in vec4 vLight;
uniform bool uReceiveShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform float uShadowBias;

float Sunlit(float facing) {
    if (!uReceiveShadows) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Faces turned from the sun need more bias to stay free of acne.
    float bias = uShadowBias * (1.0 + 2.0 * (1.0 - facing));
#if SHADOW_TAPS == 1
    return texture(uShadowMap, vec3(p.xy, p.z - bias));
#else
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(float(i & 1) - 0.5, float(i >> 1) - 0.5) * uShadowTexel * 1.5;
        lit += texture(uShadowMap, vec3(p.xy + o, p.z - bias));
    }
    return lit * 0.25;
#endif
}
#endif

void main() {
    vec4 base = uColor;
    if (uHasTexture) base *= texture(uTexture, vUv);
    vec3 color;
    if (uUnlit) {
        color = base.rgb + uEmission;
    } else {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float facing = max(dot(n, -uSunDirection), 0.0);
#if SHADOW_TAPS > 0
        float sun = facing * mix(1.0, Sunlit(facing), uShadowStrength);
#else
        float sun = facing;
#endif
        // Sky light from above, a little bounce from below.
        vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
        color = base.rgb * (ambient + uSunColor * sun) + uEmission;
    }
    color = Fogged(color, vWorld);
    fragColor = vec4(EncodeSrgb(color), base.a);
}
)";

// Three waves travelling different ways bend the normal (their slopes, not their heights:
// the surface stays flat, so nothing pokes through the banks); the sky seen in it grows with
// the grazing angle (Schlick's Fresnel) and the sun leaves a sharp glint that the bloom
// catches.
constexpr const char* kWaterFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform float uTime;  // s
out vec4 fragColor;
void main() {
    vec2 p = vWorld.xz;
    vec2 slope = vec2(0.8, 0.6) * cos(dot(vec2(0.8, 0.6), p) * 0.9 + uTime * 1.3) * 0.06;
    slope += vec2(-0.5, 0.87) * cos(dot(vec2(-0.5, 0.87), p) * 1.7 + uTime * 2.1) * 0.04;
    slope += vec2(0.2, -0.98) * cos(dot(vec2(0.2, -0.98), p) * 3.1 + uTime * 2.9) * 0.025;
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 v = normalize(uCameraPosition - vWorld);
    float grazing = 1.0 - max(dot(n, v), 0.0);
    float g2 = grazing * grazing;
    float fresnel = 0.04 + 0.96 * g2 * g2 * grazing;
    vec3 r = reflect(-v, n);
    vec3 sky = mix(uHorizon, uZenith, clamp(r.y, 0.0, 1.0));
    float facing = max(dot(n, -uSunDirection), 0.0);
    vec3 body = uColor.rgb * (uAmbient + uSunColor * facing * 0.6);
    vec3 color = mix(body, sky, fresnel * 0.85);
    float glint = max(dot(r, -uSunDirection), 0.0);
    glint *= glint;  // ^2
    glint *= glint;  // ^4
    glint *= glint;  // ^8
    glint *= glint;  // ^16
    glint *= glint;  // ^32
    color += uSunColor * glint * glint * 2.5;  // ^64
    color = Fogged(color, vWorld);
    fragColor = vec4(EncodeSrgb(color), uColor.a);
}
)";

// Position and model matrix sit at the same locations as in kMeshVertex, so a mesh's vertex array
// and GlBatcher's instance pointers serve both programs. Normals and texture coordinates are not
// read.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// The colour is a constant, so only the depth carries information.
constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// One triangle covering the screen at the far plane; each pixel looks up its view direction.
constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel is taken back to a world point on the far plane, and its direction from the camera
// picks the colour. Both branches give the horizon colour at dir.y = 0, so there is no seam. With
// sharpness 2, looking up at dir.y 0.5 is 0.75 of the way to the zenith, while -0.5 is already
// 0.98 of the way to the ground. The sun is measured in cosines: size 0.01 fades the disc in from
// 0.99 to 0.994. Size 0 drops disc and glow together, and keeps smoothstep from getting two equal
// edges.
constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform float uSharpness;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunSize;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    vec3 color;
    if (dir.y >= 0.0)
        color = mix(uHorizon, uZenith, 1.0 - pow(1.0 - dir.y, uSharpness));
    else
        color = mix(uHorizon, uGround, 1.0 - pow(1.0 + dir.y, uSharpness * 3.0));
    if (uSunSize > 0.0) {
        float c = dot(dir, -uSunDirection);
        float disc = smoothstep(1.0 - uSunSize, 1.0 - uSunSize * 0.6, c);
        float glow = pow(max(c, 0.0), 24.0) * 0.25;
        color += uSunColor * (disc + glow);
    }
    fragColor = vec4(EncodeSrgb(color), 1.0);
}
)";

// Positions are pixels from the top left with y down, hence the negated y. On an 800 x 600 screen,
// (200, 150) gives (-0.5, -0.5) and ends at (-0.5, 0.5), in the upper left quarter.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Mode 3 returns before EncodeSrgb, since encoding a second time would brighten the picture, and
// it ignores the vertex colour. The other modes encode the colour but leave alpha linear. The
// vertical flip applies to every mode that samples the texture.
constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
// 0 colour only, 1 RGBA picture, 2 coverage mask (glyphs), 3 the UI's own kept picture
// (encoded, weighted by cover: copied as it is)
uniform int uTextureMode;
uniform bool uFlipV;       // a picture drawn by the GL: rows bottom-up
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    vec2 uv = uFlipV ? vec2(vUv.x, 1.0 - vUv.y) : vUv;
    if (uTextureMode == 3) {
        fragColor = texture(uTexture, uv);
        return;
    }
    if (uTextureMode == 1) c *= texture(uTexture, uv);
    else if (uTextureMode == 2) c.a *= texture(uTexture, uv).r;
    fragColor = vec4(EncodeSrgb(c.rgb), c.a);
}
)";

// The scaled-down 3D picture stretched over the screen; it is already encoded.
constexpr const char* kUpscaleVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The scaled picture stretched over the screen, sharp bilinear (SharpUv; uSharpen 1 is plain
// bilinear).
constexpr const char* kUpscaleFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;     // 1 / picture size
uniform float uSharpen;  // screen pixels per picture texel
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, SharpUv(vUv, uTexel, uSharpen)).rgb, 1.0); }
)";

// Line vertices are already in world space, so there is no model matrix.
constexpr const char* kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Colour is interpolated along the line while still linear and encoded per fragment.
constexpr const char* kLineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(EncodeSrgb(vColor.rgb), vColor.a); }
)";

// Compiles one stage and hands the shader to the caller, or throws std::runtime_error with the
// driver's log.
GlName Compile(GLenum stage, const std::string& source) {
    // Built from glCreateShader because GlName::Make cannot know the stage. The handle owns the
    // shader from here on, so the throw below still deletes it.
    GlName shader(GlKind::Shader, glCreateShader(stage));
    const char* text = source.c_str();
    glShaderSource(shader.id(), 1, &text, nullptr);
    glCompileShader(shader.id());
    GLint ok = 0;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader.id(), GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so that log.data() is a valid empty string when the driver
        // reports no log. The reported length already counts the terminator.
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetShaderInfoLog(shader.id(), length, nullptr, log.data());
        throw std::runtime_error(std::string("shader compile failed: ") + log.data());
    }
    return shader;
}

}  // namespace

// Builds a program from two sources that share one header. The header has to start with the
// #version line and carry any #define the sources test. Needs a current context; throws
// std::runtime_error if a stage fails to compile or the program fails to link.
GlName LinkProgram(const std::string& header, const char* vertex, const char* fragment) {
    const GlName vs = Compile(GL_VERTEX_SHADER, header + vertex);
    // The helpers go after the header because #version must come first and OpenGL ES needs the
    // float precision set before they use floats. They go before the fragment source because GLSL
    // functions must be declared before they are called.
    const GlName fs = Compile(GL_FRAGMENT_SHADER, header + kFragmentHelpers + fragment);
    GlName program = GlName::Make(GlKind::Program);
    // Both shader handles are deleted on return. GL keeps an attached shader until its program
    // goes, so the linked program is unaffected.
    glAttachShader(program.id(), vs.id());
    glAttachShader(program.id(), fs.id());
    glLinkProgram(program.id());
    GLint ok = 0;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program.id(), GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetProgramInfoLog(program.id(), length, nullptr, log.data());
        throw std::runtime_error(std::string("shader link failed: ") + log.data());
    }
    return program;
}

// Needs no vertex attributes, only a draw of three vertices: ids 0, 1 and 2 land on (-1, -1), (3,
// -1) and (-1, 3), a triangle that covers the whole screen. Its vUv runs from 0 to 1 over the
// visible part, and a fragment shader paired with it must read that name.
const char* FullScreenVertexShader() { return kUpscaleVertex; }

// Ends in a newline so that callers can append #define lines. The precision lines are for OpenGL
// ES, whose fragment shaders have no default for float or for sampler2DShadow.
std::string ShaderHeader(bool openGlEs) {
    return openGlEs ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
                    : "#version 330 core\n";
}

// Needs a current context, and leaves no program bound. A uniform the linker dropped gets location
// -1, which glUniform calls silently ignore, so the lookups need no checks.
GlPrograms::GlPrograms(bool openGlEs) {
    const std::string header = ShaderHeader(openGlEs);
    auto at = [](GLuint p, const char* name) { return glGetUniformLocation(p, name); };
    for (int variant = 0; variant < kSceneVariants; ++variant) {
        SceneProgram& scene = this->scene[static_cast<std::size_t>(variant)];
        // Other variants use their own index as the tap count, so 0 compiles the shadow code out
        // and 1 makes a single lookup. Soft shadows take the four-lookup branch, whose loop and
        // 0.25 average are fixed at four.
        const int taps = variant == kSoftShadows ? 4 : variant;
        // The joined fragment source is a temporary that lives until the end of this statement,
        // long enough for LinkProgram to copy it.
        scene.program = LinkProgram(header + "#define SHADOW_TAPS " + std::to_string(taps) + "\n",
                             kMeshVertex, (std::string(kFog) + kMeshFragment).c_str());
        const GLuint s = scene.program.id();
        scene.viewProj = at(s, "uViewProj");
        scene.lightViewProj = at(s, "uLightViewProj");
        scene.uvTransform = at(s, "uUvTransform");
        scene.color = at(s, "uColor");
        scene.emission = at(s, "uEmission");
        scene.hasTexture = at(s, "uHasTexture");
        scene.unlit = at(s, "uUnlit");
        scene.texture = at(s, "uTexture");
        scene.sunDirection = at(s, "uSunDirection");
        scene.sunColor = at(s, "uSunColor");
        scene.ambient = at(s, "uAmbient");
        // The shadow uniforms do not exist in the variant without taps, so these five locations
        // are -1 there.
        scene.receiveShadows = at(s, "uReceiveShadows");
        scene.shadowMap = at(s, "uShadowMap");
        scene.shadowStrength = at(s, "uShadowStrength");
        scene.shadowTexel = at(s, "uShadowTexel");
        scene.shadowBias = at(s, "uShadowBias");
        scene.fogMode = at(s, "uFogMode");
        scene.fogColor = at(s, "uFogColor");
        scene.fogParams = at(s, "uFogParams");
        scene.cameraPosition = at(s, "uCameraPosition");
        // glUniform calls act on the program in use, so it is bound first. Samplers start at unit
        // 0, and GL rejects a draw in which samplers of different types share a unit, so the
        // shadow map gets unit 1 even when no shadow map is wanted.
        glUseProgram(s);
        glUniform1i(scene.texture, 0);
        glUniform1i(scene.shadowMap, 1);
    }

    // Takes no SHADOW_TAPS define, since neither depth source tests it.
    depth.program = LinkProgram(header, kDepthVertex, kDepthFragment);
    depth.viewProj = at(depth.program.id(), "uViewProj");

    sky.program = LinkProgram(header, kSkyVertex, kSkyFragment);
    const GLuint k = sky.program.id();
    sky.inverseViewProj = at(k, "uInverseViewProj");
    sky.cameraPosition = at(k, "uCameraPosition");
    sky.zenith = at(k, "uZenith");
    sky.horizon = at(k, "uHorizon");
    sky.ground = at(k, "uGround");
    sky.sharpness = at(k, "uSharpness");
    sky.sunDirection = at(k, "uSunDirection");
    sky.sunColor = at(k, "uSunColor");
    sky.sunSize = at(k, "uSunSize");

    ui.program = LinkProgram(header, kUiVertex, kUiFragment);
    const GLuint u = ui.program.id();
    ui.screenSize = at(u, "uScreenSize");
    ui.textureMode = at(u, "uTextureMode");
    ui.texture = at(u, "uTexture");
    ui.flipV = at(u, "uFlipV");
    // The sampler's unit is program state and persists, so setting it once here is enough; draws
    // only bind their texture to unit 0.
    glUseProgram(u);
    glUniform1i(ui.texture, 0);
    glUseProgram(0);

    lines.program = LinkProgram(header, kLineVertex, kLineFragment);
    lines.viewProj = at(lines.program.id(), "uViewProj");

    // kMeshVertex tests SHADOW_TAPS, so it must be defined here too; 0 leaves out the light-space
    // output, which the water shader does not read. The water takes its normal from the waves
    // rather than the mesh, and its reflected sky from a zenith and a horizon colour like those of
    // the sky program.
    water.program = LinkProgram(header + "#define SHADOW_TAPS 0\n", kMeshVertex, (std::string(kFog) + kWaterFragment).c_str());
    const GLuint w = water.program.id();
    water.viewProj = at(w, "uViewProj");
    water.uvTransform = at(w, "uUvTransform");
    water.color = at(w, "uColor");
    water.sunDirection = at(w, "uSunDirection");
    water.sunColor = at(w, "uSunColor");
    water.ambient = at(w, "uAmbient");
    water.fogMode = at(w, "uFogMode");
    water.fogColor = at(w, "uFogColor");
    water.fogParams = at(w, "uFogParams");
    water.cameraPosition = at(w, "uCameraPosition");
    water.zenith = at(w, "uZenith");
    water.horizon = at(w, "uHorizon");
    water.time = at(w, "uTime");

    // Draws the same triangle that FullScreenVertexShader lends out. The texel size and sharpening
    // are left for the draw to set, as they depend on the picture and screen sizes.
    upscale.program = LinkProgram(header, kUpscaleVertex, kUpscaleFragment);
    upscale.picture = at(upscale.program.id(), "uPicture");
    upscale.texel = at(upscale.program.id(), "uTexel");
    upscale.sharpen = at(upscale.program.id(), "uSharpen");
    glUseProgram(upscale.program.id());
    glUniform1i(upscale.picture, 0);
    glUseProgram(0);
}

}  // namespace cabbie
