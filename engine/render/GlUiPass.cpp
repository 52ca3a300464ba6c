#include "engine/render/GlUiPass.h"

#include <cstddef>
#include <cstdint>

namespace cabbie {

GlUiPass::GlUiPass() {
    sampler_ = GlName::Make(GlKind::Sampler);
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    vertexArray_ = GlName::Make(GlKind::VertexArray);
    vertices_ = GlName::Make(GlKind::Buffer);
    indices_ = GlName::Make(GlKind::Buffer);
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

void GlUiPass::Draw(const UiDrawList& ui, Vector2 screen, const UiProgram& p,
                    GlResources& resources, RenderStats& stats) {
    if (ui.commands.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(p.program.id());
    glUniform2f(p.screenSize, screen.x, screen.y);
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices.size() * sizeof(UiVertex)),
                 ui.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(ui.indices.size() * sizeof(std::uint32_t)),
                 ui.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_.id());
    for (const UiDrawCommand& c : ui.commands) {
        if (c.indexCount == 0) continue;
        if (c.clip.z >= 0.0f) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(c.clip.x),
                      static_cast<GLint>(screen.y - c.clip.y - c.clip.w),
                      static_cast<GLsizei>(c.clip.z), static_cast<GLsizei>(c.clip.w));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        bool flip = false;
        const GLuint texture = resources.TextureFor(c.texture, &flip);
        const int mode = !texture ? 0 : (c.texture->channels == 1 && !flip ? 2 : 1);
        glUniform1i(p.textureMode, mode);
        glUniform1i(p.flipV, flip ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(c.firstIndex) * 4u));
        ++stats.drawCalls;
    }
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace cabbie
