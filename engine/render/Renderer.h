#pragma once
// The renderer module: draws every camera's view and then the UI list, once per frame. Two
// kinds: the GL renderer (a window) and the null renderer (headless), which culls the same
// way so visibility questions get the same answer.
#include <cstdint>
#include <filesystem>

#include "engine/core/EngineModule.h"
#include "engine/ui/UiDrawList.h"

namespace cabbie {

struct RenderStats {
    int cameras = 0;
    int visibleRenderers = 0;  // summed over cameras
    int drawCalls = 0;         // including shadow, sky and UI draws
    int instancedDraws = 0;    // draws that drew more than one object
    std::int64_t triangles = 0;
};

class Renderer : public EngineModule, public UiDrawTarget {
public:
    // Saves the frame being drawn (3D and UI) as a PNG once it is complete, at the end of this
    // frame's render, or of the next one when called after it. Logs and skips when there is
    // no picture (headless).
    virtual void SaveScreenshot(const std::filesystem::path& path) = 0;
    // Figures of the last rendered frame.
    virtual const RenderStats& stats() const = 0;
};

// The game's words for it: ScreenCapture::CaptureScreenshot("screenshot1.png").
struct ScreenCapture {
    static void CaptureScreenshot(const std::filesystem::path& path);
};

}  // namespace cabbie
