#pragma once
// The screenshot key (F9 unless rebound) saves the picture on screen as screenshot<n>.png in
// the player's data folder, taking the first number whose file does not exist yet.
#include <filesystem>

#include "engine/core/Component.h"

namespace cabbie {

class TakeScreenshot : public Component {
public:
    int screenshotCount = 0;
    void Update() override;

    // The file the next screenshot goes to (advances screenshotCount).
    std::filesystem::path NextFile();
};

}  // namespace cabbie
