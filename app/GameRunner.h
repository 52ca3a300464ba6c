#pragma once
#include "app/AppOptions.h"

namespace cabbie {

// Runs the game with these options; returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace cabbie
