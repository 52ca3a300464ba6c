/*
 * Draws a frame by culling, rendering shadows, running each camera's view, presenting the 3D
 * picture and adding the UI, then swapping. Render fixes the frame's light, shader variant and
 * target first, and DrawView depends on all three. Within a view, CollectItems fills the opaque
 * and transparent lists that the draw passes sort, upload and issue through the batcher. Material
 * changes go through ApplyMaterial, whose record of the bound program must agree with the GL
 * state. The GL context has to be current throughout, and passes restore the depth mask and
 * blending that they change.
 */
#include "engine/render/GlRenderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {

namespace {

// Negative components are raised to zero first, because a fractional power of a negative number is
// NaN. For example, 0.5 becomes about 0.73, while 0 and 1 stay as they are.
Vector3 EncodeSrgb(Vector3 c) {
    return glm::pow(glm::max(c, Vector3(0.0f)), Vector3(1.0f / 2.2f));
}

// A clear runs no shader, so the encoding has to be applied to the colour here.
void ClearColor(Vector3 linear) {
    const Vector3 c = EncodeSrgb(linear);
    glClearColor(c.r, c.g, c.b, 1.0f);
}

// Turns the camera's rect, given as fractions of the target (x, y, width, height), into pixels: a
// rect of (0.5, 0, 0.5, 1) on 1280 x 720 gives x 640, y 0, 640 x 720. The scissor gets the same
// box because glClear ignores the viewport; without it one camera's clear would wipe its
// neighbours. It takes effect once DrawView enables the scissor test.
void SetViewport(const Camera& cam, Vector2 target) {
    const auto x = static_cast<GLint>(std::lround(cam.rect.x * target.x));
    const auto y = static_cast<GLint>(std::lround(cam.rect.y * target.y));
    const auto w = static_cast<GLsizei>(std::lround(cam.rect.z * target.x));
    const auto h = static_cast<GLsizei>(std::lround(cam.rect.w * target.y));
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
}

// The fog uniforms of a lit program (the scene's or the water's) for one camera's view.
void SetFog(GLint mode, GLint color, GLint params, const RenderSettings& rs, const Camera& cam) {
    // Mode 0 means no fog, 1 linear and 2 every other mode. Both the world's settings and the
    // camera must allow fog.
    glUniform1i(mode, !rs.fog || !cam.fog ? 0 : (rs.fogMode == FogMode::Linear ? 1 : 2));
    glUniform3fv(color, 1, &rs.fogColor[0]);
    glUniform3f(params, rs.fogStartDistance, rs.fogEndDistance, rs.fogDensity);
}

}  // namespace

GlRenderer::GlRenderer(Window& window)
    : surface_(window.surface()),
      programs_(window.openGlEs()),
      skyVertexArray_(GlName::Make(GlKind::VertexArray)),
      lineVertexArray_(GlName::Make(GlKind::VertexArray)),
      lineVertices_(GlName::Make(GlKind::Buffer)),
      post_(window.openGlEs()) {
    // The vertex array remembers which buffer each attribute reads, so the line buffer must be
    // bound before the pointers are set. DrawDebugLines can then refill that buffer without
    // describing the layout again.
    glBindVertexArray(lineVertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, lineVertices_.id());
    // Seven floats per vertex: position at byte 0, then RGBA colour at byte 12, for a stride of
    // 28. DrawDebugLines must write the same layout.
    const auto stride = static_cast<GLsizei>(sizeof(float) * 7);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(sizeof(float) * 3));
    glBindVertexArray(0);
    // Starting at 1 and clamping to at least 1 keeps a sensible limit even if the query writes
    // nothing; SceneTarget then treats 1 as no multisampling.
    GLint samples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    maxSamples_ = std::max(1, samples);
    // OpenGL ES 3.0 has no GL_SAMPLES_PASSED query, so the name stays empty there and Render tests
    // it before counting.
    if (!window.openGlEs()) samplesQuery_ = GlName::Make(GlKind::Query);

    // A rasteriser on the CPU pays for every sample: it gets the picture it can draw in time.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, from which a std::string must not be built.
    const std::string renderer = name ? name : "";
    RenderWorld& world = Engine::Current().EnsureModule<RenderWorld>();
    const bool software = QualitySettings::IsSoftwareRasteriser(renderer);
    if (software) {
        // The preset replaces the whole settings object, so the chosen level is saved and put back
        // afterwards.
        const int level = world.quality.level;
        world.quality = QualitySettings::SoftwareRasteriser();
        world.quality.level = level;
    }
    // Set after the preset has been copied in, so the flag reflects the detected renderer in both
    // cases.
    world.quality.softwareRasteriser = software;
    world.drawsPictures = true;
    const QualitySettings& q = world.quality;
    Debug::Log("Renderer {}{}: MSAA {}, shadows {} ({} texels to {} m), render scale {}, draw distance {} m, "
               "post-processing {}{}",
               renderer, software ? " (a software rasteriser)" : "", q.msaaSamples,
               q.shadows == ShadowQuality::Disable ? "off" : (q.shadows == ShadowQuality::All ? "soft" : "hard"),
               q.shadowResolution, q.shadowDistance, q.renderScale, q.drawDistance, q.postProcessing ? "on" : "off",
               post_.floatTargets() ? "" : " (8-bit pictures: no half floats)");
}

GlRenderer::~GlRenderer() { LogRunSummary(); }

// May be called more than once: the flag lets one summary through, so an explicit call followed by
// the destructor does not log it twice. A run with no profiled frames logs nothing.
void GlRenderer::LogRunSummary() {
    if (profile_.frames() == 0 || summaryLogged_) return;
    summaryLogged_ = true;
    Debug::Log("Frames: {}", FrameProfile::Describe(profile_.Summarise()));
}

// Each call restarts the clock, so consecutive laps split the frame without gaps or overlap.
// Without pass timing the laps measure the CPU's side alone, as GL may still be working on the
// commands.
double GlRenderer::Lap(bool waitForGl) {
    if (waitForGl && passTiming_) glFinish();
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - lap_).count();
    lap_ = now;
    return ms;
}

Vector2 GlRenderer::ScreenSize() const { return surface_->DrawableSize(); }

// Replaces the previous list rather than adding to it; the next Render draws it.
void GlRenderer::SubmitUi(const UiDrawList& list) { uiList_ = list; }

// Only queues the path. The picture is taken at the end of the next Render, when the scene and UI
// are both drawn.
void GlRenderer::SaveScreenshot(const std::filesystem::path& path) {
    pendingScreenshots_.push_back(path);
}

void GlRenderer::Render() {
    stats_ = {};
    lap_ = std::chrono::steady_clock::now();
    RenderWorld& world = Engine::Current().EnsureModule<RenderWorld>();
    const Vector2 screen = ScreenSize();
    const std::vector<CameraView>& views = world.CullAll(screen);
    stats_.ms.cull = Lap(false);

    // The query spans the shadow and scene passes. It is closed before PresentScene, so
    // full-screen passes and the UI do not add to the count.
    const bool countSamples = passTiming_ && samplesQuery_;
    if (countSamples) glBeginQuery(GL_SAMPLES_PASSED, samplesQuery_.id());
    // The light must be prepared before anything else uses it: the shadow pass, the choice of
    // scene program and each view's uniforms all read light_.
    light_ = shadowMap_.Prepare(world, views);
    shadowMap_.Render(world, light_, resources_, batcher_, programs_.depth, instancing_, stats_);
    stats_.ms.shadows = Lap(true);

    // A menu page's backdrop hides the screen's cameras: their pictures are not drawn.
    ui_.Prepare(uiList_, screen, resources_);
    // Asked after Prepare has been given this frame's list, and before any camera is drawn, so
    // hidden work can be skipped.
    const bool sceneHidden = ui_.HidesScene();
    scene_ = &programs_.scene[static_cast<std::size_t>(
        !light_.shadows ? kNoShadows : (light_.soft ? kSoftShadows : kHardShadows))];
    // Cameras that draw into textures do not count: with no others, SceneTarget has no need of an
    // off-screen picture.
    const bool screenCameras = !sceneHidden && std::any_of(views.begin(), views.end(), [](const CameraView& v) {
        return !v.camera->targetTexture;
    });
    sceneTarget_ = SceneTarget(screen, world.quality, screenCameras);
    // Read after SceneTarget, which may have just changed sceneSize_. A target of 0 is the window,
    // whose size is the screen's.
    sceneTargetSize_ = sceneTarget_ ? sceneSize_ : screen;
    for (const CameraView& v : views) {
        // Cameras with a target texture are still drawn, since the page covers the screen and not
        // their textures.
        if (sceneHidden && !v.camera->targetTexture) continue;
        ++stats_.cameras;
        stats_.visibleRenderers += static_cast<int>(v.visible.size());
        DrawView(world, v);
    }
    // Two laps in a row: the first is the CPU time spent issuing the views, the second the wait
    // for GL to finish them. Without pass timing the second is close to zero.
    stats_.ms.submit = Lap(false);
    stats_.ms.scene = Lap(true);
    if (countSamples) {
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint samples = 0;
        // Fetching the result blocks until it is ready; the glFinish in the lap above has already
        // completed the counted draws.
        glGetQueryObjectuiv(samplesQuery_.id(), GL_QUERY_RESULT, &samples);
        stats_.samples = samples;
    }
    if (sceneTarget_) PresentScene(screen, world);
    stats_.ms.post = Lap(true);
    ui_.Draw(uiList_, screen, programs_.ui, stats_);
    stats_.ms.ui = Lap(true);
    // Five reports at most are logged over the renderer's life, not per frame.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && errorsLogged_ < 5) {
        ++errorsLogged_;  // enough to find it, never a flood
        Debug::LogError("OpenGL error 0x{:x} in frame {}", error, frames_);
    }
    // Must come before the swap, after which the back buffer's contents are undefined.
    WriteScreenshots();
    surface_->Swap();
    stats_.ms.swap = Lap(false);
    // A zero time point means no earlier frame exists, so the first frame has no interval to
    // record. The lap taken just above left lap_ at the moment after the swap, making the interval
    // run from swap to swap.
    if (lastFrameEnd_ != std::chrono::steady_clock::time_point{})
        profile_.Add(std::chrono::duration<double>(lap_ - lastFrameEnd_).count(), stats_);
    lastFrameEnd_ = lap_;
    // Runs on frames 600, 1200 and so on, once this frame's draw items are no longer needed.
    if (++frames_ % 600 == 0) resources_.Prune();
}

// ---- cameras ----

void GlRenderer::DrawView(RenderWorld& world, const CameraView& v) {
    const Camera& cam = *v.camera;
    GLuint framebuffer = sceneTarget_;
    Vector2 pixels = sceneTargetSize_;
    // A camera's own texture takes the place of the shared screen target, with its own size for
    // the viewport.
    if (cam.targetTexture) {
        framebuffer = resources_.TargetFor(cam.targetTexture).framebuffer.id();
        pixels = v.targetSize;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    SetViewport(cam, pixels);
    glEnable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, so a mask left off would leave old depths in place.
    glDepthMask(GL_TRUE);
    // A camera asking for a skybox when the settings have none falls back to its background
    // colour, and DrawSky, which dereferences the skybox, is not called.
    const bool sky = cam.clearFlags == CameraClearFlags::Skybox && world.settings.skybox;
    switch (cam.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            ClearColor(sky ? world.settings.skybox->horizon : Vector3(cam.backgroundColor));
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colours already there, so this camera's objects land on top of earlier
        // pictures whatever their depth.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    const RenderSettings& rs = world.settings;
    const SceneProgram& p = *scene_;
    // glUniform calls act on the bound program, so this comes before the uniforms below. It also
    // matches the usingWater_ = false set further down.
    glUseProgram(p.program.id());
    ++stats_.stateChanges;
    const Matrix4 viewProj = v.projection * v.view;
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
    glUniformMatrix4fv(p.lightViewProj, 1, GL_FALSE, &light_.viewProj[0][0]);
    glUniform3fv(p.sunDirection, 1, &light_.direction[0]);
    glUniform3fv(p.sunColor, 1, &light_.color[0]);
    glUniform3fv(p.ambient, 1, &rs.ambientLight[0]);
    glUniform1f(p.shadowStrength, light_.strength);
    // The size of one shadow texel in texture coordinates, such as 1/2048 for a 2048 map. The
    // lower bound of 1 avoids dividing by zero when there is no map.
    glUniform1f(p.shadowTexel, 1.0f / static_cast<float>(std::max(shadowMap_.resolution(), 1)));
    glUniform1f(p.shadowBias, light_.bias);
    SetFog(p.fogMode, p.fogColor, p.fogParams, rs, cam);
    glUniform3fv(p.cameraPosition, 1, &v.position[0]);
    // The shadow map sits on unit 1 for the whole view. Unit 0 must be made active again, because
    // ApplyMaterial binds its texture to whichever unit is active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, light_.shadows ? shadowMap_.texture() : 0);
    glActiveTexture(GL_TEXTURE0);

    // Kept for SetWaterView, which runs later, when the first water material turns up. Clearing
    // waterViewSet_ makes each view send its own camera to the water program.
    view_ = &v;
    world_ = &world;
    usingWater_ = waterViewSet_ = false;
    CollectItems(v);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the game's axes are left-handed (see ViewMatrix)
    glDisable(GL_BLEND);
    // The sky follows the opaque surfaces so their depths can reject what they cover, and precedes
    // the transparent ones so those blend over it.
    DrawOpaque();
    if (sky) DrawSky(world, v);
    DrawTransparent();
    if (!cam.targetTexture) DrawDebugLines(v);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawDebugLines(const CameraView& v) {
    const DebugDraw* debug = Engine::Current().Module<DebugDraw>();
    if (!debug || debug->lines().empty()) return;
    std::vector<float>& data = lineData_;
    data.clear();
    // Each line adds two vertices of seven floats, so 10 lines give 140 floats, and dividing by 7
    // below gives 20 vertices. The vector is a member so its capacity is reused.
    for (const DebugLine& l : debug->lines())
        for (const Vector3& p : {l.from, l.to})
            data.insert(data.end(), {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
    glUseProgram(programs_.lines.program.id());
    const Matrix4 viewProj = v.projection * v.view;
    glUniformMatrix4fv(programs_.lines.viewProj, 1, GL_FALSE, &viewProj[0][0]);
    glBindVertexArray(lineVertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, lineVertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)),
                 data.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Lines are still tested against the scene's depth but leave none of their own, so they do not
    // hide one another.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(data.size() / 7));
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Rebuilds both lists for one view, with an item per drawable submesh. Items point at meshes,
// materials and renderers, which must stay put until the view is drawn.
void GlRenderer::CollectItems(const CameraView& v) {
    opaque_.clear();
    transparent_.clear();
    for (MeshRenderer* r : v.visible) {
        GlMesh& mesh = resources_.MeshFor(r->mesh);
        const Bounds& box = RenderWorld::FrameBounds(*r);
        for (int s = 0; s < r->mesh->subMeshCount(); ++s) {
            const Material* m = r->MaterialFor(s);
            // Submeshes without a material or without indices give no item, so the draw passes can
            // dereference the material freely.
            if (!m || r->mesh->subMeshes[static_cast<std::size_t>(s)].indexCount == 0) continue;
            // Transparent surfaces sort by their centres; opaque ones by their nearest point,
            // so a long road piece under the camera counts as near.
            if (m->transparent)
                transparent_.push_back({r, &mesh, s, m, glm::length(box.center - v.position)});
            else
                opaque_.push_back({r, &mesh, s, m, glm::length(box.ClosestPoint(v.position) - v.position)});
        }
    }
}

// Water materials use the water program only when the quality allows it; otherwise they are drawn
// as ordinary lit surfaces. The early return relies on usingWater_ matching the bound program, so
// code that binds another program in mid-view must bring the two back into step.
void GlRenderer::UseProgramFor(const Material& m) {
    const bool water = m.water && world_->quality.water;
    if (water == usingWater_) return;
    usingWater_ = water;
    glUseProgram(water ? programs_.water.program.id() : scene_->program.id());
    ++stats_.stateChanges;
    if (water && !waterViewSet_) SetWaterView();
}

// Needs the water program already bound. The uniforms stay in the program, so switching away and
// back within the view does not need them sent again.
void GlRenderer::SetWaterView() {
    waterViewSet_ = true;
    const WaterProgram& w = programs_.water;
    const CameraView& v = *view_;
    const RenderSettings& rs = world_->settings;
    const Matrix4 viewProj = v.projection * v.view;
    glUniformMatrix4fv(w.viewProj, 1, GL_FALSE, &viewProj[0][0]);
    // Scale 1 and offset 0: the mesh's texture coordinates pass unchanged, and the material's own
    // scale and offset are not applied to water.
    glUniform4f(w.uvTransform, 1.0f, 1.0f, 0.0f, 0.0f);
    glUniform3fv(w.sunDirection, 1, &light_.direction[0]);
    glUniform3fv(w.sunColor, 1, &light_.color[0]);
    glUniform3fv(w.ambient, 1, &rs.ambientLight[0]);
    SetFog(w.fogMode, w.fogColor, w.fogParams, rs, *v.camera);
    glUniform3fv(w.cameraPosition, 1, &v.position[0]);
    // Without a sky the water mirrors the haze the camera sees into.
    const Vector3 zenith = rs.skybox ? rs.skybox->zenith : rs.fogColor;
    const Vector3 horizon = rs.skybox ? rs.skybox->horizon : rs.fogColor;
    glUniform3fv(w.zenith, 1, &zenith[0]);
    glUniform3fv(w.horizon, 1, &horizon[0]);
    glUniform1f(w.time, std::fmod(Time::time(), 3600.0f));  // an hour's loop keeps the phase precise
}

void GlRenderer::ApplyMaterial(const Material& m, bool receiveShadows) {
    UseProgramFor(m);
    ++stats_.stateChanges;
    // Water takes just its colour and face culling from the material; texture, emission and shadow
    // reception belong to the lit program's uniforms.
    if (usingWater_) {
        glUniform4fv(programs_.water.color, 1, &m.color[0]);
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        return;
    }
    const SceneProgram& p = *scene_;
    glUniform4fv(p.color, 1, &m.color[0]);
    glUniform3fv(p.emission, 1, &m.emission[0]);
    glUniform1i(p.unlit, m.unlit ? 1 : 0);
    glUniform1i(p.receiveShadows, receiveShadows ? 1 : 0);
    glUniform4f(p.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y,
                m.mainTextureOffset.x, m.mainTextureOffset.y);
    const GLuint texture = resources_.TextureFor(m.mainTexture);
    // A texture name of 0 means there is none, and the shader is told so instead of being left to
    // sample an unbound unit.
    glUniform1i(p.hasTexture, texture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void GlRenderer::DrawOpaque() {
    std::vector<DrawItem>& items = opaque_;
    // Brings items that can share a draw next to each other. The pointer order means nothing in
    // itself; it just groups equals. Distance comes last, so the first item of each run is its
    // nearest.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        if (a.renderer->receiveShadows != b.renderer->receiveShadows)
            return a.renderer->receiveShadows < b.renderer->receiveShadows;
        return a.distance < b.distance;
    });
    batches_.clear();
    // Cuts the sorted list into runs of equal state. Two items of one material and mesh at 4 and 9
    // m, then another material at 2 m, give batches {0, 2, 4} and {2, 1, 2}; the sort below draws
    // the second one first. With instancing off, each run has length 1.
    for (std::size_t i = 0; i < items.size();) {
        const DrawItem& first = items[i];
        std::size_t j = i + 1;
        while (instancing_ && j < items.size() && items[j].material == first.material &&
               items[j].mesh == first.mesh && items[j].subMesh == first.subMesh &&
               items[j].renderer->receiveShadows == first.renderer->receiveShadows)
            ++j;
        batches_.push_back({i, j - i, first.distance});
        i = j;
    }
    // Nearest batches first: what they cover fails the depth test behind them and is never
    // shaded, which is most of what a software rasteriser spends.
    std::stable_sort(batches_.begin(), batches_.end(),
                     [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
    // Batches refer to items by index, so the upload must follow the sort of the items. Sorting
    // the batches changes the order of the draws but not those indices.
    batcher_.Upload(items);
    const Material* applied = nullptr;
    bool appliedReceive = true;
    for (const Batch& b : batches_) {
        const DrawItem& first = items[b.first];
        const bool receive = first.renderer->receiveShadows;
        // Ordering by distance can separate batches of one material, so state is applied again
        // when it differs from the previous batch. The null start makes the first batch apply its
        // own.
        if (first.material != applied || receive != appliedReceive) {
            ApplyMaterial(*first.material, receive);
            applied = first.material;
            appliedReceive = receive;
        }
        batcher_.Draw(*first.mesh, first.subMesh, b.first, b.count, stats_);
    }
}

void GlRenderer::DrawTransparent() {
    std::vector<DrawItem>& items = transparent_;
    if (items.empty()) return;
    // Farthest first, since blending needs what lies behind to be in the picture already.
    std::sort(items.begin(), items.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    batcher_.Upload(items);
    glEnable(GL_BLEND);
    // Alpha has its own factors so coverage builds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is tested but not written, so one transparent surface cannot cut out another.
    glDepthMask(GL_FALSE);
    // One draw per item, even for equal meshes, keeps the back-to-front order at the cost of more
    // calls.
    for (std::size_t i = 0; i < items.size(); ++i) {
        ApplyMaterial(*items[i].material, items[i].renderer->receiveShadows);
        batcher_.Draw(*items[i].mesh, items[i].subMesh, i, 1, stats_);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::DrawSky(RenderWorld& world, const CameraView& v) {
    const SkyMaterial& s = *world.settings.skybox;
    const SkyProgram& p = programs_.sky;
    glUseProgram(p.program.id());
    // Undoes projection and view together, letting the sky shader get from screen positions back
    // to world space.
    const Matrix4 inverse = glm::inverse(v.projection * v.view);
    glUniformMatrix4fv(p.inverseViewProj, 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(p.cameraPosition, 1, &v.position[0]);
    glUniform3fv(p.zenith, 1, &s.zenith[0]);
    glUniform3fv(p.horizon, 1, &s.horizon[0]);
    glUniform3fv(p.ground, 1, &s.ground[0]);
    glUniform1f(p.sharpness, s.horizonSharpness);
    glUniform3fv(p.sunDirection, 1, &light_.direction[0]);
    glUniform3fv(p.sunColor, 1, &s.sunColor[0]);
    // Size 0 when the world has no sun, though the direction and colour are still sent.
    glUniform1f(p.sunSize, world.sun() ? s.sunSize : 0.0f);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The triangle's corners come from the vertex index, but a core profile still requires a bound
    // vertex array to draw.
    glBindVertexArray(skyVertexArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    // Transparent surfaces follow, and ApplyMaterial expects the bound program and usingWater_ to
    // agree. The lit program still holds this view's uniforms. The two state changes counted are
    // the sky's program and this return.
    glUseProgram(scene_->program.id());
    usingWater_ = false;
    stats_.stateChanges += 2;
}

// ---- the off-screen scene picture ----

GLuint GlRenderer::SceneTarget(Vector2 screen, const QualitySettings& quality, bool screenCameras) {
    const float scale = std::clamp(quality.renderScale, 0.25f, 1.0f);
    // A request for 8 with a driver limit of 4 gives 4. Requests below 2 give 0, and a limit of 1
    // also ends up as no multisampling on the next line.
    const int samples = quality.msaaSamples >= 2 ? std::min(quality.msaaSamples, maxSamples_) : 0;
    sceneMultisampled_ = samples >= 2;
    // A screen of UI alone (the menus) has no 3D picture to scale, smooth or grade.
    const bool direct = !screenCameras || (scale >= 0.999f && !sceneMultisampled_ && !quality.postProcessing);
    // The window is cleared only when drawn into directly: otherwise the picture stretched
    // over it covers every pixel, and the UI needs no depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    if (direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return 0;
    }
    // Rounded down to whole pixels and kept at 1 or more: 1366 x 768 at scale 0.75 becomes 1024 x
    // 576.
    const Vector2 size = scale >= 0.999f ? screen : glm::max(glm::floor(screen * scale), Vector2(1.0f));
    // Graded pictures keep highlights above 1 for the tone curve where the driver allows.
    const GLenum format = quality.postProcessing ? post_.sceneFormat() : GL_RGBA8;
    EnsureScaledPicture(size, format);
    // The single-sample picture is needed as well, because PresentScene resolves into it.
    if (sceneMultisampled_) EnsureMultisampled(size, samples, format);
    // Parts of the screen no camera covers stay black, as on the window itself.
    const GLuint target = sceneMultisampled_ ? msFramebuffer_.id() : sceneFramebuffer_.id();
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return target;
}

void GlRenderer::EnsureScaledPicture(Vector2 size, GLenum format) {
    // Storage is rebuilt only when the size or format changes, or when no framebuffer exists yet.
    // A window resize or a new render scale therefore reallocates once, not every frame.
    if (size == sceneSize_ && format == sceneFormat_ && sceneFramebuffer_) return;
    sceneSize_ = size;
    sceneFormat_ = format;
    const auto w = static_cast<GLsizei>(size.x), h = static_cast<GLsizei>(size.y);
    sceneColor_ = GlName::Make(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, sceneColor_.id());
    // The null pointer allocates without filling. The pixel type must still suit the internal
    // format, hence half floats for anything but RGBA8.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), w, h, 0, GL_RGBA,
                 format == GL_RGBA8 ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT, nullptr);
    // The default minifying filter expects mipmaps, which this texture lacks, so it would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping stops filtering at the borders from mixing in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    sceneDepth_ = GlName::Make(GlKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    sceneFramebuffer_ = GlName::Make(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_.id());
}

void GlRenderer::EnsureMultisampled(Vector2 size, int samples, GLenum format) {
    // The sample count is part of the key too, because it is fixed when the storage is allocated.
    if (size == msSize_ && samples == msSamples_ && format == msFormat_ && msFramebuffer_) return;
    msSize_ = size;
    msSamples_ = samples;
    msFormat_ = format;
    const auto w = static_cast<GLsizei>(size.x), h = static_cast<GLsizei>(size.y);
    // The colour format matches the picture it resolves into (GL ES wants them the same).
    msColor_ = GlName::Make(GlKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, msColor_.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
    msDepth_ = GlName::Make(GlKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth_.id());
    // Colour and depth must have equal sample counts, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    msFramebuffer_ = GlName::Make(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, msFramebuffer_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_.id());
}

void GlRenderer::PresentScene(Vector2 screen, const RenderWorld& world) {
    glDisable(GL_SCISSOR_TEST);
    // Resolves the samples into the texture the next pass reads. Source and target rectangles are
    // identical, as a multisample resolve in GL ES demands, and depth is left behind because
    // nothing afterwards reads it.
    if (sceneMultisampled_) {
        const auto w = static_cast<GLint>(sceneSize_.x), h = static_cast<GLint>(sceneSize_.y);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFramebuffer_.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneFramebuffer_.id());
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // The full-screen triangle has to replace every pixel, so no test, culling or blending may
    // interfere.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (world.quality.postProcessing) {
        post_.Draw(sceneColor_.id(), sceneSize_, screen, world.settings.grading, world.quality.bloom,
                   skyVertexArray_.id(), stats_);
        glEnable(GL_DEPTH_TEST);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glUseProgram(programs_.upscale.program.id());
    glUniform2f(programs_.upscale.texel, 1.0f / sceneSize_.x, 1.0f / sceneSize_.y);
    // The stretch factor, not below 1: a 960-wide picture on a 1280-wide screen gives about 1.33,
    // and a full-size picture gives 1.
    glUniform1f(programs_.upscale.sharpen, std::max(1.0f, screen.x / sceneSize_.x));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_.id());
    glBindVertexArray(skyVertexArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glEnable(GL_DEPTH_TEST);
}

// ---- screenshots ----

Bitmap GlRenderer::ReadFrame() const {
    const Vector2 size = ScreenSize();
    Bitmap frame(static_cast<int>(size.x), static_cast<int>(size.y), 4);
    std::vector<std::uint8_t> rows(frame.pixels.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Makes the rows GL writes exactly width * 4 bytes apart, which the copy below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom-up; bitmaps run top to bottom.
    const std::size_t stride = static_cast<std::size_t>(frame.width) * 4u;
    // With a height of 3, row 0 of the bitmap takes GL's row 2, row 1 takes row 1 and row 2 takes
    // row 0.
    for (int y = 0; y < frame.height; ++y)
        std::copy_n(rows.data() + static_cast<std::size_t>(frame.height - 1 - y) * stride, stride,
                    frame.At(0, y));
    // Blending leaves arbitrary alpha in the window, which would make the saved image partly
    // see-through.
    for (std::size_t i = 3; i < frame.pixels.size(); i += 4) frame.pixels[i] = 255;
    return frame;
}

// Reads the frame once and writes it to every queued path. A failed write is logged and not
// retried, since the queue is emptied either way.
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
