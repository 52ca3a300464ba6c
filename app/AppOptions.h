#pragma once
// Command line of the `cabbie` executable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cabbie {

// Career and Job levels share the stored "Level": Career 0-19, Job 20-39.
inline constexpr int kFirstJobLevel = 20, kLevels = 40, kStuntCourses = 20, kFreeRides = 15;

struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;  // game seconds to run, then quit normally
    std::optional<long> frames;     // frames to run, then quit normally
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;  // empty: the default data folder
    std::filesystem::path settings;  // empty: settings.toml in the data folder
    double frameTime = 1.0 / 60.0;  // fixed frame time of headless runs (s)
    bool demo = false;                 // the driving demo instead of the game's first scene
    bool city = false;                 // the driving demo in the city
    std::optional<int> mode, level;    // start this level of this mode (stored as "Mode", "Level")
    std::optional<int> garage;         // open the garage on this car (stored as "Car")
    bool autoplay = false;             // the autopilot plays the levels
    std::filesystem::path record;      // write every frame's input here
    std::filesystem::path replay;      // play a recorded input file back
    std::filesystem::path screenshot;  // save the last frame of a timed run here
    std::optional<std::int64_t> clock;  // the game's clock starts at this UTC instant (s)
    // Device facts to play as ("memory_mb" -> "2000"), over the settings file's, in order.
    std::vector<std::pair<std::string, std::string>> device;
    // The simulated advert network for this run ("fill=0.5,delay=2,offline=1"), over the
    // settings file's [adverts]; checked when parsed.
    std::string ads;
    bool help = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // non-empty: the command line is wrong, and this says why
};

// Reads the command line and checks every value, alone and with the others, before anything
// starts; a lone --level gets the mode it belongs to.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
// "Career", "Job", "the open world", "Free mode", "Stunt mode" for modes 0-4.
const char* AppModeName(int mode);
std::string AppUsage();

}  // namespace cabbie
