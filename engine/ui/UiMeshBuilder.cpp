/*
 * Appends triangles to the shared draw list, where a run of calls with one texture and clip
 * extends the last command.
 */
#include "engine/ui/UiMeshBuilder.h"

namespace cabbie {

void UiMeshBuilder::UseTexture(const std::shared_ptr<const Bitmap>& texture) {
    // Compares with the last command alone, since joining an earlier one would change what is
    // drawn on top.
    if (!list_.commands.empty() && list_.commands.back().texture == texture &&
        list_.commands.back().clip == clip_)
        return;
    UiDrawCommand command;
    command.texture = texture;
    command.clip = clip_;
    command.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    list_.commands.push_back(command);
}

void UiMeshBuilder::AddTriangles(const std::shared_ptr<const Bitmap>& texture,
                                 std::span<const UiVertex> vertices,
                                 std::span<const std::uint32_t> indices) {
    // Leaves before UseTexture, so no command without indices is made.
    if (indices.empty()) return;
    UseTexture(texture);
    // Taken before the vertices are appended: with 8 already in the list, indices 0, 2, 3 become
    // 8, 10, 11.
    const auto base = static_cast<std::uint32_t>(list_.vertices.size());
    list_.vertices.insert(list_.vertices.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i : indices) list_.indices.push_back(base + i);
    list_.commands.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void UiMeshBuilder::AddQuad(const std::shared_ptr<const Bitmap>& texture, const UiRect& pixels,
                            const UiRect& uv, Vector4 color) {
    const UiVertex v[4] = {
        {pixels.min, uv.min, color},
        {{pixels.max.x, pixels.min.y}, {uv.max.x, uv.min.y}, color},
        {pixels.max, uv.max, color},
        {{pixels.min.x, pixels.max.y}, {uv.min.x, uv.max.y}, color},
    };
    static constexpr std::uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, v, kIndices);
}

}  // namespace cabbie
