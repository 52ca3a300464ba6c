#pragma once
// Everything the renderers draw: the live cameras, mesh renderers and lights (they register
// themselves while live), the scene's render settings and the quality level. Both the GL and
// the null renderer cull through it, so "is this renderer seen" has one answer everywhere.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderSettings.h"

namespace cabbie {

class Camera;
class Light;
class MeshRenderer;

// What one camera sees this frame.
struct CameraView {
    Camera* camera = nullptr;
    Vector2 targetSize{0.0f};  // pixels of the screen or its render texture
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 position{0.0f};
    std::vector<MeshRenderer*> visible;  // in registration order
};

class RenderWorld : public EngineModule {
public:
    RenderSettings settings;
    QualitySettings quality;
    // Set by a renderer that draws pictures (the window's): work that only a picture needs,
    // such as merging the still scene's meshes at load, is skipped without one.
    bool drawsPictures = false;

    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(Camera& c);
    void Remove(Camera& c);
    void Add(Light& l);
    void Remove(Light& l);

    std::span<MeshRenderer* const> renderers() const {
        DropRemovedRenderers();
        return renderers_;
    }
    std::span<Camera* const> cameras() const { return cameras_; }
    // The light of the scene: the first live one, or null.
    Light* sun() const { return lights_.empty() ? nullptr : lights_.front(); }

    // Culls every live camera, in drawing order (cameras with a render texture first, then by
    // depth, ties in registration order), and sets each renderer's visibility flag: seen by
    // at least one of them. A renderer is seen when its layer is in the camera's mask, its box
    // meets the view volume and its nearest point is within its layer's cull distance (and,
    // for a perspective camera drawing to the screen, the quality's draw distance). The
    // views are kept until the next call, their lists reused, so a frame allocates nothing.
    const std::vector<CameraView>& CullAll(Vector2 screenSize);

    // Headless, nothing is drawn: a frame's culling only matters once something reads it (a
    // renderer's visibility, the frame's figures). The null renderer defers it until then,
    // so a level played headless skips the work; the first reader has the deferred frame
    // culled at once (at the poses of that moment) and culling runs every frame from then on.
    void DeferCulling(Vector2 screenSize) { deferredScreen_ = screenSize; }
    bool cullingWanted() const { return cullingWanted_; }
    void CatchUpCulling();
    // Cameras culled and renderers seen (summed over cameras) by the last culling.
    int lastCameraCount() const { return lastCameras_; }
    int lastVisibleCount() const { return lastVisible_; }

    // Changes whenever a still renderer (MeshRenderer::isStatic) comes, goes, moves, changes its
    // mesh or whether it casts shadows, as of the last CullAll: a map of still shadows drawn at
    // one version holds until the next.
    std::uint64_t stillVersion() const { return stillVersion_; }

    // The pose and box the last CullAll used for `r`.
    static const Matrix4& FrameModel(const MeshRenderer& r);
    static const Bounds& FrameBounds(const MeshRenderer& r);

private:
    void PreparePoses();
    void DropRemovedRenderers() const;
    // Renderers come and go by the thousand when a city is built or torn down: one leaving
    // leaves a hole, and the holes are closed (order kept) when the list is next read.
    mutable std::vector<MeshRenderer*> renderers_;
    mutable std::size_t removedRenderers_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Camera*> cullOrder_;
    std::vector<CameraView> views_;
    std::optional<Vector2> deferredScreen_;
    bool cullingWanted_ = false;
    int lastCameras_ = 0;
    int lastVisible_ = 0;
    std::uint64_t stillVersion_ = 0;
};

}  // namespace cabbie
