/*
 * Measures the triangles an Image produces when it is partly filled or has rounded corners. Draw
 * sets the fill, runs a frame and returns the draw list; Area and Bounds then reduce the list to
 * numbers that do not depend on how the shape was cut into triangles. Tests compare these with
 * shares of the unfilled rectangle, which the constructor stores once. The screen is 1920 by 1080,
 * so one canvas unit is one pixel.
 */
#include <cmath>
#include <numbers>

#include "tests/engine/ui/UiFixture.h"

namespace cabbie::uitest {
namespace {

// Adds half the absolute cross product of two edges of each triangle. Winding does not matter,
// overlapping triangles count twice, and an empty list gives 0.
float Area(const UiDrawList& list) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const Vector2 a = list.vertices[list.indices[i]].position;
        const Vector2 b = list.vertices[list.indices[i + 1]].position;
        const Vector2 c = list.vertices[list.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

UiRect Bounds(const UiDrawList& list) {
    // Starts inside out so that the first vertex sets both corners. An empty list returns this
    // inverted rectangle.
    UiRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const UiVertex& v : list.vertices) {
        r.min = glm::min(r.min, v.position);
        r.max = glm::max(r.max, v.position);
    }
    return r;
}

class ImageFillTest : public UiFixture {
protected:
    ImageFillTest() {
        ui.SetScreenSize({1920, 1080});
        // Anchored at the bottom-left corner, so on screen it covers x 100 to 500 and y 780 to
        // 980, an area of 80000 square pixels.
        image = Widget("Timer", *canvas, {0, 0}, {0, 0}, {100, 100}, {400, 200}).GetComponent<Image>();
        image->type = Image::Type::Filled;
        world.Frame();
        // This is a copy, so a test that resizes the screen or the image has to take it again.
        full = ScreenRect(image->gameObject());
    }
    // The next frame repaints the list, so read the result before calling Draw again.
    const UiDrawList& Draw(Image::FillMethod method, int origin, float amount, bool clockwise = true) {
        image->fillMethod = method;
        image->fillOrigin = origin;
        image->fillClockwise = clockwise;
        image->setFillAmount(amount);
        world.Frame();
        return ui.drawList();
    }
    Image* image = nullptr;
    UiRect full;
};

TEST_F(ImageFillTest, HorizontalAndVerticalFillsCutTheQuadAndItsTexture) {
    struct Case {
        Image::FillMethod method;
        int origin;
        UiRect expected;  // fractions of the rectangle, y down
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::kLeft, {{0, 0}, {0.3f, 1}}},
        {Image::FillMethod::Horizontal, Image::kRight, {{0.7f, 0}, {1, 1}}},
        {Image::FillMethod::Vertical, Image::kBottom, {{0, 0.7f}, {1, 1}}},
        {Image::FillMethod::Vertical, Image::kTop, {{0, 0}, {1, 0.3f}}},
    };
    for (const Case& c : cases) {
        // Filling 0.3 from the bottom, for example, keeps y from 780 + 0.7 * 200 = 920 to 980 at
        // full width, which is 24000 square pixels.
        const UiDrawList& list = Draw(c.method, c.origin, 0.3f);
        const UiRect b = Bounds(list);
        EXPECT_NEAR(b.min.x, full.min.x + c.expected.min.x * full.width(), 0.01f);
        EXPECT_NEAR(b.max.x, full.min.x + c.expected.max.x * full.width(), 0.01f);
        EXPECT_NEAR(b.min.y, full.min.y + c.expected.min.y * full.height(), 0.01f);
        EXPECT_NEAR(b.max.y, full.min.y + c.expected.max.y * full.height(), 0.01f);
        // Texture coordinates are cut the same way, so the picture is not squashed.
        for (const UiVertex& v : list.vertices)
            EXPECT_NEAR(v.uv.x, (v.position.x - full.min.x) / full.width(), 1e-4f);
        EXPECT_NEAR(Area(list), 0.3f * full.width() * full.height(), 0.5f);
    }
}

TEST_F(ImageFillTest, RadialFillCoversTheSweptShareOfTheSquare) {
    const float total = full.width() * full.height();
    struct Case {
        float amount;
        float share;  // of the rectangle's area
    };
    // In the unit square a quarter sweep is one quadrant; an eighth from an edge's middle to
    // a corner is a triangle of an eighth.
    for (Case c : {Case{0.125f, 0.125f}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{0.75f, 0.75f},
                   Case{1.0f, 1.0f}}) {
        // Angles are taken in a unit square that is then stretched to 400 by 200. Stretching keeps
        // shares of the area, so an eighth is 10000 square pixels from any of the four edges,
        // either way round.
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false})
                EXPECT_NEAR(Area(Draw(Image::FillMethod::Radial360, origin, c.amount, clockwise)),
                            c.share * total, 1.0f)
                    << c.amount << " from " << origin << (clockwise ? " cw" : " ccw");
    }
    // An empty fill must give no vertices at all, not a shape of zero area.
    EXPECT_TRUE(Draw(Image::FillMethod::Radial360, 0, 0.0f).vertices.empty());
}

TEST_F(ImageFillTest, RadialFillSweepsTheRightWay) {
    // From the top, clockwise, a tenth: the hand ends right of the top middle, at 36 degrees.
    const UiDrawList& list = Draw(Image::FillMethod::Radial360, Image::kRadialTop, 0.1f, true);
    ASSERT_GE(list.vertices.size(), 3u);
    const Vector2 centre = full.center();
    // Relies on the vertex order: vertex 1 is where the sweep starts on the edge, and the last
    // vertex is where the hand stops.
    const Vector2 start = list.vertices[1].position;
    const Vector2 end = list.vertices.back().position;
    EXPECT_NEAR(start.x, centre.x, 0.01f);
    EXPECT_NEAR(start.y, full.min.y, 0.01f);
    // With half the width as the unit, tan 36 degrees = 0.7265 puts the end at x = 300 + 0.7265 *
    // 200 = 445.3. The angle seen in pixels is wider, because the rectangle is.
    const float expectedX = std::tan(36.0f * std::numbers::pi_v<float> / 180.0f);  // square units
    EXPECT_NEAR((end.x - centre.x) / (full.width() / 2), expectedX, 1e-3f);
    EXPECT_NEAR(end.y, full.min.y, 0.01f);
    // Anticlockwise from the right, a quarter: the top-right quadrant.
    const UiRect b = Bounds(Draw(Image::FillMethod::Radial360, Image::kRadialRight, 0.25f, false));
    EXPECT_NEAR(b.min.x, centre.x, 0.01f);
    EXPECT_NEAR(b.max.x, full.max.x, 0.01f);
    EXPECT_NEAR(b.min.y, full.min.y, 0.01f);
    EXPECT_NEAR(b.max.y, centre.y, 0.01f);
}

TEST_F(ImageFillTest, RoundedCornersCutAQuarterCircleFromEachCorner) {
    image->type = Image::Type::Simple;
    image->cornerRadius = 40.0f;  // canvas units; 1 px each at 1080 px tall
    world.Frame();
    const UiDrawList& list = ui.drawList();
    const float r = 40.0f;
    // Each corner loses r * r less a quarter circle. For r = 40 the four lose about 1373, leaving
    // 78627. The 1% margin, 786, leaves room for arcs made of straight pieces but would still fail
    // square corners.
    const float expected = full.width() * full.height() - (4.0f - std::numbers::pi_v<float>) * r * r;
    EXPECT_NEAR(Area(list), expected, 0.01f * expected);
    const UiRect b = Bounds(list);
    EXPECT_NEAR(b.min.x, full.min.x, 0.01f);
    EXPECT_NEAR(b.max.y, full.max.y, 0.01f);
    for (const UiVertex& v : list.vertices) {  // nothing in the cut-away corner
        // Measured from the centre of the top-left arc, at (140, 820).
        const Vector2 d = v.position - Vector2{full.min.x + r, full.min.y + r};
        if (v.position.x < full.min.x + r && v.position.y < full.min.y + r) {
            EXPECT_LE(glm::length(d), r + 0.01f);
        }
    }
    // A radius past half the short side makes round ends, not a broken shape.
    image->cornerRadius = 500.0f;
    world.Frame();
    // The radius is held to 100, half of the 200 height, so the corners lose about 8584 and 71416
    // remains.
    const float ends = full.width() * full.height() - (4.0f - std::numbers::pi_v<float>) * 100.0f * 100.0f;
    EXPECT_NEAR(Area(ui.drawList()), ends, 0.01f * ends);
}

TEST_F(ImageFillTest, FillAmountIsClamped) {
    image->setFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->setFillAmount(-0.2f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace cabbie::uitest
