#pragma once
// A picture in memory (glyph atlas, generated sprite, texture, screenshot). The renderer
// uploads it on first use and again whenever `version` changes.
#include <cstdint>
#include <vector>

namespace cabbie {

struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;  // 1 (coverage / grey) or 4 (RGBA8)
    std::vector<std::uint8_t> pixels;  // rows top to bottom, width * channels bytes each
    std::uint64_t version = 1;         // bump after changing pixels

    Bitmap() = default;
    Bitmap(int w, int h, int c)
        : width(w), height(h), channels(c),
          pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) *
                 static_cast<std::size_t>(c)) {}
    std::uint8_t* At(int x, int y) {
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                                   static_cast<std::size_t>(channels);
    }
};

}  // namespace cabbie
