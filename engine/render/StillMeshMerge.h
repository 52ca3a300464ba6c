#pragma once
// The still scene's one-off meshes merged at load: renderers that never move (isStatic) and
// whose mesh few others draw are baked, per square of the ground and per material, into one
// mesh each, so a street of unique buildings costs a few draws instead of one per building and
// material. Meshes many renderers share are left alone: instancing already draws them in one
// go. The merged meshes keep the square's culling (their boxes are the square's parts), its
// layer's draw distance and the shadow flags of what they hold; the originals' renderers are
// switched off (their objects, colliders and the rest stay).
#include <functional>
#include <span>

namespace cabbie {

class GameObject;
class MeshRenderer;

struct StillMergeOptions {
    float cellSize = 200.0f;  // m, side of a square of the ground
    // A mesh drawn by more still renderers than this is left to instancing.
    int mostUses = 2;
    // The caller's say: false keeps a renderer as it is (something may switch it off, swap its
    // material or take its object away later).
    std::function<bool(const MeshRenderer&)> mayMerge;
};

struct StillMergeResult {
    int merged = 0;  // renderers switched off, their triangles in a merged mesh
    int meshes = 0;  // merged meshes made
    long long triangles = 0;
};

// Merges the still renderers under `groups`. Each merged mesh is made a child of the deepest
// group that holds its renderers, so a group switched off takes its merged meshes with it.
StillMergeResult MergeStillMeshes(std::span<GameObject* const> groups, const StillMergeOptions& options);

}  // namespace cabbie
