// The soak: the autopilot plays every Career and Job level, 0 to 39, again and again in one
// engine (each level loaded the way Next loads it), headless, for a given time, with the
// progress store on a real file. Prints the resident memory every minute and at the end of
// each loop, and how much it grew after the first loop: a leak shows as a climb.
//
//   bench_soak [--minutes M] [--frame-time S]   (defaults: 20 minutes, 1/60 s)
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/support/HeadlessLevel.h"
#include "content/autopilot/LevelAutopilot.h"
#include "engine/core/GameObject.h"
#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"

namespace {

using Clock = std::chrono::steady_clock;

double ResidentMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// What the program's allocations hold, apart from pages the allocator keeps free.
double HeapInUseMB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

struct Soak {
    double minutes = 20.0;
    double frameTime = 1.0 / 60.0;
};

Soak ReadArgs(int argc, char** argv) {
    Soak s;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--minutes") s.minutes = std::atof(argv[i + 1]);
        else if (a == "--frame-time") s.frameTime = std::atof(argv[i + 1]);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const Soak soak = ReadArgs(argc, argv);
    const auto dir = std::filesystem::temp_directory_path() / ("cabbie-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        cabbie::Engine engine(cabbie::benchkit::HeadlessOptions());
        auto opened = cabbie::ProgressFile::Open(dir / "progress.db");
        engine.AddModule<cabbie::ProgressStore>(std::move(opened.backend));
        cabbie::benchkit::PrepareHeadlessLevel(engine, 0, 0);

        const auto start = Clock::now();
        const auto end = start + std::chrono::duration<double>(soak.minutes * 60.0);
        auto nextReport = start + std::chrono::minutes(1);
        const int maxFrames = static_cast<int>(900.0 / soak.frameTime);  // 15 minutes of game a level
        double afterFirstLoop = 0.0, highestLater = 0.0;
        int loop = 0, played = 0, finished = 0;
        std::printf("start: RSS %.1f MB\n", ResidentMB());
        while (Clock::now() < end) {
            for (int level = 0; level < 40 && Clock::now() < end; ++level) {
                cabbie::Prefs::SetInt(cabbie::PrefKeys::Mode, level < 20 ? 0 : 1);
                cabbie::Prefs::SetInt(cabbie::PrefKeys::Level, level);
                cabbie::SceneManager::LoadScene(cabbie::levels::kMainScene);
                cabbie::Ref<cabbie::LevelAutopilot> pilot;
                const double levelStart = engine.GetClock().time;
                bool done = false;
                for (int frame = 0; frame < maxFrames && !done; ++frame) {
                    engine.Step(soak.frameTime);
                    if (!pilot) pilot = cabbie::FindObjectOfType<cabbie::LevelAutopilot>();
                    done = pilot && pilot->finished();
                    if (Clock::now() >= nextReport) {
                        const double minute = std::chrono::duration<double>(Clock::now() - start).count() / 60.0;
                        const double rss = ResidentMB();
                        if (loop > 0) highestLater = std::max(highestLater, rss);
                        std::printf("minute %.0f: RSS %.1f MB (loop %d, level %d)\n", minute, rss, loop + 1, level);
                        std::fflush(stdout);
                        nextReport += std::chrono::minutes(1);
                    }
                }
                ++played;
                finished += done;
                if (loop == 0)
                    std::printf("  level %d: %.0f s of game, %s\n", level, engine.GetClock().time - levelStart,
                                done ? "ended" : "not ended in 15 minutes");
            }
            const double rss = ResidentMB();
            std::printf("end of loop %d: RSS %.1f MB, heap in use %.1f MB, %d levels played, %d finished\n", loop + 1, rss,
                        HeapInUseMB(), played, finished);
            std::fflush(stdout);
            if (loop == 0) afterFirstLoop = rss;
            else highestLater = std::max(highestLater, rss);
            ++loop;
        }
        if (loop > 1 && afterFirstLoop > 0.0)
            std::printf("growth after the first loop: %.1f MB -> highest %.1f MB (%+.1f %%)\n", afterFirstLoop,
                        highestLater, 100.0 * (highestLater - afterFirstLoop) / afterFirstLoop);
        else
            std::printf("the first loop did not end in the time given; no growth figure\n");
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
