#pragma once
// Owning handles for OpenGL object names, so every buffer, texture and program the renderer
// makes is released with its owner. Only for use while the window's context is current.
#include <epoxy/gl.h>

#include <utility>

namespace cabbie {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program, Shader, Query, Sampler };

class GlName {
public:
    GlName() = default;
    GlName(GlKind kind, GLuint id) : kind_(kind), id_(id) {}
    static GlName Make(GlKind kind);
    ~GlName() { Release(); }
    GlName(GlName&& o) noexcept : kind_(o.kind_), id_(std::exchange(o.id_, 0)) {}
    GlName& operator=(GlName&& o) noexcept {
        if (this != &o) {
            Release();
            kind_ = o.kind_;
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    void Release();
    GlKind kind_ = GlKind::Buffer;
    GLuint id_ = 0;
};

}  // namespace cabbie
