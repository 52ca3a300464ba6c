#pragma once
// Draws the UI list over the finished 3D picture: screen pixels, alpha blending, no depth
// test, a scissor per clip rectangle; one-channel bitmaps are coverage masks.
#include "engine/render/GlObjects.h"
#include "engine/render/GlPrograms.h"
#include "engine/render/GlResources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDrawList.h"

namespace cabbie {

class GlUiPass {
public:
    GlUiPass();
    void Draw(const UiDrawList& list, Vector2 screen, const UiProgram& program,
              GlResources& resources, RenderStats& stats);

private:
    GlName sampler_;  // pictures at their own size: one level, bilinear
    GlName vertexArray_, vertices_, indices_;
};

}  // namespace cabbie
