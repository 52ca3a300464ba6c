#pragma once
// Pictures taken by a real program in a window under Xvfb, and the checks tests make on them.
// Tests run in parallel, and two `xvfb-run -a` started together can pick the same display, so
// each process starts its search at its own number and a failed start is tried again.
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace cabbie::testkit {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    const unsigned char* At(int x, int y) const {
        return pixels.get() +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3u;
    }
};

inline Picture LoadPicture(const std::filesystem::path& path) {
    Picture p;
    int channels = 0;
    p.pixels.reset(stbi_load(path.c_str(), &p.width, &p.height, &channels, 3));
    return p;
}

inline bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Runs `program arguments` in a 1280x720 Xvfb screen with its output in `log`; true when it
// exited cleanly and wrote `shot`. `spread` keeps different tests' display numbers apart.
inline bool ShootUnderXvfb(const std::string& program, const std::string& arguments,
                           const std::filesystem::path& shot, const std::filesystem::path& log, int spread) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int display = 100 + static_cast<int>((::getpid() * 7 + attempt * 131 + spread) % 3000);
        // The system's display libraries keep a few allocations for the life of the process.
        const std::string command = "xvfb-run -a -n " + std::to_string(display) +
                                    " -s \"-screen 0 1280x720x24\" env LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 " +
                                    program + " " + arguments + " > " + log.string() + " 2>&1";
        if (std::system(command.c_str()) == 0 && std::filesystem::exists(shot)) return true;
    }
    return false;
}

struct Region {
    int x0, y0, x1, y1;
};

// Share of pixels in `r` for which `test(r, g, b)` holds.
template <class F>
double Share(const Picture& p, Region r, F test) {
    long hits = 0, all = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x, ++all) {
            const unsigned char* c = p.At(x, y);
            if (test(c[0], c[1], c[2])) ++hits;
        }
    return all ? static_cast<double>(hits) / static_cast<double>(all) : 0.0;
}

inline int DistinctColours(const Picture& p, Region r) {
    std::set<int> seen;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const unsigned char* c = p.At(x, y);
            seen.insert((c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3));
        }
    return static_cast<int>(seen.size());
}

}  // namespace cabbie::testkit
