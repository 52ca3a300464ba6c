#include "engine/render/GlShadowMap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {

namespace {

constexpr float kShadowCasterReach = 80.0f;  // m behind the shadowed area (tall towers)

// The view-projection of the part of a camera's view that shadows cover.
Matrix4 ShadowedPart(const CameraView& v, float distance) {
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
    return proj * v.view;
}

std::array<Vector3, 8> Corners(const Matrix4& viewProj) {
    const Matrix4 inverse = glm::inverse(viewProj);
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        const Vector4 ndc((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f, 1.f);
        const Vector4 p = inverse * ndc;
        out[static_cast<std::size_t>(i)] = Vector3(p) / p.w;
    }
    return out;
}

// The sun's orthographic view of a ball of the world, its centre snapped to whole texels so
// the map does not shimmer as the ball follows the camera.
Matrix4 SunViewProj(const ShadowRegion& ball, Vector3 d, int texels) {
    const Vector3 up = std::abs(d.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const float back = ball.radius + kShadowCasterReach;
    Matrix4 view = ViewMatrix(ball.center - d * back, d, up);
    const float texel = 2.0f * ball.radius / static_cast<float>(texels);
    const Vector4 c = view * Vector4(ball.center, 1.0f);
    const Vector2 snapped = glm::floor(Vector2(c) / texel) * texel;
    view = glm::translate(Matrix4(1.0f), Vector3(snapped - Vector2(c), 0.0f)) * view;
    return glm::ortho(-ball.radius, ball.radius, -ball.radius, ball.radius, 0.1f, back + ball.radius) * view;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.center - b.center), a.extents + b.extents));
}

}  // namespace

FrameLight GlShadowMap::Prepare(const RenderWorld& world, const std::vector<CameraView>& views) {
    FrameLight light;
    const Light* sun = world.sun();
    if (!sun) return light;
    light.direction = glm::normalize(sun->direction());
    light.color = sun->color * sun->intensity;
    light.strength = sun->shadowStrength;
    light.bias = sun->shadowBias;
    const QualitySettings& q = world.quality;
    if (sun->shadows == LightShadows::None || q.shadows == ShadowQuality::Disable ||
        q.shadowDistance <= 0.0f)
        return light;
    // Shadows follow the main camera (else the first camera drawing to the screen).
    const CameraView* main = nullptr;
    for (const CameraView& v : views)
        if (!v.camera->targetTexture && (!main || v.camera == Camera::main())) main = &v;
    if (!main) return light;

    const auto corners = Corners(ShadowedPart(*main, q.shadowDistance));
    ShadowRegion needed;
    for (const Vector3& c : corners) needed.center += c / 8.0f;
    for (const Vector3& c : corners) needed.radius = std::max(needed.radius, glm::length(c - needed.center));
    needed.radius = std::ceil(needed.radius);  // a steady size keeps shadow edges from crawling

    caching_ = q.shadowCache;
    ShadowRegion ball = needed;
    int texels = q.shadowResolution;
    if (caching_) {
        if (maxTexels_ == 0) {
            GLint most = 4096;
            glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
            maxTexels_ = std::max(1, static_cast<int>(most));
        }
        const ShadowMapCache::Choice choice = cache_.Choose(
            needed, {light.direction, q.shadowResolution, q.shadowDistance, world.stillVersion()}, maxTexels_);
        ball = choice.region;
        texels = choice.resolution;
        redraw_ = choice.redraw;
    } else {
        cache_.Forget();  // what it kept may be stale by the time the cache is back on
    }
    light.viewProj = SunViewProj(ball, light.direction, texels);
    region_ = {ball.center, Vector3(ball.radius)};
    // The map shades whatever the camera sees inside the sun's box, out to the far plane.
    receivers_ = Frustum(main->projection * main->view);
    const auto box = Corners(light.viewProj);
    lowestReceiver_ = box[0].y;
    for (const Vector3& c : box) lowestReceiver_ = std::min(lowestReceiver_, c.y);
    light.shadows = true;
    light.soft = sun->shadows == LightShadows::Soft && q.shadows == ShadowQuality::All;
    (caching_ ? still_ : frame_).Ensure(texels);
    return light;
}

void GlShadowMap::DepthMap::Ensure(int texels) {
    if (resolution == texels && texture) return;
    resolution = texels;
    texture = GlName::Make(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texels, texels, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    framebuffer = GlName::Make(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlShadowMap::MayShadow(const Bounds& box, Vector3 sun, bool region) const {
    // A point of the view at height y lies in the shadow of a caster point p when p is on the
    // ray from it towards the sun; p is at most (top - lowest) / -sun.y along that ray. So the
    // box swept that far with the light holds every caster point that can shade the view.
    if (sun.y > -0.1f) return true;  // a sun at the horizon throws shadows without end
    const float reach = std::max(0.0f, box.max().y - lowestReceiver_) / -sun.y;
    Bounds swept = box;
    swept.Encapsulate(Bounds{box.center + sun * reach, box.extents});
    // The kept map serves any view inside its region, whichever way the camera turns.
    return region ? Overlap(swept, region_) : receivers_.Intersects(swept);
}

void GlShadowMap::Collect(const RenderWorld& world, const FrameLight& light, Casters kind,
                          GlResources& resources) {
    const Frustum frustum(light.viewProj);
    std::vector<DrawItem>& casters = casters_;
    casters.clear();
    for (MeshRenderer* r : world.renderers()) {
        if (!r->castShadows || !r->mesh) continue;
        if ((kind == Casters::Still && !r->isStatic) || (kind == Casters::Moving && r->isStatic)) continue;
        const Bounds& box = RenderWorld::FrameBounds(*r);
        if (!frustum.Intersects(box) ||
            (casterCulling_ && !MayShadow(box, light.direction, kind == Casters::Still)))
            continue;
        GlMesh& mesh = resources.MeshFor(r->mesh);
        const int parts = r->mesh->subMeshCount();
        int solid = 0;
        for (int s = 0; s < parts; ++s) {
            const Material* m = r->MaterialFor(s);
            solid += m && !m->transparent ? 1 : 0;
        }
        // Depth needs no materials: a wholly solid mesh is one draw, whatever its submeshes.
        if (solid == parts) {
            casters.push_back({r, &mesh, -1, nullptr, 0.0f});
            continue;
        }
        for (int s = 0; s < parts; ++s) {
            const Material* m = r->MaterialFor(s);
            if (m && !m->transparent && r->mesh->subMeshes[static_cast<std::size_t>(s)].indexCount)
                casters.push_back({r, &mesh, s, nullptr, 0.0f});
        }
    }
    // Depth only: materials do not matter, so batches are by mesh alone.
    std::sort(casters.begin(), casters.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.subMesh < b.subMesh;
    });
}

void GlShadowMap::Draw(DepthMap& map, bool clear, const FrameLight& light, GlBatcher& batcher,
                       const DepthProgram& program, bool instancing, RenderStats& stats) {
    std::vector<DrawItem>& casters = casters_;
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer.id());
    glViewport(0, 0, map.resolution, map.resolution);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(program.program.id());
    ++stats.stateChanges;
    glUniformMatrix4fv(program.viewProj, 1, GL_FALSE, &light.viewProj[0][0]);
    batcher.Upload(casters);
    for (std::size_t i = 0; i < casters.size();) {
        std::size_t j = i + 1;
        while (instancing && j < casters.size() && casters[j].mesh == casters[i].mesh &&
               casters[j].subMesh == casters[i].subMesh)
            ++j;
        batcher.Draw(*casters[i].mesh, casters[i].subMesh, i, j - i, stats);
        i = j;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlShadowMap::Render(const RenderWorld& world, const FrameLight& light,
                         GlResources& resources, GlBatcher& batcher, const DepthProgram& program,
                         bool instancing, RenderStats& stats) {
    if (!light.shadows) return;
    if (!caching_) {
        Collect(world, light, Casters::All, resources);
        stats.shadowCasters = static_cast<int>(casters_.size());
        Draw(frame_, true, light, batcher, program, instancing, stats);
        frameTexture_ = frame_.texture.id();
        frameResolution_ = frame_.resolution;
        return;
    }
    if (redraw_) {
        Collect(world, light, Casters::Still, resources);
        stillCasters_ = static_cast<int>(casters_.size());
        Draw(still_, true, light, batcher, program, instancing, stats);
        stats.shadowRedraws = 1;
        redraw_ = false;
    }
    Collect(world, light, Casters::Moving, resources);
    stats.shadowCasters = stillCasters_ + static_cast<int>(casters_.size());
    frameResolution_ = still_.resolution;
    if (casters_.empty()) {
        frameTexture_ = still_.texture.id();
        return;
    }
    // Moving casters go over a copy: the kept map must stay as the still scene alone.
    frame_.Ensure(still_.resolution);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer.id());
    glBlitFramebuffer(0, 0, still_.resolution, still_.resolution, 0, 0, frame_.resolution, frame_.resolution,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    Draw(frame_, false, light, batcher, program, instancing, stats);
    frameTexture_ = frame_.texture.id();
}

}  // namespace cabbie
