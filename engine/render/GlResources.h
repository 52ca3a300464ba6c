#pragma once
// GPU copies of meshes, bitmaps and render textures, made on first use and kept while their
// source lives; a source whose version changed is uploaded again. Entries of sources that
// are gone are dropped by Prune().
#include <memory>
#include <unordered_map>

#include "engine/core/Bitmap.h"
#include "engine/render/GlObjects.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace cabbie {

struct GlMesh {
    std::weak_ptr<const Mesh> source;
    std::uint64_t version = 0;
    GlName vertexArray, vertices, indices;
    GLuint boundInstanceBuffer = 0;
};

struct GlTexture {
    std::weak_ptr<const Bitmap> source;
    std::uint64_t version = 0;
    GlName texture;
    bool opaque = false;  // every pixel's alpha is 255: drawn over, nothing shows through
};

struct GlRenderTarget {
    std::weak_ptr<RenderTexture> source;
    GlName framebuffer, color, depth;
};

class GlResources {
public:
    // The mesh's arrays, with the instance matrix slots reading `instanceBuffer`.
    GlMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh);
    // A bitmap's texture (sRGB colour, or a one-channel mask), or the picture of the render
    // texture whose UI image it is. `flipV` tells the caller rows run bottom-up.
    GLuint TextureFor(const std::shared_ptr<const Bitmap>& bitmap, bool* flipV = nullptr,
                      bool* opaque = nullptr);
    GlRenderTarget& TargetFor(const std::shared_ptr<RenderTexture>& texture);
    void Prune();
    std::size_t meshCount() const { return meshes_.size(); }

private:
    std::unordered_map<const Mesh*, GlMesh> meshes_;
    std::unordered_map<const Bitmap*, GlTexture> textures_;
    std::unordered_map<const RenderTexture*, GlRenderTarget> targets_;
    std::unordered_map<const Bitmap*, const RenderTexture*> targetImages_;
};

}  // namespace cabbie
