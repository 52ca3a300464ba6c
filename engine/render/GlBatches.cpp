/*
 * Turns a list of draw items into instanced draw calls. Upload writes one model matrix per item
 * into a shared stream buffer; Draw then points the instance attributes at a run of those
 * matrices. Upload therefore has to come first, and the instance indices given to Draw count in
 * the order of the uploaded items.
 */
#include "engine/render/GlBatches.h"

#include <cstdint>

#include "engine/render/GlPrograms.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {

GlBatcher::GlBatcher() : instanceBuffer_(GlName::Make(GlKind::Buffer)) {}

void GlBatcher::Upload(const std::vector<DrawItem>& items) {
    instanceData_.clear();
    for (const DrawItem& i : items) instanceData_.push_back(RenderWorld::FrameModel(*i.renderer));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    // Orphan the old contents so the driver need not wait for draws still reading them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(Matrix4)),
                 instanceData_.data(), GL_STREAM_DRAW);
}

void GlBatcher::Draw(GlMesh& mesh, int subMesh, std::size_t firstInstance, std::size_t count,
                     RenderStats& stats) {
    glBindVertexArray(mesh.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    const auto source = mesh.source.lock();
    SubMesh range{0, static_cast<std::uint32_t>(source->indices.size())};
    if (subMesh >= 0) range = source->subMeshes[static_cast<std::size_t>(subMesh)];
    // The model matrix fills four vec4 attributes, one column each. The batch is picked by byte
    // offset: with firstInstance 10, column 2 starts at 10 * 64 + 2 * 16 = 672.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kAttribModel + c, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              reinterpret_cast<const void*>(firstInstance * sizeof(Matrix4) +
                                                            c * sizeof(Vector4)));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.firstIndex) * 4u),
                            static_cast<GLsizei>(count));
    ++stats.drawCalls;
    // Meshes are compared by address, and the last one is remembered across Upload calls.
    if (&mesh != lastMesh_) ++stats.stateChanges;
    lastMesh_ = &mesh;
    if (count > 1) ++stats.instancedDraws;
    stats.triangles += static_cast<std::int64_t>(range.indexCount / 3 * count);
}

}  // namespace cabbie
