#include "engine/render/GlRenderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {

namespace {

constexpr float kShadowCasterReach = 80.0f;  // m behind the shadowed area (tall towers)

Vector3 EncodeSrgb(Vector3 c) {
    return glm::pow(glm::max(c, Vector3(0.0f)), Vector3(1.0f / 2.2f));
}

void ClearColor(Vector3 linear) {
    const Vector3 c = EncodeSrgb(linear);
    glClearColor(c.r, c.g, c.b, 1.0f);
}

void SetViewport(const Camera& cam, Vector2 target) {
    const auto x = static_cast<GLint>(std::lround(cam.rect.x * target.x));
    const auto y = static_cast<GLint>(std::lround(cam.rect.y * target.y));
    const auto w = static_cast<GLsizei>(std::lround(cam.rect.z * target.x));
    const auto h = static_cast<GLsizei>(std::lround(cam.rect.w * target.y));
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
}

// The corners of the part of a camera's view that shadows cover.
std::array<Vector3, 8> ShadowedCorners(const CameraView& v, float distance) {
    const Camera& cam = *v.camera;
    const float aspect = cam.AspectFor(v.targetSize);
    Matrix4 proj;
    const float farPlane = std::min(cam.farClipPlane, distance);
    if (cam.orthographic) {
        const float h = cam.orthographicSize, w = h * aspect;
        proj = glm::ortho(-w, w, -h, h, cam.nearClipPlane, farPlane);
    } else {
        proj = glm::perspective(glm::radians(cam.fieldOfView), aspect, cam.nearClipPlane, farPlane);
    }
    const Matrix4 inverse = glm::inverse(proj * v.view);
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        const Vector4 ndc((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f, 1.f);
        const Vector4 p = inverse * ndc;
        out[static_cast<std::size_t>(i)] = Vector3(p) / p.w;
    }
    return out;
}

}  // namespace

GlRenderer::GlRenderer(Window& window)
    : surface_(window.surface()), programs_(window.openGlEs()) {
    instanceBuffer_ = GlName::Make(GlKind::Buffer);
    skyVertexArray_ = GlName::Make(GlKind::VertexArray);
    uiVertexArray_ = GlName::Make(GlKind::VertexArray);
    uiVertices_ = GlName::Make(GlKind::Buffer);
    uiIndices_ = GlName::Make(GlKind::Buffer);
    glBindVertexArray(uiVertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_.id());
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer() = default;

Vector2 GlRenderer::ScreenSize() const { return surface_->DrawableSize(); }

void GlRenderer::SubmitUi(const UiDrawList& list) { ui_ = list; }

void GlRenderer::SaveScreenshot(const std::filesystem::path& path) {
    pendingScreenshots_.push_back(path);
}

void GlRenderer::Render() {
    stats_ = {};
    RenderWorld& world = Engine::Current().EnsureModule<RenderWorld>();
    const Vector2 screen = ScreenSize();
    std::vector<CameraView> views = world.CullAll(screen);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    PrepareLight(world, views);
    if (light_.shadows) RenderShadowMap(world);
    for (const CameraView& v : views) {
        ++stats_.cameras;
        stats_.visibleRenderers += static_cast<int>(v.visible.size());
        DrawView(world, v);
    }
    DrawUi();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        Debug::LogError("OpenGL error 0x{:x} in frame {}", error, frames_);
    WriteScreenshots();
    surface_->Swap();
    if (++frames_ % 600 == 0) resources_.Prune();
}

// ---- the sun and its shadow map ----

void GlRenderer::PrepareLight(RenderWorld& world, const std::vector<CameraView>& views) {
    light_ = {};
    const Light* sun = world.sun();
    if (!sun) return;
    light_.direction = glm::normalize(sun->direction());
    light_.color = sun->color * sun->intensity;
    light_.strength = sun->shadowStrength;
    light_.bias = sun->shadowBias;
    const QualitySettings& q = world.quality;
    if (sun->shadows == LightShadows::None || q.shadows == ShadowQuality::Disable ||
        q.shadowDistance <= 0.0f)
        return;
    // Shadows follow the main camera (else the first camera drawing to the screen).
    const CameraView* main = nullptr;
    for (const CameraView& v : views)
        if (!v.camera->targetTexture && (!main || v.camera == Camera::main())) main = &v;
    if (!main) return;

    const auto corners = ShadowedCorners(*main, q.shadowDistance);
    Vector3 center(0.0f);
    for (const Vector3& c : corners) center += c / 8.0f;
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, glm::length(c - center));
    radius = std::ceil(radius);  // a steady size keeps shadow edges from crawling

    const Vector3 d = light_.direction;
    const Vector3 up = std::abs(d.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const float back = radius + kShadowCasterReach;
    Matrix4 view = ViewMatrix(center - d * back, d, up);
    // Snap the centre to whole texels so the map does not shimmer as the camera moves.
    const float texel = 2.0f * radius / static_cast<float>(q.shadowResolution);
    const Vector4 c = view * Vector4(center, 1.0f);
    const Vector2 snapped = glm::floor(Vector2(c) / texel) * texel;
    view = glm::translate(Matrix4(1.0f), Vector3(snapped - Vector2(c), 0.0f)) * view;
    const Matrix4 proj = glm::ortho(-radius, radius, -radius, radius, 0.1f, back + radius);
    light_.viewProj = proj * view;
    light_.shadows = true;
    light_.soft = sun->shadows == LightShadows::Soft && q.shadows == ShadowQuality::All;
    EnsureShadowMap(q.shadowResolution);
}

void GlRenderer::EnsureShadowMap(int resolution) {
    if (shadowResolution_ == resolution && shadowTexture_) return;
    shadowResolution_ = resolution;
    shadowTexture_ = GlName::Make(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    shadowFramebuffer_ = GlName::Make(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                           shadowTexture_.id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::RenderShadowMap(RenderWorld& world) {
    const Frustum frustum(light_.viewProj);
    std::vector<DrawItem> casters;
    for (MeshRenderer* r : world.renderers()) {
        if (!r->castShadows || !r->mesh || !frustum.Intersects(RenderWorld::FrameBounds(*r)))
            continue;
        GlMesh& mesh = resources_.MeshFor(r->mesh);
        for (int s = 0; s < r->mesh->subMeshCount(); ++s) {
            const Material* m = r->MaterialFor(s);
            if (!m || m->transparent || r->mesh->subMeshes[static_cast<std::size_t>(s)].indexCount == 0)
                continue;
            casters.push_back({r, &mesh, s, nullptr, 0.0f});
        }
    }
    // Depth only: materials do not matter, so batches are by mesh alone.
    std::sort(casters.begin(), casters.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.subMesh < b.subMesh;
    });
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_.id());
    glViewport(0, 0, shadowResolution_, shadowResolution_);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(programs_.depth.program.id());
    glUniformMatrix4fv(programs_.depth.viewProj, 1, GL_FALSE, &light_.viewProj[0][0]);
    UploadInstances(casters);
    for (std::size_t i = 0; i < casters.size();) {
        std::size_t j = i + 1;
        while (instancing_ && j < casters.size() && casters[j].mesh == casters[i].mesh &&
               casters[j].subMesh == casters[i].subMesh)
            ++j;
        DrawBatch(*casters[i].mesh, casters[i].subMesh, i, j - i);
        i = j;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// ---- cameras ----

void GlRenderer::DrawView(RenderWorld& world, const CameraView& v) {
    const Camera& cam = *v.camera;
    GLuint framebuffer = 0;
    if (cam.targetTexture) framebuffer = resources_.TargetFor(cam.targetTexture).framebuffer.id();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    SetViewport(cam, v.targetSize);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const bool sky = cam.clearFlags == CameraClearFlags::Skybox && world.settings.skybox;
    switch (cam.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            ClearColor(sky ? world.settings.skybox->horizon : Vector3(cam.backgroundColor));
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    const RenderSettings& rs = world.settings;
    const SceneProgram& p = programs_.scene;
    glUseProgram(p.program.id());
    const Matrix4 viewProj = v.projection * v.view;
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
    glUniformMatrix4fv(p.lightViewProj, 1, GL_FALSE, &light_.viewProj[0][0]);
    glUniform3fv(p.sunDirection, 1, &light_.direction[0]);
    glUniform3fv(p.sunColor, 1, &light_.color[0]);
    glUniform3fv(p.ambient, 1, &rs.ambientLight[0]);
    glUniform1i(p.shadowsOn, light_.shadows ? 1 : 0);
    glUniform1f(p.shadowStrength, light_.strength);
    glUniform1f(p.shadowTexel, 1.0f / static_cast<float>(std::max(shadowResolution_, 1)));
    glUniform1f(p.shadowBias, light_.bias);
    glUniform1i(p.shadowSoft, light_.soft ? 1 : 0);
    glUniform1i(p.fogMode, !rs.fog ? 0 : (rs.fogMode == FogMode::Linear ? 1 : 2));
    glUniform3fv(p.fogColor, 1, &rs.fogColor[0]);
    glUniform3f(p.fogParams, rs.fogStartDistance, rs.fogEndDistance, rs.fogDensity);
    glUniform3fv(p.cameraPosition, 1, &v.position[0]);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, light_.shadows ? shadowTexture_.id() : 0);
    glActiveTexture(GL_TEXTURE0);

    std::vector<DrawItem> opaque, transparent;
    CollectItems(v, opaque, transparent);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the game's axes are left-handed (see ViewMatrix)
    glDisable(GL_BLEND);
    DrawOpaque(opaque);
    if (sky) DrawSky(world, v);
    DrawTransparent(transparent);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::CollectItems(const CameraView& v, std::vector<DrawItem>& opaque,
                              std::vector<DrawItem>& transparent) {
    for (MeshRenderer* r : v.visible) {
        GlMesh& mesh = resources_.MeshFor(r->mesh);
        for (int s = 0; s < r->mesh->subMeshCount(); ++s) {
            const Material* m = r->MaterialFor(s);
            if (!m || r->mesh->subMeshes[static_cast<std::size_t>(s)].indexCount == 0) continue;
            const float d = glm::length(RenderWorld::FrameBounds(*r).center - v.position);
            (m->transparent ? transparent : opaque).push_back({r, &mesh, s, m, d});
        }
    }
}

void GlRenderer::UploadInstances(const std::vector<DrawItem>& items) {
    instanceData_.clear();
    for (const DrawItem& i : items) instanceData_.push_back(RenderWorld::FrameModel(*i.renderer));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    // Orphan the old contents so the driver need not wait for draws still reading them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(Matrix4)),
                 instanceData_.data(), GL_STREAM_DRAW);
}

void GlRenderer::DrawBatch(GlMesh& mesh, int subMesh, std::size_t firstInstance,
                           std::size_t count) {
    glBindVertexArray(mesh.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    const SubMesh& sm = mesh.source.lock()->subMeshes[static_cast<std::size_t>(subMesh)];
    const auto* indexOffset =
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(sm.firstIndex) * 4u);
    auto pointInstances = [&](std::size_t first) {
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(kAttribModel + c, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                                  reinterpret_cast<const void*>(first * sizeof(Matrix4) +
                                                                c * sizeof(Vector4)));
    };
    if (count > 1) {
        pointInstances(firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount),
                                GL_UNSIGNED_INT, indexOffset, static_cast<GLsizei>(count));
        ++stats_.drawCalls;
        ++stats_.instancedDraws;
    } else {
        pointInstances(firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount),
                                GL_UNSIGNED_INT, indexOffset, 1);
        ++stats_.drawCalls;
    }
    stats_.triangles += static_cast<std::int64_t>(sm.indexCount / 3 * count);
}

void GlRenderer::ApplyMaterial(const Material& m, bool receiveShadows) {
    const SceneProgram& p = programs_.scene;
    glUniform4fv(p.color, 1, &m.color[0]);
    glUniform3fv(p.emission, 1, &m.emission[0]);
    glUniform1i(p.unlit, m.unlit ? 1 : 0);
    glUniform1i(p.receiveShadows, receiveShadows ? 1 : 0);
    glUniform4f(p.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y,
                m.mainTextureOffset.x, m.mainTextureOffset.y);
    const GLuint texture = resources_.TextureFor(m.mainTexture);
    glUniform1i(p.hasTexture, texture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void GlRenderer::DrawOpaque(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        return a.renderer->receiveShadows < b.renderer->receiveShadows;
    });
    UploadInstances(items);
    const Material* applied = nullptr;
    bool appliedReceive = true;
    for (std::size_t i = 0; i < items.size();) {
        const DrawItem& first = items[i];
        const bool receive = first.renderer->receiveShadows;
        std::size_t j = i + 1;
        while (instancing_ && j < items.size() && items[j].material == first.material &&
               items[j].mesh == first.mesh && items[j].subMesh == first.subMesh &&
               items[j].renderer->receiveShadows == receive)
            ++j;
        if (first.material != applied || receive != appliedReceive) {
            ApplyMaterial(*first.material, receive);
            applied = first.material;
            appliedReceive = receive;
        }
        DrawBatch(*first.mesh, first.subMesh, i, j - i);
        i = j;
    }
}

void GlRenderer::DrawTransparent(std::vector<DrawItem>& items) {
    if (items.empty()) return;
    std::sort(items.begin(), items.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    UploadInstances(items);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (std::size_t i = 0; i < items.size(); ++i) {
        ApplyMaterial(*items[i].material, items[i].renderer->receiveShadows);
        DrawBatch(*items[i].mesh, items[i].subMesh, i, 1);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::DrawSky(RenderWorld& world, const CameraView& v) {
    const SkyMaterial& s = *world.settings.skybox;
    const SkyProgram& p = programs_.sky;
    glUseProgram(p.program.id());
    const Matrix4 inverse = glm::inverse(v.projection * v.view);
    glUniformMatrix4fv(p.inverseViewProj, 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(p.cameraPosition, 1, &v.position[0]);
    glUniform3fv(p.zenith, 1, &s.zenith[0]);
    glUniform3fv(p.horizon, 1, &s.horizon[0]);
    glUniform3fv(p.ground, 1, &s.ground[0]);
    glUniform1f(p.sharpness, s.horizonSharpness);
    glUniform3fv(p.sunDirection, 1, &light_.direction[0]);
    glUniform3fv(p.sunColor, 1, &s.sunColor[0]);
    glUniform1f(p.sunSize, world.sun() ? s.sunSize : 0.0f);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVertexArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glUseProgram(programs_.scene.program.id());
}

// ---- UI and screenshots ----

void GlRenderer::DrawUi() {
    if (ui_.commands.empty()) return;
    const Vector2 screen = ScreenSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const UiProgram& p = programs_.ui;
    glUseProgram(p.program.id());
    glUniform2f(p.screenSize, screen.x, screen.y);
    glBindVertexArray(uiVertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui_.vertices.size() * sizeof(UiVertex)),
                 ui_.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(ui_.indices.size() * sizeof(std::uint32_t)),
                 ui_.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const UiDrawCommand& c : ui_.commands) {
        if (c.indexCount == 0) continue;
        if (c.clip.z >= 0.0f) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(c.clip.x),
                      static_cast<GLint>(screen.y - c.clip.y - c.clip.w),
                      static_cast<GLsizei>(c.clip.z), static_cast<GLsizei>(c.clip.w));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        bool flip = false;
        const GLuint texture = resources_.TextureFor(c.texture, &flip);
        const int mode = !texture ? 0 : (c.texture->channels == 1 && !flip ? 2 : 1);
        glUniform1i(p.textureMode, mode);
        glUniform1i(p.flipV, flip ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(c.firstIndex) * 4u));
        ++stats_.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

Bitmap GlRenderer::ReadFrame() const {
    const Vector2 size = ScreenSize();
    Bitmap frame(static_cast<int>(size.x), static_cast<int>(size.y), 4);
    std::vector<std::uint8_t> rows(frame.pixels.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom-up; bitmaps run top to bottom.
    const std::size_t stride = static_cast<std::size_t>(frame.width) * 4u;
    for (int y = 0; y < frame.height; ++y)
        std::copy_n(rows.data() + static_cast<std::size_t>(frame.height - 1 - y) * stride, stride,
                    frame.At(0, y));
    for (std::size_t i = 3; i < frame.pixels.size(); i += 4) frame.pixels[i] = 255;
    return frame;
}

void GlRenderer::WriteScreenshots() {
    if (pendingScreenshots_.empty()) return;
    const Bitmap frame = ReadFrame();
    for (const auto& path : pendingScreenshots_) {
        if (stbi_write_png(path.c_str(), frame.width, frame.height, 4, frame.pixels.data(),
                           frame.width * 4))
            Debug::Log("Screenshot saved to {}", path.string());
        else
            Debug::LogError("Screenshot {} could not be written", path.string());
    }
    pendingScreenshots_.clear();
}

}  // namespace cabbie
