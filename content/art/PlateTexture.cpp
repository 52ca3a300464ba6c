#include "content/art/PlateTexture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/Palette.h"

namespace cabbie::art {
namespace {

constexpr int kWidth = 256, kHeight = 64;  // pixels, the plate's 4:1 face
constexpr int kBorder = 5;                 // pixels of rim
constexpr int kBandWidth = 30;             // pixels of the side band of the designs that have one

// A design: its face, rim and an optional band at the left end, each chosen so the design's
// text colour reads well on it.
struct Design {
    unsigned face, rim;
    unsigned band = 0;  // 0: none
};
constexpr std::array<Design, kPlateDesignCount> kDesigns{{
    {palette::kPlate, palette::kTrim, 0x1F4FB4},  // white with a blue band, navy text
    {0xF5C518, 0x1A1A1A},                          // yellow, black text
    {0xFFFFFF, 0x1A1A1A},                          // white with a black rim
    {0xC9CED4, 0x5B6169},                          // silver
    {0xDCEBFA, 0x3A5BC7, 0x1F4FB4},                // pale blue with a blue band, blue text
    {0x173B7A, 0xDDE3EC},                          // deep blue, white text
    {0xF08A24, 0x1A1A1A},                          // orange
    {0x111214, 0xB8BCC2},                          // black with a chrome rim, white text
    {0xF3E9D2, 0x8B1E23, 0x8B1E23},                // cream with a red band, dark red text
    {0xB3141C, 0x1A1A1A},                          // red, white text
    {0x1E6B3A, 0xE8E4DA},                          // green, white text
    {0x4B2A7B, 0xD4AF37, 0xD4AF37},                // purple with gold, white text
}};

// Design `design`, the nearest one when it is out of range.
const Design& DesignOf(int design) { return kDesigns[static_cast<std::size_t>(std::clamp(design, 0, kPlateDesignCount - 1))]; }

std::uint8_t Srgb(float linear) {
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(s * 255.0f));
}

void Fill(Bitmap& b, unsigned hex, int inset, int right = kWidth) {
    for (int y = inset; y < kHeight - inset; ++y)
        for (int x = inset; x < std::min(right, kWidth - inset); ++x) {
            std::uint8_t* p = b.At(x, y);
            p[0] = static_cast<std::uint8_t>(hex >> 16), p[1] = static_cast<std::uint8_t>(hex >> 8),
            p[2] = static_cast<std::uint8_t>(hex), p[3] = 255;
        }
}

}  // namespace

Bitmap MakePlateDesign(int design) {
    const Design& d = DesignOf(design);
    Bitmap b(kWidth, kHeight, 4);
    Fill(b, d.rim, 0);
    Fill(b, d.face, kBorder);
    if (d.band != 0) Fill(b, d.band, kBorder, kBorder + kBandWidth);
    return b;
}

Bitmap MakePlateWithText(text::TextSystem& text, int design, std::string_view plateText, Vector3 ink) {
    Bitmap b = MakePlateDesign(design);
    if (!text.available()) return b;
    // The text keeps clear of a band.
    const int left = DesignOf(design).band != 0 ? kBorder + kBandWidth : kBorder;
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
        text.Layout(plateText, Vector2(static_cast<float>(kWidth - left - 3 * kBorder), kHeight - 2 * kBorder), style);
    const auto& pages = text.atlas().pages();
    const std::uint8_t inkRgb[3] = {Srgb(ink.r), Srgb(ink.g), Srgb(ink.b)};
    for (const text::PlacedGlyph& g : layout.glyphs) {
        if (g.page < 0 || g.page >= static_cast<int>(pages.size()) || !pages[static_cast<std::size_t>(g.page)]) continue;
        const Bitmap& page = *pages[static_cast<std::size_t>(g.page)];
        const int w = static_cast<int>(std::lround(g.width)), h = static_cast<int>(std::lround(g.height));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int px = left + kBorder + static_cast<int>(std::lround(g.x)) + x;
                const int py = kBorder + static_cast<int>(std::lround(g.y)) + y;
                if (px < left || py < kBorder || px >= kWidth - kBorder || py >= kHeight - kBorder) continue;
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

void PutPlate(Material& plate, text::TextSystem& text, int design, std::string_view plateText, unsigned inkHex) {
    plate.mainTexture =
        std::make_shared<const Bitmap>(MakePlateWithText(text, design, plateText, Vector3(ColorFromHex(inkHex))));
    // The plate faces backwards: its face is mapped left to right as seen from the front of the
    // car, so the picture is turned round to read from behind.
    plate.mainTextureScale = {-1.0f, 1.0f};
    plate.mainTextureOffset = {1.0f, 0.0f};
}

}  // namespace cabbie::art
