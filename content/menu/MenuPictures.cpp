/*
 * Draws the menu's pictures in code, pixel by pixel, into four-channel bitmaps. Each picture hands
 * Paint a lambda that runs once per pixel, works out how much of the pixel a shape covers, and
 * lays colours down through Put from back to front, so the order of the Put calls decides what
 * hides what. Coordinates are pixels from the top left, with y growing downwards, unlike the
 * canvas units of the pages. No picture is cached: each call paints a new bitmap, so a caller that
 * needs one in several places should keep and share the result.
 */
#include "content/menu/MenuPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "content/art/Palette.h"
#include "content/menu/MenuTexts.h"
#include "engine/core/Math.h"
#include "game/startup/Language.h"

namespace cabbie::menu {
namespace {

// Channels run from 0 to 1 and are only clamped when Byte stores them.
struct Rgb {
    float r, g, b;
};

// Takes 0xRRGGBB. For example 0xF29E4C splits into 242, 158 and 76, giving about 0.95, 0.62 and
// 0.30.
constexpr Rgb Hex(unsigned v) {
    return {static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
            static_cast<float>(v & 0xFF) / 255.0f};
}

// t is not clamped: 0 gives a, 1 gives b, and a larger t runs on past b.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Put(Bitmap& b, int x, int y, Rgb c, float alpha = 1.0f) {
    // Shapes may reach past the picture's edge, and uncovered pixels stay as they were.
    if (x < 0 || y < 0 || x >= b.width || y >= b.height || alpha <= 0.0f) return;
    std::uint8_t* p = b.At(x, y);
    const float a = std::min(alpha, 1.0f);
    const float old = static_cast<float>(p[3]) / 255.0f;
    // Over what is there already, so shapes can be layered.
    auto blend = [&](std::uint8_t& dst, float src) {
        dst = Byte(src * a + static_cast<float>(dst) / 255.0f * (1.0f - a));
    };
    blend(p[0], c.r);
    blend(p[1], c.g);
    blend(p[2], c.b);
    // The new alpha covers its share of what was still see-through: 0.5 laid over 0.5 gives about
    // 0.75.
    p[3] = Byte(a + old * (1.0f - a));
}

// Coverage of a rounded rectangle at pixel centre (x, y), soft over one pixel.
float RoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    // Finds the nearest point of the rectangle shrunk by r on each side, then measures the
    // distance to it. r must not exceed half the shorter side, or the clamp bounds cross, which
    // std::clamp does not allow.
    const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    // With r = 6, a distance of 5.5 is fully covered, 6 is half covered and 6.5 is clear. Keep r
    // at 0.5 or more, since below that even the middle is not solid.
    return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

// Uses the same one-pixel soft edge as RoundRect. Callers make a ring by multiplying a disc by one
// minus a smaller disc.
float Disc(float x, float y, float cx, float cy, float r) {
    return std::clamp(r - std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) + 0.5f, 0.0f, 1.0f);
}

// Calls f with the pixel's whole coordinates for storing and its centre, half a pixel further on,
// for measuring shapes. f should write only its own pixel, as it runs for each of them in turn.
template <class F>
std::shared_ptr<Bitmap> Paint(int w, int h, F f) {
    auto b = std::make_shared<Bitmap>(w, h, 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) f(*b, x, y, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    return b;
}

// A small repeatable hash for the skyline's building heights and lit windows.
std::uint32_t Hash(std::uint32_t v) {
    // Unsigned overflow wraps by definition, so the same input gives the same towers every time.
    // The shifts fold high bits into low ones, so neighbouring columns get unrelated remainders.
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    return v ^ (v >> 16);
}

}  // namespace

std::shared_ptr<const Bitmap> SkylinePicture() {
    constexpr int kW = 640, kH = 360;
    constexpr int kStreet = 318;  // the kerb line, pixels from the top
    const Rgb top = Hex(0x1B2A49), horizon = Hex(0xF29E4C), far = Hex(0x3A3F5C), near = Hex(0x23262F);
    const Rgb window = Hex(palette::kWindowLit), road = Hex(0x2A2E34), stripe = Hex(palette::kTaxiYellow);
    return Paint(kW, kH, [&](Bitmap& b, int x, int y, float fx, float fy) {
        // The power holds the dark top colour for longer: halfway to the kerb the mix is only
        // about 0.33. Below the kerb it passes 1, but the road replaces the colour there.
        Rgb c = Mix(top, horizon, std::pow(fy / kStreet, 1.6f));
        if (fy > kStreet) c = fy < kStreet + 4 ? Hex(palette::kConcrete) : road;
        // Dashes and gaps are 28 pixels each: x from 0 to 27 is painted, 28 to 55 is not.
        if (fy > kStreet + 20 && fy < kStreet + 24 && (x / 28) % 2 == 0) c = stripe;
        Put(b, x, y, c);
        Put(b, x, y, Hex(0xFFD37A), Disc(fx, fy, 470, 250, 46) * 0.9f);  // the low sun
        // Two rows of towers: a hazy far row and a dark near row with lit windows.
        for (int row = 0; row < 2; ++row) {
            const int width = row == 0 ? 34 : 46;
            // The 17-pixel shift keeps the two rows' edges from lining up on the left. The hash
            // input is odd for the far row and even for the near one, so the rows never share a
            // value.
            const int column = (x + row * 17) / width;
            const std::uint32_t h = Hash(static_cast<std::uint32_t>(column * 2 + row + 11));
            // A smaller y is a taller tower. Far roofs fall between 79 and 228, near ones between
            // 159 and 278.
            const float roof = static_cast<float>(kStreet) - (row == 0 ? 90.0f : 40.0f) - static_cast<float>(h % (row == 0 ? 150 : 120));
            const int inX = (x + row * 17) % width;
            // The first three columns of each tower are left out, which makes the gap to its
            // neighbour. This test also ensures that fy - roof is not negative below.
            if (fy < roof || fy > kStreet || inX < 3) continue;
            Rgb wall = row == 0 ? far : near;
            // A window is five pixels wide in every nine and seven high in every fourteen, counted
            // down from the roof, and stops 8 pixels above the kerb.
            const bool bay = inX % 9 > 3 && static_cast<int>(fy - roof) % 14 > 6 && fy < kStreet - 8;
            // The hash takes the tower, the window's column and its floor, not the pixel, so a
            // window is lit or dark as a whole. About one in three is lit.
            if (row == 1 && bay && Hash(static_cast<std::uint32_t>(column * 131 + inX / 9 * 17 + static_cast<int>(fy - roof) / 14)) % 3 == 0)
                wall = window;
            // The far row lets some sky and sun through, which makes the haze.
            Put(b, x, y, wall, row == 0 ? 0.85f : 1.0f);
        }
    });
}

std::shared_ptr<const Bitmap> LevelFacePicture(bool highlighted) {
    const Rgb upper = highlighted ? Hex(0xFFD84A) : Hex(0xEEF1F5), lower = highlighted ? Hex(0xE0A510) : Hex(0xAEB6C1);
    return Paint(64, 64, [&](Bitmap& b, int x, int y, float, float fy) {
        Rgb c = Mix(upper, lower, fy / 64.0f);
        // The rim is three pixels wide on each side and replaces the gradient before the single
        // Put, so the face is opaque right to its corners.
        if (y < 3 || y > 60 || x < 3 || x > 60) c = highlighted ? Hex(0xFFF1B0) : Hex(0xFFFFFF);  // a light rim
        Put(b, x, y, c);
    });
}

std::shared_ptr<const Bitmap> PadlockPicture() {
    const Rgb body = Hex(0xE8E8E8), shackle = Hex(palette::kConcreteLight), keyhole = Hex(palette::kWindowFrame);
    return Paint(64, 64, [&](Bitmap& b, int x, int y, float fx, float fy) {
        const float ring = Disc(fx, fy, 32, 26, 15) * (1.0f - Disc(fx, fy, 32, 26, 9));
        // Only the ring's upper part is drawn. Its cut ends at y = 30 are hidden by the body,
        // which starts at 28 and is painted afterwards.
        if (fy < 30) Put(b, x, y, shackle, ring);
        Put(b, x, y, body, RoundRect(fx, fy, 12, 28, 52, 58, 6));
        // Taking the larger coverage joins disc and slot into one shape, with no doubled blend
        // where they overlap.
        Put(b, x, y, keyhole, std::max(Disc(fx, fy, 32, 40, 5), RoundRect(fx, fy, 30, 40, 34, 51, 1)));
    });
}

std::shared_ptr<const Bitmap> ChestPicture() {
    const Rgb wood = Hex(palette::kWood), band = Hex(palette::kBrass), lock = Hex(palette::kTaxiYellow);
    return Paint(64, 64, [&](Bitmap& b, int x, int y, float fx, float fy) {
        Put(b, x, y, wood, RoundRect(fx, fy, 6, 14, 58, 56, 5));
        Put(b, x, y, band, RoundRect(fx, fy, 6, 28, 58, 32, 1));
        Put(b, x, y, band, std::max(RoundRect(fx, fy, 14, 14, 18, 56, 1), RoundRect(fx, fy, 46, 14, 50, 56, 1)));
        // Painted last, so the lock sits over both the cross band and the wood.
        Put(b, x, y, lock, RoundRect(fx, fy, 27, 26, 37, 38, 2));
    });
}

std::shared_ptr<const Bitmap> VideoBadgePicture() {
    const Rgb disc = Hex(palette::kAccentMagenta), white = Hex(0xFFFFFF);
    return Paint(64, 64, [&](Bitmap& b, int x, int y, float fx, float fy) {
        Put(b, x, y, disc, Disc(fx, fy, 32, 32, 30));
        // The smaller of two edge distances gives a triangle pointing right. Its left side is at x
        // = 24, reaching about 16 pixels above and below the middle, and its tip is near x = 53,
        // where 26 / 0.9 is used up.
        const float inside = std::min({(fx - 24.0f), 26.0f - std::abs(fy - 32.0f) * 1.6f - (fx - 24.0f) * 0.9f});
        Put(b, x, y, white, std::clamp(inside, 0.0f, 1.0f));
    });
}

std::shared_ptr<const Bitmap> EmptyCardPicture() {
    const Rgb card = Hex(palette::kAsphaltLight), mark = Hex(palette::kConcrete);
    return Paint(96, 128, [&](Bitmap& b, int x, int y, float fx, float fy) {
        Put(b, x, y, card, RoundRect(fx, fy, 0, 0, 96, 128, 12));
        // A question mark: an open ring on top, a stem and a dot.
        const float ring = Disc(fx, fy, 48, 46, 20) * (1.0f - Disc(fx, fy, 48, 46, 11));
        // Leaves out the ring's lower left quarter, which opens the hook of the question mark. The
        // stem starts at y = 60 and overlaps the ring's foot.
        if (fy < 52 || fx > 48) Put(b, x, y, mark, ring);
        Put(b, x, y, mark, RoundRect(fx, fy, 43, 60, 53, 80, 2));
        Put(b, x, y, mark, Disc(fx, fy, 48, 96, 6));
    });
}

std::shared_ptr<const Bitmap> SunPicture() {
    const Rgb sun = Hex(0xFFC83D), sky = Hex(0x6CC2E8);
    return Paint(128, 128, [&](Bitmap& b, int x, int y, float fx, float fy) {
        Put(b, x, y, sky, RoundRect(fx, fy, 0, 0, 128, 128, 20));
        const float angle = std::atan2(fy - 64.0f, fx - 64.0f);
        // The cosine peaks eight times in a turn, giving eight rays. The 0.55 limit makes each
        // about 14 degrees wide.
        const float ray = std::cos(angle * 8.0f) > 0.55f ? Disc(fx, fy, 64, 64, 46) : 0.0f;
        Put(b, x, y, sun, std::max(Disc(fx, fy, 64, 64, 28), ray));
    });
}

std::shared_ptr<const Bitmap> RainPicture() {
    const Rgb sky = Hex(0x4A5870), cloud = Hex(0xD0D6DE), drop = Hex(0x6CC2FF);
    return Paint(128, 128, [&](Bitmap& b, int x, int y, float fx, float fy) {
        Put(b, x, y, sky, RoundRect(fx, fy, 0, 0, 128, 128, 20));
        // Three discs and a flat base merge by their largest coverage, so the cloud shows no
        // seams.
        const float puff = std::max({Disc(fx, fy, 46, 54, 20), Disc(fx, fy, 72, 46, 24), Disc(fx, fy, 90, 60, 16),
                                     RoundRect(fx, fy, 30, 56, 104, 76, 10)});
        Put(b, x, y, cloud, puff);
        for (float dx : {40.0f, 64.0f, 88.0f}) {
            // Subtracting a share of the depth slants the drop: 20 pixels down, its centre has
            // moved 7 to the left.
            const float along = fy - 86.0f, across = fx - dx + along * 0.35f;
            // Full strength within 2 pixels of the drop's centre line, fading out at 3.
            if (along > 0 && along < 22) Put(b, x, y, drop, std::clamp(3.0f - std::abs(across), 0.0f, 1.0f));
        }
    });
}

std::shared_ptr<const Bitmap> FlagPicture(int index) {
    // The vertical flag means the stripes stand side by side. With kind 1 or 2 there is one band,
    // so the first colour is the field and the second is the mark.
    struct Flag {
        bool vertical;
        int bands;
        unsigned colours[3];
        int kind;  // 0 bands, 1 disc on the first colour, 2 Nordic cross
    };
    // The table needs one row per country, in index order. A row left out would be zeroed, and
    // zero bands makes the band index below -1.
    static constexpr Flag kFlags[kCountries] = {
        {true, 3, {0x0055A4, 0xFFFFFF, 0xEF4135}, 0},  {false, 3, {0x000000, 0xDD0000, 0xFFCE00}, 0},
        {true, 3, {0x009246, 0xFFFFFF, 0xCE2B37}, 0},  {true, 3, {0x169B62, 0xFFFFFF, 0xFF883E}, 0},
        {true, 3, {0x000000, 0xFDDA24, 0xEF3340}, 0},  {false, 3, {0xAE1C28, 0xFFFFFF, 0x21468B}, 0},
        {false, 3, {0xED2939, 0xFFFFFF, 0xED2939}, 0}, {false, 2, {0xFFFFFF, 0xDC143C, 0}, 0},
        {false, 1, {0xFFFFFF, 0xBC002D, 0}, 1},        {false, 2, {0xFF0000, 0xFFFFFF, 0}, 0},
        {false, 1, {0x006AA7, 0xFECC00, 0}, 2},        {false, 2, {0x0057B7, 0xFFD700, 0}, 0},
    };
    // An index out of range shows the first or last flag.
    const Flag& f = kFlags[std::clamp(index, 0, kCountries - 1)];
    constexpr int kW = 96, kH = 64;
    return Paint(kW, kH, [&](Bitmap& b, int x, int y, float fx, float fy) {
        const float along = f.vertical ? fx / kW : fy / kH;
        // With three bands, fx = 40.5 on a vertical flag gives 1.27, so band 1. The minimum keeps
        // a position at the far end in the last band.
        const int band = std::min(f.bands - 1, static_cast<int>(along * static_cast<float>(f.bands)));
        Put(b, x, y, Hex(f.colours[band]));
        if (f.kind == 1) Put(b, x, y, Hex(f.colours[1]), Disc(fx, fy, kW / 2.0f, kH / 2.0f, 19));
        // The upright is centred on x = 34, left of the middle, while the crossbar is centred on
        // the height.
        if (f.kind == 2 && ((fx > 28 && fx < 40) || (fy > 26 && fy < 38))) Put(b, x, y, Hex(f.colours[1]));
        if (x == 0 || y == 0 || x == kW - 1 || y == kH - 1) Put(b, x, y, Hex(palette::kTrim), 0.6f);  // a thin edge
    });
}

// A flag for each game language, 3:2, in "LanguageSet" order: the flag most players of the
// language know it by, simplified to bands, a disc, a star or a cross.
std::shared_ptr<const Bitmap> LanguageFlagPicture(int language) {
    constexpr int kW = 96, kH = 64;
    constexpr float cx = kW / 2.0f, cy = kH / 2.0f;
    // Picks the colour at a position from 0 to 1 across equal bands. The list must not be empty.
    auto bands = [](float along, std::initializer_list<unsigned> colours) {
        const auto n = static_cast<int>(colours.size());
        return *(colours.begin() + std::min(n - 1, static_cast<int>(along * static_cast<float>(n))));
    };
    // Inside a five-pointed star of outer radius r at (sx, sy), top point up (y grows down).
    auto star = [](float x, float y, float sx, float sy, float r) {
        const float a = std::atan2(x - sx, -(y - sy));
        const float d = std::hypot(x - sx, y - sy);
        const float sector = std::fmod(a + 8.0f * glm::pi<float>(), 2.0f * glm::pi<float>() / 5.0f) -
                             glm::pi<float>() / 5.0f;
        // From the tip (r) in to the notch (0.38 r) between two points.
        const float t = std::abs(sector) / (glm::pi<float>() / 5.0f);
        return d < r + (0.38f * r - r) * t ? 1.0f : 0.0f;
    };
    // A language beyond the last is clamped to it. The switch sends any index without its own case
    // to the default, so a new language needs a case here.
    const int l = std::clamp(language, 0, startup::kLanguageCount - 1);
    return Paint(kW, kH, [&](Bitmap& b, int x, int y, float fx, float fy) {
        const float u = fx / kW, v = fy / kH;
        switch (l) {
            case 0: {  // English: the blue field with the white and red crosses
                Put(b, x, y, Hex(0x012169));
                // These are vertical distances to the two diagonals, so the arms look slightly
                // thinner than the limits suggest. The upright cross comes after them and covers
                // their meeting point.
                const float d1 = std::abs(fy - fx * kH / kW), d2 = std::abs(fy - (kW - fx) * kH / kW);
                if (std::min(d1, d2) < 6.0f) Put(b, x, y, Hex(0xFFFFFF));
                if (std::min(d1, d2) < 2.5f) Put(b, x, y, Hex(0xC8102E));
                if (std::abs(fx - cx) < 10.0f || std::abs(fy - cy) < 10.0f) Put(b, x, y, Hex(0xFFFFFF));
                if (std::abs(fx - cx) < 6.0f || std::abs(fy - cy) < 6.0f) Put(b, x, y, Hex(0xC8102E));
                break;
            }
            case 1:  // Arabic: green with a white blade across
                Put(b, x, y, Hex(0x006C35));
                if (std::abs(fy - 44.0f) < 3.0f && fx > 22.0f && fx < 74.0f) Put(b, x, y, Hex(0xFFFFFF));
                if (std::abs(fy - 26.0f) < 6.0f && fx > 26.0f && fx < 70.0f) Put(b, x, y, Hex(0xFFFFFF), 0.8f);
                break;
            case 2:  // Chinese: red with a gold star
                Put(b, x, y, Hex(0xEE1C25));
                Put(b, x, y, Hex(0xFFFF00), star(fx, fy, 22.0f, 20.0f, 13.0f));
                break;
            case 3: Put(b, x, y, Hex(bands(u, {0x0055A4, 0xFFFFFF, 0xEF4135}))); break;
            case 4: Put(b, x, y, Hex(bands(v, {0x000000, 0xDD0000, 0xFFCE00}))); break;
            case 5:  // Hindi: saffron, white and green with the navy wheel
                Put(b, x, y, Hex(bands(v, {0xFF9933, 0xFFFFFF, 0x138808})));
                // The smaller disc shares the centre, so the difference never goes below zero and
                // leaves a ring 2.5 pixels wide.
                Put(b, x, y, Hex(0x000080), Disc(fx, fy, cx, cy, 8.5f) - Disc(fx, fy, cx, cy, 6.0f));
                Put(b, x, y, Hex(0x000080), Disc(fx, fy, cx, cy, 2.0f));
                break;
            case 6: Put(b, x, y, Hex(bands(v, {0xFF0000, 0xFFFFFF}))); break;
            case 7: Put(b, x, y, Hex(bands(u, {0x009246, 0xFFFFFF, 0xCE2B37}))); break;
            case 8:  // Japanese
                Put(b, x, y, Hex(0xFFFFFF));
                Put(b, x, y, Hex(0xBC002D), Disc(fx, fy, cx, cy, 19.0f));
                break;
            case 9:  // Korean: the red and blue disc on white
                Put(b, x, y, Hex(0xFFFFFF));
                // The colour changes at mid-height, but one disc sets the coverage, so both halves
                // share the same outline.
                Put(b, x, y, Hex(fy < cy ? 0xCD2E3A : 0x0047A0), Disc(fx, fy, cx, cy, 16.0f));
                break;
            case 10:  // Portuguese: green and red with the gold sphere on the seam
                Put(b, x, y, Hex(u < 0.4f ? 0x006600 : 0xFF0000));
                // The seam lies at 0.4 of the width, x = 38.4, and the disc uses the same
                // fraction. Change both together.
                Put(b, x, y, Hex(0xFFCC00), Disc(fx, fy, 0.4f * kW, cy, 11.0f));
                break;
            case 11: Put(b, x, y, Hex(bands(v, {0xFFFFFF, 0x0039A6, 0xD52B1E}))); break;
            default:  // Spanish: red, a double yellow band, red
                // Rows 16 to 47 are yellow, half of the 64.
                Put(b, x, y, Hex(v < 0.25f || v >= 0.75f ? 0xAA151B : 0xF1BF00));
                break;
        }
        // Comes after the switch, so the edge lies over whichever flag was drawn.
        if (x == 0 || y == 0 || x == kW - 1 || y == kH - 1) Put(b, x, y, Hex(palette::kTrim), 0.6f);  // a thin edge
    });
}

// The sprite takes over the caller's shared pointer, so no pixels are copied here.
std::shared_ptr<const Sprite> MakeSprite(const char* name, std::shared_ptr<const Bitmap> picture) {
    return std::make_shared<Sprite>(Sprite{name, std::move(picture)});
}

}  // namespace cabbie::menu
