/*
 * Projects world positions through the minimap camera's pose into screen pixels and adds them as
 * triangles over the map. Paint adds the route first, then the rival, then the player's taxi, so
 * the player's arrow comes last. MapPoint is the step they share; it does not clip, so the route
 * sets a clip rectangle and the arrows test the map's bounds. Without a camera nothing is drawn.
 */
#include "game/level/MiniMapOverlay.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/level/AiCarsManager.h"
#include "game/level/MiniMapFollow.h"
#include "packages/minimap/MiniMapRoute.h"

namespace cabbie {
namespace {

// Appends a segment as four corners and two triangles, half the width to either side. From (0,0)
// to (10,0) at width 4, n is (0,2) and the corners are (0,2), (10,2), (10,-2) and (0,-2).
void Quad(std::vector<UiVertex>& v, std::vector<std::uint32_t>& idx, Vector2 a, Vector2 b, float width,
          Vector4 colour) {
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Points that all but coincide give no direction, and the division below would break down.
    if (length <= 0.01f) return;
    const Vector2 n = Vector2(-d.y, d.x) / length * (width * 0.5f);
    // Taken before the corners are pushed, so the six indices point at this quad and not at
    // earlier ones in the same list.
    const auto base = static_cast<std::uint32_t>(v.size());
    for (Vector2 p : {a + n, b + n, b - n, a - n}) v.push_back({p, {0, 0}, colour});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + i);
}

// A square cap over each joint so the bends of the line have no gaps.
void Joint(std::vector<UiVertex>& v, std::vector<std::uint32_t>& idx, Vector2 at, float width, Vector4 colour) {
    Quad(v, idx, at - Vector2(width * 0.5f, 0.0f), at + Vector2(width * 0.5f, 0.0f), width, colour);
}

}  // namespace

std::optional<Vector2> MiniMapOverlay::MapPoint(Vector3 world, const UiRect& px) const {
    const Camera* cam = mapCamera.get();
    if (!cam || cam->orthographicSize <= 0.0f) return std::nullopt;
    const Transform& t = cam->transform();
    const Vector3 d = world - t.position();
    const float halfHeight = cam->orthographicSize;
    // The orthographic size is half the view's height in world units, and the width follows from
    // the rectangle's shape: size 100 on a 300 by 200 pixel map gives a halfWidth of 150.
    const float halfWidth = halfHeight * (px.height() > 0.0f ? px.width() / px.height() : 1.0f);
    const float x = glm::dot(d, t.right()) / halfWidth;   // -1 .. 1 across
    const float y = glm::dot(d, t.up()) / halfHeight;     // -1 .. 1 upwards
    const Vector2 centre = px.min + px.size() * 0.5f;
    // On that map a point 75 units right and 50 up has x and y of 0.5 and lands 75 pixels right of
    // the centre and 50 above it; y is negated because pixels count downwards.
    return centre + Vector2(x * px.width() * 0.5f, -y * px.height() * 0.5f);
}

void MiniMapOverlay::Paint(UiPaintContext& context, const UiRect& px) {
    drawnRoutePoints_ = 0;
    const minimap::MiniMapRoute* route = minimap::MiniMapRoute::instance();
    if (route && route->routeLineVisible()) PaintRoute(context, px, route->routeLine());
    if (const GameObject* rival = Rival()) PaintArrow(context, px, *rival, rivalColour);
    const MiniMapFollow* f = follow.get();
    if (const GameObject* taxi = f ? f->Taxi() : nullptr) PaintArrow(context, px, *taxi, arrowColour);
}

// The rival of a Job level is made with the level; searched for now and then, not every paint.
const GameObject* MiniMapOverlay::Rival() {
    // The counter starts at 0, so the first paint searches; after a miss the next search comes 30
    // paints later. Once a rival is held, the counter rests.
    if (!rival_ && --rivalLookupIn_ <= 0) {
        rivalLookupIn_ = 30;
        if (AiCarsManager* found = FindObjectOfType<AiCarsManager>()) rival_ = *found;
    }
    const AiCarsManager* rival = rival_.get();
    return rival && rival->gameObject().activeInHierarchy() ? &rival->gameObject() : nullptr;
}

void MiniMapOverlay::PaintRoute(UiPaintContext& context, const UiRect& px, std::span<const Vector3> line) {
    if (line.size() < 2) return;
    Vector4 colour = routeColour * tint;
    colour.a *= context.alpha;
    const float width = routeWidth * context.pixelsPerUnit * context.scale.x;
    std::vector<UiVertex> v;
    std::vector<std::uint32_t> idx;
    std::optional<Vector2> last;
    for (const Vector3& p : line) {
        const auto at = MapPoint(p, px);
        // MapPoint fails only for want of a usable camera, so this leaves before anything is added
        // and drawnRoutePoints_ stays 0.
        if (!at) return;
        if (last) Quad(v, idx, *last, *at, width, colour);
        Joint(v, idx, *at, width, colour);
        last = at;
    }
    drawnRoutePoints_ = line.size();
    // The map is round-cornered: the line must not spill out of its frame.
    const Vector4 oldClip = context.mesh.clip();
    context.mesh.SetClip({px.min.x, px.min.y, px.width(), px.height()});
    context.mesh.AddTriangles(nullptr, v, idx);
    // The old clip is put back so that later painting on this mesh is not cut to the map.
    context.mesh.SetClip(oldClip);
}

void MiniMapOverlay::PaintArrow(UiPaintContext& context, const UiRect& px, const GameObject& car, Vector4 colour) {
    // A value here also proves that mapCamera is set, which the dereference further down relies
    // on.
    const auto at = MapPoint(car.transform().position(), px);
    // A car off the map's picture (the rival far across the city) is not drawn over the street.
    if (!at || !px.Contains(*at)) return;
    // Heading on the map: the car's forward in the camera's right/up frame.
    const Transform& cam = mapCamera->transform();
    const Vector3 fwd = car.transform().forward();
    // Seen from above, the climb of a car on a slope drops out and shortens this vector, hence the
    // rescaling to length 1 below.
    Vector2 dir{glm::dot(fwd, cam.right()), -glm::dot(fwd, cam.up())};
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // A car pointing straight along the camera's view has no heading on the map.
    if (len < 1e-4f) return;
    dir /= len;
    const Vector2 side{-dir.y, dir.x};
    const float size = arrowSize * context.pixelsPerUnit * context.scale.x;
    Vector4 fill = colour * tint, edge{0.05f, 0.05f, 0.06f, 1.0f};
    fill.a *= context.alpha;
    edge.a *= context.alpha;
    auto arrow = [&](float s, Vector4 c) {
        const Vector2 tip = *at + dir * (s * 0.55f), tail = *at - dir * (s * 0.45f);
        // The notch lies ahead of the tail, which makes the shape a dart. Both triangles share the
        // edge from tip to notch, so the hollow at the back stays open.
        const Vector2 notch = *at - dir * (s * 0.2f);
        const std::vector<UiVertex> v{{tip, {0, 0}, c},
                                      {tail + side * (s * 0.42f), {0, 0}, c},
                                      {notch, {0, 0}, c},
                                      {tail - side * (s * 0.42f), {0, 0}, c}};
        const std::vector<std::uint32_t> idx{0, 1, 2, 0, 2, 3};
        context.mesh.AddTriangles(nullptr, v, idx);
    };
    arrow(size * 1.3f, edge);  // a dark outline reads on any street colour
    arrow(size, fill);
}

}  // namespace cabbie
