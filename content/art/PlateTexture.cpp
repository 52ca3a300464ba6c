#include "content/art/PlateTexture.h"

#include <algorithm>
#include <cmath>

#include "content/art/Palette.h"

namespace cabbie::art {
namespace {

constexpr int kWidth = 256, kHeight = 64;  // pixels, the plate's 4:1 face
constexpr int kBorder = 5;                 // pixels of dark rim

std::uint8_t Srgb(float linear) {
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(s * 255.0f));
}

void Fill(Bitmap& b, unsigned hex, int inset) {
    for (int y = inset; y < kHeight - inset; ++y)
        for (int x = inset; x < kWidth - inset; ++x) {
            std::uint8_t* p = b.At(x, y);
            p[0] = static_cast<std::uint8_t>(hex >> 16), p[1] = static_cast<std::uint8_t>(hex >> 8),
            p[2] = static_cast<std::uint8_t>(hex), p[3] = 255;
        }
}

}  // namespace

Bitmap MakePlateWithText(text::TextSystem& text, std::string_view plateText, Vector3 ink) {
    Bitmap b(kWidth, kHeight, 4);
    Fill(b, palette::kTrim, 0);
    Fill(b, palette::kPlate, kBorder);
    if (!text.available()) return b;
    text::TextStyle style;
    style.fontSize = 44.0f;
    style.weight = text::FontWeight::Bold;
    style.horizontal = text::HorizontalAlign::Center;
    style.vertical = text::VerticalAlign::Middle;
    style.wrap = false;
    style.bestFit = true;
    style.minSize = 16.0f;
    style.maxSize = 48.0f;
    const text::TextLayout layout =
        text.Layout(plateText, Vector2(kWidth - 4 * kBorder, kHeight - 2 * kBorder), style);
    const auto& pages = text.atlas().pages();
    const std::uint8_t inkRgb[3] = {Srgb(ink.r), Srgb(ink.g), Srgb(ink.b)};
    for (const text::PlacedGlyph& g : layout.glyphs) {
        if (g.page < 0 || g.page >= static_cast<int>(pages.size()) || !pages[static_cast<std::size_t>(g.page)]) continue;
        const Bitmap& page = *pages[static_cast<std::size_t>(g.page)];
        const int w = static_cast<int>(std::lround(g.width)), h = static_cast<int>(std::lround(g.height));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int px = 2 * kBorder + static_cast<int>(std::lround(g.x)) + x;
                const int py = kBorder + static_cast<int>(std::lround(g.y)) + y;
                if (px < kBorder || py < kBorder || px >= kWidth - kBorder || py >= kHeight - kBorder) continue;
                const int sx = std::clamp(static_cast<int>(g.u0 * page.width) + x, 0, page.width - 1);
                const int sy = std::clamp(static_cast<int>(g.v0 * page.height) + y, 0, page.height - 1);
                const float a = static_cast<float>(page.pixels[static_cast<std::size_t>(sy) * page.width * page.channels +
                                                               static_cast<std::size_t>(sx) * page.channels +
                                                               static_cast<std::size_t>(page.channels - 1)]) / 255.0f;
                std::uint8_t* p = b.At(px, py);
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<std::uint8_t>(std::lround(p[c] * (1.0f - a) + inkRgb[c] * a));
            }
    }
    return b;
}

}  // namespace cabbie::art
