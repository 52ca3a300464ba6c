/*
 * Works in two passes over one list: the scene's grids, nodes and paths append their shapes to it,
 * then the shapes are replayed to the renderer as boxes and lines.
 */
#include "game/city/NavigationOverlay.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/DebugDraw.h"
#include "game/city/Grid.h"
#include "game/city/Nodeee.h"
#include "game/city/PathO.h"
#include "game/startup/GameActions.h"

namespace cabbie {

void NavigationOverlay::Update() {
#ifdef NDEBUG
    return;
#else
    if (Input::GetButtonDown(actions::kNavigationOverlay)) shown = !shown;
    // Emptied before the test of `shown`, so drawn() reports nothing while the overlay is hidden
    // instead of the last shapes.
    list_.Clear();
    if (!shown) return;
    for (Grid* grid : FindObjectsOfType<Grid>()) grid->DrawGizmos(list_);
    for (Nodeee* node : FindObjectsOfType<Nodeee>()) node->DrawGizmos(list_);
    for (PathO* path : FindObjectsOfType<PathO>()) path->DrawGizmos(list_);
    for (const DebugCell& cell : list_.cells)
        DebugDraw::Box(cell.centre, {cell.size, 0.02f, cell.size}, cell.color);
    for (const OverlayLine& line : list_.lines) DebugDraw::Line(line.from, line.to, line.color);
    // Spheres appear as cubes as wide as the sphere: radius 0.5 gives sides of 1.
    for (const DebugSphere& sphere : list_.spheres)
        DebugDraw::Box(sphere.centre, Vector3(sphere.radius * 2.0f), sphere.color);
#endif
}

}  // namespace cabbie
