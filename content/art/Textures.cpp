/*
 * Paints the RGBA textures of roads, building fronts, guide arrows and number plates texel by
 * texel. Each painter works out one colour per position, with later tests overriding earlier ones,
 * and stores it through Put. The noise depends only on the position, so a given style or marking
 * gives the same picture each time.
 */
#include "content/art/Textures.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "content/art/Palette.h"

namespace cabbie::art {

namespace {

// Plain ints, not bytes, so that shading may run past 0..255 until Put clamps it.
struct Rgb {
    int r, g, b;
};

Rgb FromHex(unsigned hex) {
    return {static_cast<int>((hex >> 16) & 0xFF), static_cast<int>((hex >> 8) & 0xFF),
            static_cast<int>(hex & 0xFF)};
}

// A fixed hash of a pixel position: the same grain on every run.
int Grain(int x, int y, int amplitude) {
    // Unsigned arithmetic wraps by definition, so large products are fine here. The remainder then
    // sets the range: amplitude 6 gives 0..12, shifted to -6..6. The amplitude must not be
    // negative.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) % static_cast<std::uint32_t>(2 * amplitude + 1)) -
           amplitude;
}

void Put(Bitmap& b, int x, int y, Rgb c, int alpha = 255) {
    std::uint8_t* p = b.At(x, y);
    auto clamp = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    p[0] = clamp(c.r);
    p[1] = clamp(c.g);
    p[2] = clamp(c.b);
    p[3] = clamp(alpha);
}

Rgb Shade(Rgb c, int d) { return {c.r + d, c.g + d, c.b + d}; }

}  // namespace

Bitmap MakeRoadTexture(RoadMarking marking) {
    constexpr int n = 128;  // 10 m: 7.8 cm a texel
    Bitmap b(n, n, 4);
    const Rgb asphalt = FromHex(palette::kAsphalt), white = FromHex(palette::kMarkingWhite),
              yellow = FromHex(palette::kMarkingYellow);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            Rgb c = Shade(asphalt, Grain(x, y, 6));
            // Columns 6 and 7 are mirrored by 120 and 121, so the lines match whichever way round
            // a tile is laid.
            const bool edgeLine = x == 6 || x == 7 || x == n - 7 || x == n - 8;
            const bool centre = (x == 63 || x == 64);
            switch (marking) {
                case RoadMarking::Straight:
                    if (edgeLine) c = white;
                    // The period of 32 divides 128, giving four dashes a tile and an unbroken
                    // rhythm from one tile to the next.
                    if (centre && (y % 32) < 18) c = yellow;  // dashes 1.4 m, gaps 1.1 m
                    break;
                case RoadMarking::Junction:
                    // Stop bars across each approach, right-hand half of the carriageway.
                    if ((y >= 4 && y < 8 && x >= 64 && x < n - 8) ||
                        (y >= n - 8 && y < n - 4 && x >= 8 && x < 64) ||
                        (x >= 4 && x < 8 && y >= 8 && y < 64) ||
                        (x >= n - 8 && x < n - 4 && y >= 64 && y < n - 8))
                        c = white;
                    break;
                case RoadMarking::Crossing:
                    if (edgeLine) c = white;
                    // Stripes are 8 texels wide: x 16..23 is painted, 24..31 bare. The limits on x
                    // keep them off the edge lines.
                    if (y >= 40 && y < 88 && x > 10 && x < n - 10 && (x / 8) % 2 == 0) c = white;
                    break;
                case RoadMarking::Plain:
                    break;
            }
            Put(b, x, y, c);
        }
    return b;
}

Bitmap MakeFacadeTexture(FacadeStyle style) {
    constexpr int n = 128, bay = 32;  // 4 bays of 3 m
    Bitmap b(n, n, 4);
    unsigned wallHex = palette::kBrick;
    // Brick uses these sizes as they are; the other styles override only what differs.
    int windowW = 18, windowH = 18, grain = 10;
    switch (style) {
        case FacadeStyle::Brick: wallHex = palette::kBrick; break;
        case FacadeStyle::Concrete: wallHex = palette::kConcrete; grain = 4; break;
        case FacadeStyle::Glass: wallHex = palette::kConcreteLight; windowW = 28; windowH = 24; grain = 2; break;
        case FacadeStyle::Plaster: wallHex = palette::kPlaster; windowW = 14; windowH = 16; grain = 5; break;
    }
    const Rgb wall = FromHex(wallHex), frame = FromHex(palette::kWindowFrame),
              glass = FromHex(palette::kGlassTeal), glassLight = FromHex(palette::kGlassLight),
              lit = FromHex(palette::kWindowLit);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int bx = x % bay, by = y % bay;
            // With the default 18 x 18 window in a 32 texel bay, x0 is 7 and y0 is 5; the extra 2
            // lifts the window to leave room for the sill.
            const int x0 = (bay - windowW) / 2, y0 = (bay - windowH) / 2 - 2;
            Rgb c = Shade(wall, Grain(x, y, grain));
            if (style == FacadeStyle::Brick && by % 4 == 0) c = Shade(wall, -28);  // mortar
            const bool inFrame = bx >= x0 - 1 && bx <= x0 + windowW && by >= y0 - 1 &&
                                 by <= y0 + windowH;
            const bool inGlass = bx >= x0 && bx < x0 + windowW && by >= y0 && by < y0 + windowH;
            // The frame is filled as a whole rectangle one texel larger than the glass, which then
            // covers all but its border, so this order matters.
            if (inFrame) c = frame;
            if (inGlass) {
                const int cellX = x / bay, cellY = y / bay;
                // Over the 4 x 4 bays this lights the diagonal, where cellX equals cellY.
                const bool isLit = ((cellX * 7 + cellY * 3) % 5) == 0;
                // A sky reflection across the upper glass, a little darker below.
                const bool reflect = (by - y0) + (bx - x0) / 3 < windowH / 2;
                c = isLit ? lit : (reflect ? glassLight : glass);
            }
            // For the 28 wide glass style the sill covers x 0..31, the full bay; a wider window
            // would have it cut off.
            if (by == y0 + windowH + 1 && bx >= x0 - 2 && bx <= x0 + windowW + 1)
                c = Shade(wall, 35);  // sill
            Put(b, x, y, c);
        }
    return b;
}

Bitmap MakeArrowTexture() {
    constexpr int n = 64;
    Bitmap b(n, n, 4);
    const Rgb accent = FromHex(palette::kAccentMagenta);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // A chevron pointing up: a band at distance |x - centre| below its tip.
            const int d = std::abs(x - n / 2);
            // Adding n keeps the value from going negative, as y - d can reach -32 and % would
            // keep the sign. Two chevrons fit in 64 rows, so scrolling wraps without a seam.
            const int row = (y - d + n) % 32;
            const bool on = d < 26 && row < 12;
            // Clear texels keep the magenta too, so filtering across an edge does not blend in
            // another colour.
            Put(b, x, y, accent, on ? 255 : 0);
        }
    return b;
}

Bitmap MakePlateTexture() {
    constexpr int w = 64, h = 16;
    Bitmap b(w, h, 4);
    const Rgb plate = FromHex(palette::kPlate), rim = FromHex(palette::kTrim);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Two texels on each side leave a 60 x 12 field for the number.
            const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            Put(b, x, y, border ? rim : plate);
        }
    return b;
}

}  // namespace cabbie::art
