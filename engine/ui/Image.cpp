#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cabbie {

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Where a ray from the centre of the square [-1, 1]^2 at `angle` (radians, y up) leaves it.
Vector2 SquareEdge(float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

float OriginAngle(int origin) {
    switch (origin) {
        case Image::kRadialRight: return 0.0f;
        case Image::kRadialTop: return 0.5f * std::numbers::pi_v<float>;
        case Image::kRadialLeft: return std::numbers::pi_v<float>;
        default: return 1.5f * std::numbers::pi_v<float>;  // bottom
    }
}
}  // namespace

void Image::setFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }

std::vector<Vector2> Image::RoundedOutline(const UiRect& px, float radius) {
    // A fan from the centre round four quarter circles (convex, so the fan covers it).
    constexpr int kSegments = 8;  // per corner
    const Vector2 centres[4] = {{px.max.x - radius, px.min.y + radius},
                                {px.min.x + radius, px.min.y + radius},
                                {px.min.x + radius, px.max.y - radius},
                                {px.max.x - radius, px.max.y - radius}};
    std::vector<Vector2> outline{px.center()};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kSegments; ++i) {
            // Screen y runs down: corner c spans angles from c * 90 degrees going up-left.
            const float a = (static_cast<float>(c) + static_cast<float>(i) / kSegments) * 0.5f *
                            std::numbers::pi_v<float>;
            outline.push_back(centres[c] + radius * Vector2{std::cos(a), -std::sin(a)});
        }
    outline.push_back(outline[1]);
    return outline;
}

std::vector<Vector2> Image::FilledOutline(const UiRect& px, float pixelsPerUnit) const {
    const auto corner = [&](float fx, float fy) {  // fractions, y up
        return Vector2{px.min.x + fx * px.width(), px.max.y - fy * px.height()};
    };
    const float radius =
        std::min(cornerRadius * pixelsPerUnit, 0.5f * std::min(px.width(), px.height()));
    if (type == Type::Simple && radius > 0.5f) return RoundedOutline(px, radius);
    if (type == Type::Simple || (fillMethod != FillMethod::Radial360 && fillAmount_ >= 1.0f))
        return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    if (fillAmount_ <= 0.0f) return {};

    if (fillMethod == FillMethod::Horizontal) {
        const float a = fillOrigin == kRight ? 1.0f - fillAmount_ : 0.0f;
        const float b = fillOrigin == kRight ? 1.0f : fillAmount_;
        return {corner(a, 0), corner(b, 0), corner(b, 1), corner(a, 1)};
    }
    if (fillMethod == FillMethod::Vertical) {
        const float a = fillOrigin == kTop ? 1.0f - fillAmount_ : 0.0f;
        const float b = fillOrigin == kTop ? 1.0f : fillAmount_;
        return {corner(0, a), corner(1, a), corner(1, b), corner(0, b)};
    }

    // Radial: a fan from the centre over the swept angle, through every corner it passes.
    // The sweep is measured in the unit square so a quarter fill is exactly one quadrant.
    const float start = OriginAngle(fillOrigin);
    const float sweep = fillAmount_ * kTau;
    const float sign = fillClockwise ? -1.0f : 1.0f;
    const auto toPixels = [&](Vector2 square) {
        return corner((square.x + 1.0f) * 0.5f, (square.y + 1.0f) * 0.5f);
    };
    std::vector<float> passed;
    for (float c : {0.25f, 0.75f, 1.25f, 1.75f}) {
        float along = std::fmod(sign * (c * std::numbers::pi_v<float> - start) + 2.0f * kTau, kTau);
        if (along <= 1e-6f) along = kTau;
        if (along < sweep) passed.push_back(along);
    }
    std::sort(passed.begin(), passed.end());
    std::vector<Vector2> outline{px.center(), toPixels(SquareEdge(start))};
    for (float along : passed) outline.push_back(toPixels(SquareEdge(start + sign * along)));
    outline.push_back(toPixels(SquareEdge(start + sign * sweep)));
    return outline;
}

void Image::Paint(UiPaintContext& context, const UiRect& px) {
    const std::vector<Vector2> outline = FilledOutline(px, context.pixelsPerUnit);
    if (outline.size() < 3 || px.width() <= 0.0f || px.height() <= 0.0f) return;
    const Vector4 c = FinalColor(context);
    const UiRect uv = sprite ? sprite->uv : UiRect{{0.0f, 0.0f}, {1.0f, 1.0f}};
    std::vector<UiVertex> vertices;
    vertices.reserve(outline.size());
    for (Vector2 p : outline) {
        const Vector2 f = (p - px.min) / px.size();
        vertices.push_back(UiVertex{p, uv.At(f), c});
    }
    // Every outline is convex and starts at a point that sees all others: fan from it.
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    context.mesh.AddTriangles(sprite ? sprite->texture : nullptr, vertices, indices);
}

}  // namespace cabbie
