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
    Vector3 center(0.0f);
    for (const Vector3& c : corners) center += c / 8.0f;
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, glm::length(c - center));
    radius = std::ceil(radius);  // a steady size keeps shadow edges from crawling

    const Vector3 d = light.direction;
    const Vector3 up = std::abs(d.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const float back = radius + kShadowCasterReach;
    Matrix4 view = ViewMatrix(center - d * back, d, up);
    // Snap the centre to whole texels so the map does not shimmer as the camera moves.
    const float texel = 2.0f * radius / static_cast<float>(q.shadowResolution);
    const Vector4 c = view * Vector4(center, 1.0f);
    const Vector2 snapped = glm::floor(Vector2(c) / texel) * texel;
    view = glm::translate(Matrix4(1.0f), Vector3(snapped - Vector2(c), 0.0f)) * view;
    const Matrix4 proj = glm::ortho(-radius, radius, -radius, radius, 0.1f, back + radius);
    light.viewProj = proj * view;
    // The map shades whatever the camera sees inside the sun's box, out to the far plane.
    receivers_ = Frustum(main->projection * main->view);
    const auto box = Corners(light.viewProj);
    lowestReceiver_ = box[0].y;
    for (const Vector3& c : box) lowestReceiver_ = std::min(lowestReceiver_, c.y);
    light.shadows = true;
    light.soft = sun->shadows == LightShadows::Soft && q.shadows == ShadowQuality::All;
    Ensure(q.shadowResolution);
    return light;
}

void GlShadowMap::Ensure(int resolution) {
    if (resolution_ == resolution && texture_) return;
    resolution_ = resolution;
    texture_ = GlName::Make(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    framebuffer_ = GlName::Make(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                           texture_.id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlShadowMap::MayShadowView(const Bounds& box, Vector3 sun) const {
    // A point of the view at height y lies in the shadow of a caster point p when p is on the
    // ray from it towards the sun; p is at most (top - lowest) / -sun.y along that ray. So the
    // box swept that far with the light holds every caster point that can shade the view.
    if (sun.y > -0.1f) return true;  // a sun at the horizon throws shadows without end
    const float reach = std::max(0.0f, box.max().y - lowestReceiver_) / -sun.y;
    Bounds swept = box;
    swept.Encapsulate(Bounds{box.center + sun * reach, box.extents});
    return receivers_.Intersects(swept);
}

void GlShadowMap::Render(const RenderWorld& world, const FrameLight& light,
                         GlResources& resources, GlBatcher& batcher, const DepthProgram& program,
                         bool instancing, RenderStats& stats) {
    if (!light.shadows) return;
    const Frustum frustum(light.viewProj);
    std::vector<DrawItem>& casters = casters_;
    casters.clear();
    for (MeshRenderer* r : world.renderers()) {
        if (!r->castShadows || !r->mesh) continue;
        const Bounds& box = RenderWorld::FrameBounds(*r);
        if (!frustum.Intersects(box) || (casterCulling_ && !MayShadowView(box, light.direction)))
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
    stats.shadowCasters = static_cast<int>(casters.size());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, resolution_, resolution_);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glClear(GL_DEPTH_BUFFER_BIT);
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

}  // namespace cabbie
