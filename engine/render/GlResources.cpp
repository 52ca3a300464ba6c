/*
 * Turns engine meshes, bitmaps and render textures into GL objects and caches them in maps keyed
 * by the source's address. MeshFor and TextureFor create an entry on first use, then upload when
 * its stored version differs from the source's. TargetFor builds a framebuffer with colour and
 * depth and registers its UI image, so TextureFor can answer that image with the rendered picture.
 * The entries hold weak pointers, so the cache never keeps a source alive; Prune erases those
 * whose source has expired.
 */
#include "engine/render/GlResources.h"

#include <cstddef>

#include "engine/render/GlPrograms.h"

namespace cabbie {

namespace {

// The vertex array must be bound first: it records the attribute pointers, each tied to the array
// buffer bound at that moment, and the index buffer binding.
void UploadMesh(GlMesh& g, const Mesh& m) {
    glBindVertexArray(g.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(MeshVertex)),
                 m.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kAttribNormal);
    glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kAttribUv);
    glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // A matrix attribute takes four consecutive slots, one per column. The divisor of 1 steps them
    // per instance instead of per vertex. Their pointers are not set here, hence
    // boundInstanceBuffer going back to 0 below.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kAttribModel + i);
        glVertexAttribDivisor(kAttribModel + i, 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.version = m.version;
    g.boundInstanceBuffer = 0;
}

void UploadBitmap(GlTexture& t, const Bitmap& b) {
    glBindTexture(GL_TEXTURE_2D, t.texture.id());
    // Rows are tightly packed. With GL's default alignment of 4, a mask 5 pixels wide would be
    // read in steps of 8 bytes and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool mask = b.channels == 1;
    glTexImage2D(GL_TEXTURE_2D, 0, mask ? GL_R8 : GL_SRGB8_ALPHA8, b.width, b.height, 0,
                 mask ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, b.pixels.data());
    // Masks get no mipmaps, so a mipmap filter would leave their texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mask ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Masks are atlases (no bleeding between glyphs); colour pictures tile (road markings).
    const GLint wrap = mask ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (!mask) glGenerateMipmap(GL_TEXTURE_2D);
    t.version = b.version;
    t.opaque = !mask;
    // Alpha is every fourth byte: a 2x1 picture checks bytes 3 and 7. The scan ends at the first
    // value other than 255, and a mask never enters it.
    for (std::size_t i = 3; t.opaque && i < b.pixels.size(); i += 4) t.opaque = b.pixels[i] == 255;
}

}  // namespace

// The returned reference survives later inserts, as unordered_map does not move its elements, but
// not a Prune that erases the entry.
GlMesh& GlResources::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    auto [it, made] = meshes_.try_emplace(mesh.get());
    GlMesh& g = it->second;
    // An address can be used again once its mesh is gone. An expired source shows the entry
    // belongs to an earlier mesh, so it starts over at version 0.
    if (made || g.source.expired()) {
        g = GlMesh{};
        g.source = mesh;
        g.vertexArray = GlName::Make(GlKind::VertexArray);
        g.vertices = GlName::Make(GlKind::Buffer);
        g.indices = GlName::Make(GlKind::Buffer);
    }
    if (g.version != mesh->version) UploadMesh(g, *mesh);
    return g;
}

GLuint GlResources::TextureFor(const std::shared_ptr<const Bitmap>& bitmap, bool* flipV, bool* opaque) {
    // Both outputs are set before any return, so callers can read them even when the result is 0.
    if (flipV) *flipV = false;
    if (opaque) *opaque = false;
    if (!bitmap) return 0;
    // Looked up before the pixel check, so a render texture's UI image needs no pixels of its own.
    // Its opaque flag stays false, which keeps blending on for camera pictures.
    if (auto t = targetImages_.find(bitmap.get()); t != targetImages_.end()) {
        auto target = targets_.find(t->second);
        if (target != targets_.end() && !target->second.source.expired()) {
            if (flipV) *flipV = true;
            return target->second.color.id();
        }
    }
    if (bitmap->pixels.empty() || bitmap->width <= 0 || bitmap->height <= 0) return 0;
    auto [it, made] = textures_.try_emplace(bitmap.get());
    GlTexture& t = it->second;
    if (made || t.source.expired()) {
        t = GlTexture{};
        t.source = bitmap;
        t.texture = GlName::Make(GlKind::Texture);
    }
    if (t.version != bitmap->version) UploadBitmap(t, *bitmap);
    if (opaque) *opaque = t.opaque;
    return t.texture.id();
}

GlRenderTarget& GlResources::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
    auto [it, made] = targets_.try_emplace(texture.get());
    GlRenderTarget& t = it->second;
    // A live target is returned as it is: its size is read from the render texture only at
    // creation.
    if (!made && !t.source.expired()) return t;
    t = GlRenderTarget{};
    t.source = texture;
    t.color = GlName::Make(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, t.color.id());
    // The scene shader writes sRGB-encoded colour; stored as sRGB, a picture of it reads back
    // linear like every other picture, so the UI's own encoding does not lighten it twice.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.depth = GlName::Make(GlKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture->width(),
                          texture->height());
    t.framebuffer = GlName::Make(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth.id());
    // Leaves the default framebuffer bound; whoever draws into the target binds it again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    targetImages_[texture->uiImage().get()] = texture.get();
    return t;
}

void GlResources::Prune() {
    std::erase_if(meshes_, [](const auto& e) { return e.second.source.expired(); });
    std::erase_if(textures_, [](const auto& e) { return e.second.source.expired(); });
    std::erase_if(targets_, [](const auto& e) { return e.second.source.expired(); });
    // Runs after targets_ has been pruned, because an image link is dropped when its target is no
    // longer there.
    std::erase_if(targetImages_,
                  [this](const auto& e) { return !targets_.contains(e.second); });
}

}  // namespace cabbie
