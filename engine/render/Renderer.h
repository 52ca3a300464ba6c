#pragma once
// The renderer module: draws every camera's view and then the UI list, once per frame. Two
// kinds: the GL renderer (a window) and the null renderer (headless), which culls the same
// way so visibility questions get the same answer.
#include <cstdint>
#include <filesystem>

#include "engine/core/EngineModule.h"
#include "engine/ui/UiDrawList.h"

namespace cabbie {

// Where a frame's time went, in ms of the main thread. With pass timing on, each pass ends by
// waiting for the GL to finish it, so the rasteriser's share lands in the pass that caused it
// (a software rasteriser works on other threads; honest, but it loses some overlap); without,
// the GL's work lands wherever the driver blocks, mostly in the swap.
struct FrameTimings {
    double cull = 0.0;     // the scene walk: poses, frustum and distance culling
    double shadows = 0.0;  // the sun's shadow map: casters chosen, drawn
    double submit = 0.0;   // the cameras' draws: collecting, sorting, issuing (and vertex work)
    double scene = 0.0;    // waiting for the cameras' pictures to be filled
    double post = 0.0;     // multisample resolve, upscale
    double ui = 0.0;
    double swap = 0.0;     // screenshots and the swap
    double Total() const { return cull + shadows + submit + scene + post + ui + swap; }
};

struct RenderStats {
    int cameras = 0;
    int visibleRenderers = 0;  // summed over cameras
    int drawCalls = 0;         // including shadow, sky and UI draws
    int instancedDraws = 0;    // draws that drew more than one object
    std::int64_t triangles = 0;
    int stateChanges = 0;      // program, material and mesh switches between draws
    int shadowCasters = 0;     // objects (or submeshes) in the shadow map (kept ones included)
    int shadowRedraws = 0;     // 1 when the kept map of the still scene was drawn anew
    int uiKeptCommands = 0;    // UI commands not drawn again: the kept picture of the unchanged page shown
    // Samples that passed the depth test in the shadow and camera passes; counted only with
    // pass timing on a desktop GL (-1: not counted).
    std::int64_t samples = -1;
    FrameTimings ms;
};

class Renderer : public EngineModule, public UiDrawTarget {
public:
    // Saves the frame being drawn (3D and UI) as a PNG once it is complete, at the end of this
    // frame's render, or of the next one when called after it. Logs and skips when there is
    // no picture (headless).
    virtual void SaveScreenshot(const std::filesystem::path& path) = 0;
    // Figures of the last rendered frame.
    virtual const RenderStats& stats() const = 0;
    // Writes what the run cost to the log, once (a windowed run's frame times); the game calls
    // it before its last log line, which says why it quit.
    virtual void LogRunSummary() {}
};

// The game's words for it: ScreenCapture::CaptureScreenshot("screenshot1.png").
struct ScreenCapture {
    static void CaptureScreenshot(const std::filesystem::path& path);
};

}  // namespace cabbie
