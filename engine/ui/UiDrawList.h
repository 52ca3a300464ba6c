#pragma once
// What the UI pass hands the renderer each frame: screen-space triangles in pixels, batched
// by texture and clip rectangle, drawn in order after the 3D cameras. The null renderer
// ignores it; the GL renderer draws it with alpha blending and no depth test.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"

namespace cabbie {

struct UiVertex {
    Vector2 position;  // pixels, origin at the top-left of the window, y down
    Vector2 uv;        // 0..1 across the texture; ignored without one
    Vector4 color;     // linear RGBA multiplied with the texture
};

struct UiDrawCommand {
    std::shared_ptr<const Bitmap> texture;  // nullptr: plain colour; 1-channel: coverage mask
    Vector4 clip;                           // x, y, width, height in pixels; width < 0: none
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

// Implemented by the renderer module (GL or null). The UI module finds it with
// Engine::Module<UiDrawTarget>() during its UiPass, hands it the frame's list, and asks it for
// the drawable size; with no target (headless tests) the UI lays out for 1280x720.
class UiDrawTarget {
public:
    virtual ~UiDrawTarget() = default;
    virtual void SubmitUi(const UiDrawList& list) = 0;
    virtual Vector2 ScreenSize() const = 0;  // pixels
    // False when nothing is drawn from the list (headless): the UI then lays out without
    // painting, until its draw list is read.
    virtual bool DrawsUi() const { return true; }
};

}  // namespace cabbie
