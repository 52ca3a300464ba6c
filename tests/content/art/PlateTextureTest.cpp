// The plate's picture carries its text in the design's ink.
#include <gtest/gtest.h>

#include "content/art/PlateTexture.h"
#include "engine/render/Material.h"

namespace cabbie::art {
namespace {

int InkPixels(const Bitmap& b, unsigned hex) {
    int n = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const std::uint8_t* p = const_cast<Bitmap&>(b).At(x, y);
            const int dr = p[0] - static_cast<int>((hex >> 16) & 0xFF), dg = p[1] - static_cast<int>((hex >> 8) & 0xFF),
                      db = p[2] - static_cast<int>(hex & 0xFF);
            if (dr * dr + dg * dg + db * db < 40 * 40) ++n;
        }
    return n;
}

TEST(PlateTexture, DrawsTheTextInTheInkAndNothingForABlankPlate) {
    text::TextSystem text;
    ASSERT_TRUE(text.available());
    constexpr unsigned kInk = 0x0D255B;
    const Vector3 ink(ColorFromHex(kInk));
    const Bitmap blank = MakePlateWithText(text, "", ink);
    const Bitmap plate = MakePlateWithText(text, "CAB 42", ink);
    const Bitmap longer = MakePlateWithText(text, "CAB 4242", ink);
    EXPECT_EQ(InkPixels(blank, kInk), 0);
    EXPECT_GT(InkPixels(plate, kInk), 200);
    EXPECT_NE(plate.pixels, longer.pixels);
    // Another design's ink is drawn in its own colour.
    const Bitmap red = MakePlateWithText(text, "CAB 42", Vector3(ColorFromHex(0x520000)));
    EXPECT_GT(InkPixels(red, 0x520000), 200);
    EXPECT_EQ(InkPixels(red, kInk), 0);
    EXPECT_EQ(InkPixels(blank, 0x520000), 0);
}

}  // namespace
}  // namespace cabbie::art
