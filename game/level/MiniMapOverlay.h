#pragma once
// What the minimap draws over the camera's picture: the route to the stop as a thick magenta
// line, the taxi as a yellow arrow pointing where it heads and, in a Job level, the rival
// taxi as a violet one. World points are placed by
// the minimap camera's pose and view size, so the line lies on the roads it follows.
#include <optional>
#include <span>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/ui/Palette.h"

namespace cabbie {

class Camera;


class AiCarsManager;
class GameObject;
class MiniMapFollow;

class MiniMapOverlay : public Graphic {
public:
    Ref<Camera> mapCamera;
    Ref<MiniMapFollow> follow;
    Vector4 routeColour = ui::kMagenta;
    Vector4 arrowColour = ui::kYellow;
    Vector4 rivalColour = ui::kRivalTaxi;
    float routeWidth = 10.0f;  // canvas units
    float arrowSize = 34.0f;   // canvas units, tip to tail

    // Where a world point lies inside `pixels` (screen pixels, y down), unclipped; nothing
    // without a camera.
    std::optional<Vector2> MapPoint(Vector3 world, const UiRect& pixels) const;
    // The route line drawn last frame, for checks: the points it was given.
    std::size_t drawnRoutePoints() const { return drawnRoutePoints_; }

    void Paint(UiPaintContext& context, const UiRect& pixels) override;

private:
    void PaintRoute(UiPaintContext& context, const UiRect& px, std::span<const Vector3> line);
    void PaintArrow(UiPaintContext& context, const UiRect& px, const GameObject& car, Vector4 colour);
    const GameObject* Rival();
    std::size_t drawnRoutePoints_ = 0;
    Ref<AiCarsManager> rival_;
    int rivalLookupIn_ = 0;  // paints until the next search for a rival
};

}  // namespace cabbie
