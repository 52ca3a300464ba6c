/*
 * Creates and deletes OpenGL objects behind one handle type, choosing the GL call by kind. Make
 * and Release mirror each other case by case, so a new kind needs an entry in both. An id of 0
 * means that nothing is owned.
 */
#include "engine/render/GlObjects.h"

namespace cabbie {

GlName GlName::Make(GlKind kind) {
    GLuint id = 0;
    switch (kind) {
        case GlKind::Buffer: glGenBuffers(1, &id); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &id); break;
        case GlKind::Texture: glGenTextures(1, &id); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &id); break;
        case GlKind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case GlKind::Program: id = glCreateProgram(); break;
        // The id stays 0 here, so a shader's handle has to be built from an existing name instead.
        case GlKind::Shader: break;  // made by glCreateShader with its stage
        case GlKind::Query: glGenQueries(1, &id); break;
        case GlKind::Sampler: glGenSamplers(1, &id); break;
    }
    return {kind, id};
}

void GlName::Release() {
    if (!id_) return;
    switch (kind_) {
        case GlKind::Buffer: glDeleteBuffers(1, &id_); break;
        case GlKind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case GlKind::Texture: glDeleteTextures(1, &id_); break;
        case GlKind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
        case GlKind::Program: glDeleteProgram(id_); break;
        case GlKind::Shader: glDeleteShader(id_); break;
        case GlKind::Query: glDeleteQueries(1, &id_); break;
        case GlKind::Sampler: glDeleteSamplers(1, &id_); break;
    }
    // With the id cleared, a repeated Release returns at its first line.
    id_ = 0;
}

}  // namespace cabbie
