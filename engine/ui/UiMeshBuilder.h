#pragma once
// Appends widget geometry to the frame's draw list, starting a new draw command only when the
// texture changes, so a screen of widgets sharing an atlas is one or two draws.
#include <memory>
#include <span>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace cabbie {

class UiMeshBuilder {
public:
    explicit UiMeshBuilder(UiDrawList& list) : list_(list) {}

    // Pixels outside `clip` are not drawn (x, y, width, height; width < 0: no clip).
    void SetClip(Vector4 clip) { clip_ = clip; }
    Vector4 clip() const { return clip_; }

    // A rectangle in screen pixels (min = top-left) with texture coordinates `uv`.
    void AddQuad(const std::shared_ptr<const Bitmap>& texture, const UiRect& pixels,
                 const UiRect& uv, Vector4 color);
    // Triangles whose indices count from the first of `vertices`.
    void AddTriangles(const std::shared_ptr<const Bitmap>& texture,
                      std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices);

private:
    void UseTexture(const std::shared_ptr<const Bitmap>& texture);
    UiDrawList& list_;
    Vector4 clip_{0.0f, 0.0f, -1.0f, -1.0f};
};

}  // namespace cabbie
