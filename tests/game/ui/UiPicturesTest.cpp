// The car cards: each car's card is the same picture in that car's paint.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/ui/UiPictures.h"

namespace cabbie::ui {
namespace {

// The bitmap is read as packed RGBA rows, four bytes to a pixel, so on a card 192 wide the pixel
// (100, 80) starts at byte 4 * (80 * 192 + 100) = 61840. Nothing checks the range, so x and y must
// lie inside the bitmap.
std::array<std::uint8_t, 4> PixelAt(const Bitmap& b, int x, int y) {
    const std::uint8_t* p = b.pixels.data() + 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x));
    return {p[0], p[1], p[2], p[3]};
}

TEST(CarCardPicture, TheBodyAndCabinTakeThePaintAndNothingElseDoes) {
    // The two cards differ in paint alone, so a spot that takes the paint changes between them and
    // any other spot must come out equal.
    const auto red = CarCardPicture({1.0f, 0.0f, 0.0f, 1.0f});
    const auto blue = CarCardPicture({0.0f, 0.0f, 1.0f, 1.0f});
    ASSERT_EQ(red->width, 192);
    ASSERT_EQ(red->height, 128);
    ASSERT_EQ(red->channels, 4);
    using Px = std::array<std::uint8_t, 4>;
    const struct {
        const char* where;
        int x, y;
        bool painted;
    } spots[] = {{"body", 100, 80, true}, {"cabin", 60, 34, true}, {"window", 80, 50, false},
                 {"hub", 56, 92, false},  {"tyre", 56, 104, false}, {"card", 10, 64, false}};
    for (const auto& s : spots) {
        if (s.painted) {
            EXPECT_EQ(PixelAt(*red, s.x, s.y), (Px{255, 0, 0, 255})) << s.where;
            EXPECT_EQ(PixelAt(*blue, s.x, s.y), (Px{0, 0, 255, 255})) << s.where;
        } else {
            EXPECT_EQ(PixelAt(*red, s.x, s.y), PixelAt(*blue, s.x, s.y)) << s.where;
            EXPECT_EQ(PixelAt(*red, s.x, s.y)[3], 255) << s.where << " is solid";
        }
    }
    EXPECT_EQ(PixelAt(*red, 0, 0), (Px{0, 0, 0, 0})) << "rounded corners are clear";
    EXPECT_NE(PixelAt(*red, 80, 50), PixelAt(*red, 100, 80)) << "the windows are glass, not paint";
    EXPECT_NE(PixelAt(*red, 56, 92), PixelAt(*red, 56, 104)) << "a hub inside each tyre";

    // Every other pixel: painted on one card exactly where it is painted on the other.
    int painted = 0;
    for (int y = 0; y < red->height; ++y)
        for (int x = 0; x < red->width; ++x) {
            const Px r = PixelAt(*red, x, y), b = PixelAt(*blue, x, y);
            // Paint counts only as the exact opaque colour. A pixel that mixed paint with
            // something else would fail here or differ between the cards below, so the test also
            // demands hard edges around the paint.
            const bool redPaint = r == Px{255, 0, 0, 255}, bluePaint = b == Px{0, 0, 255, 255};
            EXPECT_EQ(redPaint, bluePaint) << x << "," << y;
            if (!redPaint) {
                EXPECT_EQ(r, b) << x << "," << y;
            }
            painted += redPaint;
        }
    // The floor is 3072 of 24576 pixels. Without it the loop would also pass on a card where no
    // pixel is painted.
    EXPECT_GT(painted, 192 * 128 / 8) << "the car fills a good part of its card";
}

}  // namespace
}  // namespace cabbie::ui
