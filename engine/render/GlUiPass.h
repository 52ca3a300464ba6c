#pragma once
// Draws the UI list over the finished 3D picture: screen pixels, alpha blending, no depth
// test, a scissor per clip rectangle; one-channel bitmaps are coverage masks.
//
// A software rasteriser spends most of a menu frame filling the pages' full-screen pictures,
// so the pass fills as little as it can:
// - nothing under a picture that covers the whole screen with no alpha (the menu's backdrop),
//   and the renderer skips the screen's cameras then;
// - pictures with no alpha without blending;
// - the leading commands that are the same as last frame's (a page at rest) are kept as one
//   picture, drawn into it once and then shown with a single copy (a blit when it hides
//   everything under it); what changes (a count-up, a new language, a camera's picture) is
//   drawn over it, and when a kept command itself changes the kept picture is drawn again
//   that frame. Over the 3D it is kept only where it stands for more fill than it costs.
#include <cstdint>
#include <vector>

#include "engine/render/GlObjects.h"
#include "engine/render/GlPrograms.h"
#include "engine/render/GlResources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDrawList.h"

namespace cabbie {

class GlUiPass {
public:
    GlUiPass();
    // Looks at the frame's list before the 3D is drawn: which textures it uses and whether a
    // picture hides everything under it (HidesScene).
    void Prepare(const UiDrawList& list, Vector2 screen, GlResources& resources);
    bool HidesScene() const { return hidesScene_; }
    // Draws the list given to Prepare.
    void Draw(const UiDrawList& list, Vector2 screen, const UiProgram& program, RenderStats& stats);
    // Off: every command is drawn every frame (to compare pictures).
    void SetKeepPage(bool on);

private:
    struct Command {  // what Prepare found out about one command
        GLuint texture = 0;
        int mode = 0;  // the UI program's uTextureMode
        bool flip = false;
        bool opaque = false;  // nothing under it shows through
        std::uint64_t version = 0;
    };
    void DrawCommands(const UiDrawList& list, std::size_t from, std::size_t to, Vector2 screen,
                      const UiProgram& program, RenderStats& stats);
    // How many leading commands of `list` are the same as last frame's.
    std::size_t SameAsLastFrame(const UiDrawList& list) const;
    // Whether showing commands [from, to) from a kept picture costs less than drawing them.
    bool KeepingPays(const UiDrawList& list, std::size_t from, std::size_t to, Vector2 screen) const;
    bool SameCommand(const UiDrawList& list, std::size_t i) const;
    void KeepPicture(const UiDrawList& list, std::size_t to, Vector2 screen, const UiProgram& program,
                     RenderStats& stats);
    void ShowKeptPicture(const UiProgram& program, RenderStats& stats);

    GlName sampler_;      // pictures at their own size: one level, bilinear
    GlName keptSampler_;  // the kept picture, texel for pixel
    GlName vertexArray_, vertices_, indices_;
    GlName quadArray_, quadVertices_;  // the screen-sized quad the kept picture is shown with

    std::vector<Command> commands_;  // of the list given to Prepare
    std::size_t firstDrawn_ = 0;     // the last command covering the screen: those before are hidden
    bool hidesScene_ = false;        // there is one

    bool keepPage_ = true;
    UiDrawList last_;  // last frame's list and its textures' versions
    std::vector<Command> lastCommands_;
    GlName keptFramebuffer_, keptColor_;
    Vector2 keptSize_{0.0f};
    std::size_t keptFrom_ = 0, keptTo_ = 0;  // the commands in the kept picture; none when equal
    bool keptOpaque_ = false;
};

}  // namespace cabbie
