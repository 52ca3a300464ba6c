// The plate's picture carries its text in the design's ink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/PlateTexture.h"
#include "engine/render/Material.h"
#include "game/garage/PlateText.h"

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
    const Bitmap blank = MakePlateWithText(text, 0, "", ink);
    const Bitmap plate = MakePlateWithText(text, 0, "CAB 42", ink);
    const Bitmap longer = MakePlateWithText(text, 0, "CAB 4242", ink);
    EXPECT_EQ(InkPixels(blank, kInk), 0);
    EXPECT_GT(InkPixels(plate, kInk), 200);
    EXPECT_NE(plate.pixels, longer.pixels);
    // Another design's ink is drawn in its own colour.
    const Bitmap red = MakePlateWithText(text, 0, "CAB 42", Vector3(ColorFromHex(0x520000)));
    EXPECT_GT(InkPixels(red, 0x520000), 200);
    EXPECT_EQ(InkPixels(red, kInk), 0);
    EXPECT_EQ(InkPixels(blank, 0x520000), 0);
}

// Every design carries its own first-visit text colour legibly: the ink is not a colour the
// blank design already has, and the text drawn in it shows.
TEST(PlateTexture, EachDesignShowsTextInItsOwnInk) {
    text::TextSystem text;
    ASSERT_TRUE(text.available());
    std::vector<std::vector<std::uint8_t>> faces;
    for (int d = 0; d < kPlateDesignCount; ++d) {
        SCOPED_TRACE(d);
        const unsigned ink = static_cast<unsigned>(std::stoul(std::string(garage::DefaultPlateInk(d)), nullptr, 16));
        const Bitmap blank = MakePlateDesign(d);
        EXPECT_LT(InkPixels(blank, ink), 20);
        EXPECT_GT(InkPixels(MakePlateWithText(text, d, "CAB 42", Vector3(ColorFromHex(ink))), ink), 200);
        faces.push_back(blank.pixels);
    }
    // Twelve designs, no two alike; out-of-range designs draw the nearest one.
    for (std::size_t a = 0; a < faces.size(); ++a)
        for (std::size_t b = a + 1; b < faces.size(); ++b) EXPECT_NE(faces[a], faces[b]) << a << " " << b;
    EXPECT_EQ(MakePlateDesign(40).pixels, faces.back());
}

}  // namespace
}  // namespace cabbie::art
