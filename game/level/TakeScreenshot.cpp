/*
 * Saves a numbered screenshot when its button goes down, choosing a file name that is still free.
 */
#include "game/level/TakeScreenshot.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/startup/GameActions.h"
#include "engine/render/Renderer.h"

namespace cabbie {

std::filesystem::path TakeScreenshot::NextFile() {
    const std::filesystem::path folder = Engine::Current().dataDirectory();
    std::filesystem::path file;
    // The count restarts at 0 with each new component, so with files 1 to 3 on disk the first call
    // returns number 4.
    do {
        ++screenshotCount;
        file = folder / ("screenshot" + std::to_string(screenshotCount) + ".png");
    } while (std::filesystem::exists(file));
    return file;
}

void TakeScreenshot::Update() {
    if (Input::GetButtonDown(actions::kScreenshot)) ScreenCapture::CaptureScreenshot(NextFile());
}

}  // namespace cabbie
