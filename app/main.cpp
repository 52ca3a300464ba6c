// The `cabbie` executable: parses the command line, makes the engine and its modules, loads
// the first scene and runs the frame loop until the player (or --seconds / --frames) quits.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const cabbie::ParsedOptions parsed = cabbie::ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "cabbie: %s\n%s", parsed.error.c_str(), cabbie::AppUsage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(cabbie::AppUsage().c_str(), stdout);
        return 0;
    }
    return cabbie::RunGame(parsed.options);
}
