/*
 * Draws small four-channel bitmaps pixel by pixel and returns each as a new shared, read-only
 * picture. Most painters loop over the pixels, test each against a few simple shapes and write the
 * result through Put, which clips and merges alpha. The car card differs: its layout is computed
 * once, kept for the life of the program, and only coloured in per call. Bitmap rows run
 * downwards, so a larger y is lower in the picture. Where several shapes cover a pixel, the order
 * of the tests decides which one shows.
 */
#include "game/ui/UiPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "game/ui/Palette.h"

namespace cabbie::ui {
namespace {

// Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 128. The clamp lets callers
// pass values a little above 1, as the coin's highlight may.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Pixels outside the bitmap are dropped, so cracks may run off the edge. The colour is overwritten
// but the larger alpha stays: a ring pixel of 0.6 (153) on a crack pixel of 0.85 (217) keeps 217.
// This relies on a new bitmap starting with zero alpha.
void Put(Bitmap& b, int x, int y, Vector4 c) {
    if (x < 0 || y < 0 || x >= b.width || y >= b.height) return;
    std::uint8_t* p = b.At(x, y);
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = std::max(p[3], Byte(c.a));
}

// A crack from `from` going `length` pixels at `angle`, bending a little and forking once.
void Crack(Bitmap& b, Vector2 from, float angle, float length, int depth) {
    Vector2 p = from;
    const int steps = static_cast<int>(length);
    for (int i = 0; i < steps; ++i) {
        // Each step is one pixel long and turns by at most 0.03 radians. Adding the depth shifts
        // the wave, so a branch bends differently from its parent.
        angle += std::sin(static_cast<float>(i) * 0.37f + static_cast<float>(depth)) * 0.03f;
        p += Vector2(std::cos(angle), std::sin(angle));
        for (int dx = 0; dx < 2; ++dx) Put(b, static_cast<int>(p.x) + dx, static_cast<int>(p.y), {1, 1, 1, 0.85f});
        // Halfway along, a branch leaves at 0.7 radians with 45% of the length. The depth test
        // ends the recursion: a crack of 120 forks at step 60 into one of about 54, which forks
        // into one of about 24, which does not fork.
        if (depth < 2 && i == steps / 2) Crack(b, p, angle + 0.7f, length * 0.45f, depth + 1);
    }
}

}  // namespace

std::shared_ptr<const Bitmap> CoinIcon() {
    auto b = std::make_shared<Bitmap>(64, 64, 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // 31.5 is the middle of pixel indices 0 to 63, which keeps the coin symmetric.
            const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > 31.0f) continue;
            const float rim = r > 25.0f ? 0.78f : 1.0f;           // a darker rim
            const float shine = dx + dy < -20.0f ? 1.08f : 1.0f;  // light from the top-left
            // Blue gets no shine, so the highlight turns warmer rather than whiter. Alpha falls
            // from 1 at radius 30.5 to 0.5 at the cut-off of 31, which softens the edge.
            Put(*b, x, y, {kGold.r * rim * shine, kGold.g * rim * shine, kGold.b * rim, std::min(1.0f, 31.5f - r)});
        }
    return b;
}

std::shared_ptr<const Bitmap> CrackPicture() {
    auto b = std::make_shared<Bitmap>(512, 288, 4);
    const Vector2 impact{340.0f, 110.0f};
    // Nine cracks 0.7 radians apart run from 0.2 to 5.8, nearly a full turn. The remainder varies
    // the lengths without random numbers, so the picture is the same on each call: the first three
    // are 120, 173 and 136 pixels.
    for (int k = 0; k < 9; ++k)
        Crack(*b, impact, static_cast<float>(k) * 0.7f + 0.2f, 120.0f + static_cast<float>((k * 53) % 90), 0);
    // Rings round the impact point.
    for (float radius : {14.0f, 30.0f})
        for (int a = 0; a < 360; ++a) {
            // One-degree steps are under a pixel apart even at radius 30, so the ring has no gaps.
            // Hitting a pixel twice does no harm.
            const float t = static_cast<float>(a) * 3.14159f / 180.0f;
            Put(*b, static_cast<int>(impact.x + std::cos(t) * radius),
                static_cast<int>(impact.y + std::sin(t) * radius), {1, 1, 1, 0.6f});
        }
    return b;
}

namespace {

// What each pixel of a car card shows. The shape is the same for every paint (the menu and each
// level's prize screens draw a card per car), so it is worked out once and each card only
// colours it in.
enum class CardPart : std::uint8_t { Clear, Card, Paint, Glass, Tyre, Hub };
constexpr int kCardW = 192, kCardH = 128;

const std::vector<CardPart>& CardShape() {
    // A function-local static is built on the first call, and C++ makes that safe across threads.
    // Later calls get a reference to the same vector.
    static const std::vector<CardPart> shape = [] {
        std::vector<CardPart> parts(static_cast<std::size_t>(kCardW * kCardH), CardPart::Clear);
        auto inBox = [](float x, float y, float x0, float y0, float x1, float y1, float r) {
            // Clamping gives the nearest point of the box shrunk by r, and the pixel is inside if
            // it lies within r of that point. For the card's corner pixel (0.5, 0.5) the nearest
            // point is (16, 16), 15.5 away on both axes: 480.5 exceeds 256, so it stays clear.
            const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        };
        for (int y = 0; y < kCardH; ++y)
            for (int x = 0; x < kCardW; ++x) {
                const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
                if (!inBox(fx, fy, 0, 0, kCardW, kCardH, 16)) continue;
                // Later tests overwrite earlier ones, so their order is the drawing order. At
                // (80.5, 60.5) cabin, window and body all match, and the body wins, hiding the
                // bottom of the window.
                CardPart part = CardPart::Card;
                if (inBox(fx, fy, 56, 30, 136, 66, 12)) part = CardPart::Paint;  // cabin
                if (inBox(fx, fy, 66, 38, 94, 62, 5) || inBox(fx, fy, 100, 38, 128, 62, 5)) part = CardPart::Glass;  // windows
                if (inBox(fx, fy, 22, 58, 170, 92, 12)) part = CardPart::Paint;  // body
                // The wheels are centred on the body's lower edge, y = 92, and come last so that
                // they cover it.
                for (float wx : {56.0f, 138.0f})
                    if ((fx - wx) * (fx - wx) + (fy - 92) * (fy - 92) < 17 * 17)
                        part = (fx - wx) * (fx - wx) + (fy - 92) * (fy - 92) < 7 * 7 ? CardPart::Hub : CardPart::Tyre;
                parts[static_cast<std::size_t>(y * kCardW + x)] = part;
            }
        return parts;
    }();
    return shape;
}

}  // namespace

std::shared_ptr<const Bitmap> CarCardPicture(Vector4 paint) {
    auto b = std::make_shared<Bitmap>(kCardW, kCardH, 4);
    // Indexed by the CardPart value, so the entries must stay in the order of the enum. The first
    // one stands for Clear and is not copied.
    const Vector4 colours[] = {Vector4(0.0f),
                               {0.93f, 0.94f, 0.96f, 1.0f},  // card
                               paint,
                               {0.45f, 0.75f, 0.80f, 1.0f},  // glass
                               {0.08f, 0.08f, 0.09f, 1.0f},  // tyre
                               {0.7f, 0.7f, 0.72f, 1.0f}};   // hub
    // Converting the six colours once leaves only a four-byte copy per pixel.
    std::uint8_t bytes[std::size(colours)][4];
    for (std::size_t i = 0; i < std::size(colours); ++i)
        for (int k = 0; k < 4; ++k) bytes[i][k] = Byte(colours[i][k]);
    const std::vector<CardPart>& shape = CardShape();
    // Writes straight into the pixel store, bypassing Put. This needs four bytes per pixel, rows
    // without padding, and a bitmap of the same size as the shape.
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] != CardPart::Clear) std::copy_n(bytes[static_cast<std::size_t>(shape[i])], 4, b->pixels.data() + 4 * i);
    return b;
}

std::shared_ptr<const Bitmap> AvatarPicture(int index) {
    static constexpr Vector4 kSkins[] = {{0.96f, 0.80f, 0.66f, 1},
                                         {0.78f, 0.57f, 0.42f, 1},
                                         {0.55f, 0.38f, 0.26f, 1},
                                         {0.90f, 0.72f, 0.56f, 1},
                                         {0.40f, 0.27f, 0.19f, 1}};
    static constexpr Vector4 kHair[] = {{0.25f, 0.16f, 0.08f, 1},
                                        {0.08f, 0.07f, 0.07f, 1},
                                        {0.55f, 0.35f, 0.12f, 1},
                                        {0.75f, 0.70f, 0.62f, 1},
                                        {0.12f, 0.10f, 0.10f, 1}};
    // An index out of range picks the nearest avatar: -1 gives 0 and 7 gives 4. The skin, hair and
    // background tables each need at least kAvatars entries, so raising that constant means
    // extending all three.
    const auto k = static_cast<std::size_t>(std::clamp(index, 0, kAvatars - 1));
    constexpr int kSize = 128;
    auto b = std::make_shared<Bitmap>(kSize, kSize, 4);
    const Vector4 shirt{0.12f, 0.13f, 0.16f, 1};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x) - 63.5f, fy = static_cast<float>(y) - 63.5f;
            if (fx * fx + fy * fy > 63.0f * 63.0f) continue;
            // Starts from the background; each shape below replaces the colour if it covers the
            // pixel, so the eyes come last.
            Vector4 c = kAvatarBackgrounds[k];
            const float hy = fy + 10.0f;  // head centre 10 px above the middle
            // An ellipse centred 56 pixels below the middle, so the disc cuts off its lower part
            // and only the top shows.
            if (fx * fx / (34.0f * 34.0f) + (fy - 56.0f) * (fy - 56.0f) / (30.0f * 30.0f) < 1.0f)
                c = shirt;  // shoulders
            if (fx * fx + hy * hy < 26.0f * 26.0f) c = kSkins[k];
            // The hair's radius is 2 more than the head's, so it stands out slightly, and it stops
            // at hy = -8, above the eyes, which start at -5.
            if (fx * fx + hy * hy < 28.0f * 28.0f && hy < -8.0f) c = kHair[k];  // hair over the top of the head
            if ((std::abs(fx - 9.0f) < 3.0f || std::abs(fx + 9.0f) < 3.0f) && std::abs(hy + 2.0f) < 3.0f)
                c = kDark;  // eyes
            Put(*b, x, y, c);
        }
    return b;
}

namespace {

// Is (x, y) inside the rounded box [x0, x1] x [y0, y1] with corner radius r?
bool InBox(float x, float y, float x0, float y0, float x1, float y1, float r = 0.0f) {
    const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    // The small slack absorbs rounding in the corner test, and the plain bounds checks keep it
    // from widening the box. With r = 0 the clamped point is the point itself, so the bounds alone
    // decide.
    return x >= x0 && x <= x1 && y >= y0 && y <= y1 && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + 0.01f;
}

bool InDisc(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

// The colour of the icon at (x, y) of a 128-pixel square (y down), or none.
std::optional<Vector4> IconAt(AchievementIcon icon, float x, float y) {
    const Vector4 white = kWhite, ink = kDark;
    // Each case returns at the first shape that matches, so shapes tested earlier lie in front. No
    // match gives nullopt, and the caller fills in the disc colour.
    switch (icon) {
        case AchievementIcon::Flag:
            if (InBox(x, y, 34, 26, 40, 104)) return white;  // the pole
            if (InBox(x, y, 40, 28, 96, 68)) {
                // Column plus row number, odd for dark, gives the chequers: 4 columns of 14 and 3
                // rows of about 13.4. At (60.5, 30.5) column 1 plus row 0 is odd, so dark.
                const bool dark = (static_cast<int>((x - 40) / 14) + static_cast<int>((y - 28) / 13.4f)) % 2 == 1;
                return dark ? ink : white;
            }
            return std::nullopt;
        case AchievementIcon::Cup:
            // Below the rim the half-width shrinks from 24 at y = 40 to 11 at y = 66.
            if (InBox(x, y, 40, 26, 88, 40) || (y >= 40 && y <= 66 && std::abs(x - 64) <= 24 - (y - 40) * 0.5f))
                return kGold;  // the bowl
            if ((InDisc(x, y, 36, 44, 12) && !InDisc(x, y, 36, 44, 6)) || (InDisc(x, y, 92, 44, 12) && !InDisc(x, y, 92, 44, 6)))
                return kGold;  // the handles
            if (InBox(x, y, 58, 66, 70, 86) || InBox(x, y, 44, 86, 84, 98, 3)) return kGold;
            return std::nullopt;
        case AchievementIcon::Briefcase:
            if (InBox(x, y, 50, 30, 78, 44, 5) && !InBox(x, y, 56, 36, 72, 44)) return white;  // the handle
            if (InBox(x, y, 26, 44, 102, 98, 8)) return InBox(x, y, 26, 64, 102, 68) ? ink : Vector4(kYellow);
            return std::nullopt;
        case AchievementIcon::Ramp:
            // The sloping top rises from y = 96 at x = 20 to y = 60.8 at x = 84.
            if (y <= 96 && y >= 96 - (x - 20) * 0.55f && x >= 20 && x <= 84) return kYellow;  // the ramp
            if (InBox(x, y, 16, 96, 112, 102)) return white;
            if (InDisc(x, y, 98, 44, 9) || InDisc(x, y, 80, 36, 5)) return white;  // a car's wheels in the air
            return std::nullopt;
        case AchievementIcon::TaxiSign:
            if (InBox(x, y, 30, 46, 98, 82, 10)) {
                const bool letter = InBox(x, y, 40, 56, 88, 60) || InBox(x, y, 62, 56, 66, 74);  // a "T"
                return letter ? ink : Vector4(kYellow);
            }
            if (InBox(x, y, 58, 82, 70, 96)) return white;
            return std::nullopt;
        case AchievementIcon::Shield: {
            // Straight sides down to y = 64, then narrowing to a point just above y = 102.
            const float half = y < 64 ? 34.0f : 34.0f - (y - 64) * 0.9f;
            if (y >= 24 && y <= 102 && std::abs(x - 64) <= half) {
                // Two diagonal strokes, a short one going down and a long one going up, that meet
                // at (60, 78).
                const bool tick = (std::abs((y - 70) - (x - 52)) < 5 && x >= 44 && x <= 60) ||
                                  (std::abs((y - 78) + (x - 60)) < 5 && x >= 58 && x <= 84);
                return tick ? white : Vector4(kTeal);
            }
            return std::nullopt;
        }
        case AchievementIcon::TestSheet:
            if (InBox(x, y, 36, 22, 92, 106, 6)) {
                for (float line : {40.0f, 56.0f, 72.0f})
                    if (InBox(x, y, 46, line, 82, line + 5)) return ink;
                if ((std::abs((y - 90) - (x - 52)) < 4 && x >= 46 && x <= 60) ||
                    (std::abs((y - 96) + (x - 60)) < 4 && x >= 58 && x <= 80))
                    return kGreen;
                return white;
            }
            return std::nullopt;
        case AchievementIcon::Road: {
            // The half-width grows from 10 at y = 20 to about 38 at y = 108.
            const float half = 10.0f + (y - 20) * 0.32f;  // a road running away to the horizon
            if (y >= 20 && y <= 108 && std::abs(x - 64) <= half) {
                // Dashes fill the even bands of 12 pixels, such as y = 24 to 36 and 48 to 60, and
                // widen towards the viewer along with the road.
                const bool dash = std::abs(x - 64) <= 1.5f + (y - 20) * 0.04f && static_cast<int>(y / 12) % 2 == 0;
                return dash ? Vector4(kYellow) : Vector4(kGrey);
            }
            return std::nullopt;
        }
        case AchievementIcon::Key:
            if (InDisc(x, y, 44, 64, 20) && !InDisc(x, y, 44, 64, 9)) return kGold;  // the bow
            if (InBox(x, y, 62, 60, 106, 68) || InBox(x, y, 92, 68, 100, 80) || InBox(x, y, 78, 68, 85, 76)) return kGold;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<const Bitmap> AchievementPicture(AchievementIcon icon) {
    constexpr int kSize = 128;
    auto b = std::make_shared<Bitmap>(kSize, kSize, 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            // Cutting to the disc first means no icon can draw outside it.
            if (!InDisc(fx, fy, 64, 64, 63)) continue;
            Put(*b, x, y, IconAt(icon, fx, fy).value_or(kButton));
        }
    return b;
}

std::shared_ptr<const Bitmap> ArrowPicture(bool right) {
    constexpr int kSize = 64;
    auto b = std::make_shared<Bitmap>(kSize, kSize, 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // A triangle pointing left with its tip at x = 12, mirrored for right; soft edges.
            const float fx = right ? static_cast<float>(kSize - 1 - x) : static_cast<float>(x);
            const float fy = std::abs(static_cast<float>(y) - 31.5f);
            // (0.6, 0.8) has length 1, so the first term is the distance in pixels from the
            // sloping edge, and the second that from the flat back at x = 52. The smaller one
            // serves as alpha: on the row where fy = 15.5, fx = 32 gives 0.1 and fx = 33 gives
            // 0.7.
            const float inside = std::min({(fx - 12.0f) * 0.6f - fy * 0.8f + 0.5f, 52.0f - fx});
            if (inside > 0.0f) Put(*b, x, y, {1, 1, 1, std::min(1.0f, inside)});
        }
    return b;
}

std::shared_ptr<const Bitmap> PhonePicture() {
    constexpr int kSize = 96;
    auto b = std::make_shared<Bitmap>(kSize, kSize, 4);
    // A handset lying on its back and tipped 40 degrees: the grip is an arc, the ear and
    // mouth pieces two round pads at its ends. Drawn as a distance field, in units of half
    // the picture.
    const float tilt = glm::radians(-40.0f);
    const Vector2 centre{0.0f, 0.55f};  // of the grip's arc
    constexpr float kRadius = 0.78f, kGrip = 0.15f, kPad = 0.27f;
    constexpr float kSpan = glm::radians(58.0f);  // each side of straight down
    const Vector2 ends[2] = {centre + kRadius * Vector2(std::sin(-kSpan), -std::cos(kSpan)),
                             centre + kRadius * Vector2(std::sin(kSpan), -std::cos(kSpan))};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Maps pixel centres to -1..1 with y up, unlike the bitmap's rows.
            const Vector2 q{(static_cast<float>(x) + 0.5f) / (kSize * 0.5f) - 1.0f,
                            1.0f - (static_cast<float>(y) + 0.5f) / (kSize * 0.5f)};
            // Turns the sample point rather than the shape: rotating the point by -40 degrees
            // makes the handset appear turned by +40, anticlockwise.
            const Vector2 p{q.x * std::cos(tilt) - q.y * std::sin(tilt), q.x * std::sin(tilt) + q.y * std::cos(tilt)};
            const Vector2 r = p - centre;
            const float angle = std::atan2(r.x, -r.y);  // 0 straight down
            // Starts far outside, so beyond the ends of the arc only the pads count.
            float d = 1e3f;
            if (std::abs(angle) <= kSpan) d = std::abs(glm::length(r) - kRadius) - kGrip;
            // Taking the minimum joins the shapes into one outline. Each pad is pushed outwards by
            // 8% of the arc's radius.
            for (const Vector2& end : ends) d = std::min(d, glm::length(p - (end + (end - centre) * 0.08f)) - kPad);
            // Multiplying by half the size turns d into pixels: alpha is 1 half a pixel inside the
            // edge, 0.5 on it and 0 half a pixel outside.
            const float alpha = std::clamp(0.5f - d * kSize * 0.5f, 0.0f, 1.0f);
            if (alpha > 0.0f) Put(*b, x, y, {1, 1, 1, alpha});
        }
    return b;
}

std::shared_ptr<const Bitmap> FlatPicture(Vector4 colour) {
    auto b = std::make_shared<Bitmap>(4, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) Put(*b, x, y, colour);
    return b;
}

}  // namespace cabbie::ui
