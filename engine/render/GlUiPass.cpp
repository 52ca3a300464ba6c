/*
 * Draws the UI's command list to the screen with as little filling as it can. Prepare must run
 * first for the same list: it resolves each command's texture, shader mode and opacity, and finds
 * the last opaque command that fills the screen, below which nothing needs drawing. Draw uploads
 * the geometry and, when page keeping is on, compares the list with last frame's copy. A leading
 * run that stays the same is drawn once into a kept picture, which then stands in for those
 * commands, and the remaining ones are drawn over it.
 */
#include "engine/render/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace cabbie {

namespace {

// Keeping fewer commands than this saves nothing: showing the kept picture is itself one
// full-screen fill.
constexpr std::size_t kFewestKept = 2;
// Shown over the 3D, the kept picture is blended over the whole screen: it pays only where
// the commands it stands for fill more than this many screens (a few buttons over the
// garage's car are cheaper drawn as they are).
constexpr float kFewestScreensKeptOver3d = 1.5f;
// Must differ from modes 0, 1 and 2, which Prepare gives to ordinary commands.
constexpr int kModeKeptPicture = 3;

// Writes into whichever vertex array is bound and takes its data from the bound array buffer, so
// both must be bound before the call.
void BindVertexLayout() {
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
}

// A bound sampler overrides the texture's own parameters. The UI thus clamps and skips mipmaps
// even for colour bitmaps, which GlResources sets to repeat.
GlName MakeSampler(GLint filter) {
    GlName s = GlName::Make(GlKind::Sampler);
    glSamplerParameteri(s.id(), GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(s.id(), GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(s.id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s.id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return s;
}

// The command's indices, or nothing when they run past the list.
std::span<const std::uint32_t> IndicesOf(const UiDrawList& list, const UiDrawCommand& c) {
    // Subtracting avoids a sum that could wrap; the first test keeps the subtraction from going
    // below zero. With 12 indices, a command starting at 6 and asking for 9 gets nothing, since 9
    // > 6.
    if (c.firstIndex > list.indices.size() || c.indexCount > list.indices.size() - c.firstIndex) return {};
    return std::span(list.indices).subspan(c.firstIndex, c.indexCount);
}

// Pixels the command's triangles cover (overlaps counted twice, clips ignored).
float AreaOf(const UiDrawList& list, const UiDrawCommand& c) {
    const std::span<const std::uint32_t> indices = IndicesOf(list, c);
    float area = 0.0f;
    // Indices left over after the last full triangle are ignored, and a triangle naming a vertex
    // past the list adds no area.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= list.vertices.size() || indices[i + 1] >= list.vertices.size() ||
            indices[i + 2] >= list.vertices.size())
            continue;
        const Vector2 o = list.vertices[indices[i]].position;
        const Vector2 a = list.vertices[indices[i + 1]].position - o, b = list.vertices[indices[i + 2]].position - o;
        // Half the cross product of two edges, without its sign so that winding does not matter:
        // edges (100, 0) and (100, 50) give 2500 pixels.
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

// Whether the command's triangles fill the whole screen (a quad at least as large as it).
bool FillsScreen(const UiDrawList& list, const UiDrawCommand& c, Vector2 screen) {
    // A clip is x, y, width and height, and a negative width means no clip. One that leaves any
    // part of the screen out rules the command out.
    if (c.clip.z >= 0.0f && (c.clip.x > 0.0f || c.clip.y > 0.0f || c.clip.x + c.clip.z < screen.x ||
                             c.clip.y + c.clip.w < screen.y))
        return false;
    const std::span<const std::uint32_t> indices = IndicesOf(list, c);
    if (indices.empty() || indices.size() % 3 != 0) return false;
    Vector2 low{INFINITY}, high{-INFINITY};
    for (const std::uint32_t i : indices) {
        if (i >= list.vertices.size()) return false;
        low = glm::min(low, list.vertices[i].position);
        high = glm::max(high, list.vertices[i].position);
    }
    // On a 1920x1080 screen a matching quad has two triangles of 1,036,800 pixels, together its
    // box of 2,073,600. A single triangle with the same box reaches only half and fails. The
    // tolerance of a thousandth absorbs float rounding.
    const Vector2 size = high - low;
    const float area = AreaOf(list, c);
    // Triangles that add up to their bounding box leave no gap in it.
    return low.x <= 0.0f && low.y <= 0.0f && high.x >= screen.x && high.y >= screen.y &&
           std::abs(area - size.x * size.y) <= 0.001f * size.x * size.y;
}

// Alpha is interpolated between corners, so corners that all have 1 give a solid triangle. An
// empty command or an index past the list counts as not opaque.
bool AllVerticesOpaque(const UiDrawList& list, std::span<const std::uint32_t> indices) {
    return !indices.empty() && std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) {
        return i < list.vertices.size() && list.vertices[i].color.a >= 1.0f;
    });
}

}  // namespace

// Makes GL objects, so a GL context must be current.
GlUiPass::GlUiPass() {
    sampler_ = MakeSampler(GL_LINEAR);
    keptSampler_ = MakeSampler(GL_NEAREST);
    vertexArray_ = GlName::Make(GlKind::VertexArray);
    vertices_ = GlName::Make(GlKind::Buffer);
    indices_ = GlName::Make(GlKind::Buffer);
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    // The vertex array remembers this binding. Draw relies on it: binding vertexArray_ there is
    // enough to send the index upload to indices_.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    BindVertexLayout();
    quadArray_ = GlName::Make(GlKind::VertexArray);
    quadVertices_ = GlName::Make(GlKind::Buffer);
    // The quad is drawn without indices, and its vertices are filled in by KeepPicture, once the
    // screen size is known.
    glBindVertexArray(quadArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices_.id());
    BindVertexLayout();
    glBindVertexArray(0);
}

// Forgets the kept range and last frame's list either way, so a picture made before the switch
// cannot be shown after it.
void GlUiPass::SetKeepPage(bool on) {
    keepPage_ = on;
    keptFrom_ = keptTo_ = 0;
    last_.Clear();
    lastCommands_.clear();
}

void GlUiPass::Prepare(const UiDrawList& list, Vector2 screen, GlResources& resources) {
    commands_.resize(list.commands.size());
    firstDrawn_ = 0;
    hidesScene_ = false;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const UiDrawCommand& c = list.commands[i];
        Command& info = commands_[i];
        bool opaqueTexture = false;
        info.flip = false;
        info.texture = resources.TextureFor(c.texture, &info.flip, &opaqueTexture);
        // A non-zero texture implies c.texture is set, since TextureFor returns 0 for null. A
        // flipped one is a camera's colour picture, so its bitmap's channel count is not
        // consulted.
        info.mode = !info.texture ? 0 : (c.texture->channels == 1 && !info.flip ? 2 : 1);
        info.version = c.texture ? c.texture->version : 0;
        // Masks are never opaque, as their texture carries the cover.
        info.opaque = (info.mode == 0 || (info.mode == 1 && opaqueTexture)) &&
                      AllVerticesOpaque(list, IndicesOf(list, c));
        // Later commands overwrite earlier finds, so the topmost one wins: if commands 0 and 3
        // both qualify, drawing starts at 3.
        if (info.opaque && FillsScreen(list, c, screen)) {
            firstDrawn_ = i;
            hidesScene_ = true;
        }
    }
}

// Compares by content, because equal index ranges can still point at moved or recoloured vertices.
// The bitmap's version catches new pixels behind the same pointer.
bool GlUiPass::SameCommand(const UiDrawList& list, std::size_t i) const {
    if (i >= last_.commands.size() || i >= lastCommands_.size()) return false;
    const UiDrawCommand& now = list.commands[i];
    const UiDrawCommand& was = last_.commands[i];
    // A camera's picture is drawn anew every frame.
    if (commands_[i].flip || now.texture != was.texture || commands_[i].version != lastCommands_[i].version ||
        now.clip != was.clip || now.firstIndex != was.firstIndex || now.indexCount != was.indexCount)
        return false;
    const std::span<const std::uint32_t> a = IndicesOf(list, now), b = IndicesOf(last_, was);
    // A command without usable indices counts as changed and so ends the unchanged run.
    if (a.empty() || b.size() != a.size() || !std::equal(a.begin(), a.end(), b.begin())) return false;
    // Only the vertex span the indices reach is compared: indices between 4 and 7 compare four
    // vertices. The comparison is bytewise, so any differing bit counts as a change.
    const auto [low, high] = std::minmax_element(a.begin(), a.end());
    if (*high >= list.vertices.size() || *high >= last_.vertices.size()) return false;
    return std::memcmp(&list.vertices[*low], &last_.vertices[*low], (*high - *low + 1) * sizeof(UiVertex)) == 0;
}

// Counts from command 0 and stops at the first change, as a picture can replace only an unbroken
// run at the bottom. If command 6 of 10 changed, the answer is 6 even when 7 to 9 did not.
std::size_t GlUiPass::SameAsLastFrame(const UiDrawList& list) const {
    std::size_t same = 0;
    while (same < list.commands.size() && SameCommand(list, same)) ++same;
    return same;
}

bool GlUiPass::KeepingPays(const UiDrawList& list, std::size_t from, std::size_t to, Vector2 screen) const {
    if (hidesScene_) return true;  // shown with a copy, cheaper than any one picture over it
    // On a 1000x500 screen the commands must cover at least 750,000 pixels, overlaps included.
    float area = 0.0f;
    for (std::size_t i = from; i < to; ++i) area += AreaOf(list, list.commands[i]);
    return area >= kFewestScreensKeptOver3d * screen.x * screen.y;
}

void GlUiPass::Draw(const UiDrawList& ui, Vector2 screen, const UiProgram& p, RenderStats& stats) {
    // A size mismatch means Prepare has not run for this list. Clearing last_ makes the next
    // frame's comparison find nothing unchanged.
    if (ui.commands.empty() || commands_.size() != ui.commands.size()) {
        last_.Clear();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Alpha has its own factors so that cover adds up properly in the kept picture. Colour 0.8 at
    // alpha 0.5 over nothing stores 0.4 and 0.5; shown over a scene value of 0.6 that gives 0.4 +
    // 0.6 * 0.5 = 0.7, the same as drawing it directly.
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

    std::size_t from = firstDrawn_;
    if (keepPage_) {
        const std::size_t same = SameAsLastFrame(ui);
        // The picture holds while it starts at the same command, all it covers is unchanged and
        // the screen has kept its size. If it covers commands 0 to 7 and the unchanged run grows
        // to 12, it is redrawn once for 0 to 11; from then on the run no longer exceeds keptTo_
        // and it is reused.
        const bool keptHolds = keptTo_ > keptFrom_ && keptFrom_ == from && same >= keptTo_ && keptSize_ == screen;
        if (!keptHolds) keptFrom_ = keptTo_ = 0;
        // A page that has come to rest (more of it the same as last frame) is kept anew.
        if (same >= from + kFewestKept && same > keptTo_ && KeepingPays(ui, from, same, screen))
            KeepPicture(ui, same, screen, p, stats);
        // Tested again because KeepPicture may just have set the range, or returned without
        // setting one.
        if (keptTo_ > keptFrom_) {
            ShowKeptPicture(p, stats);
            stats.uiKeptCommands += static_cast<int>(keptTo_ - keptFrom_);
            from = keptTo_;
        }
        // Copied only after the comparison above, which needs last frame's contents.
        last_.vertices.assign(ui.vertices.begin(), ui.vertices.end());
        last_.indices.assign(ui.indices.begin(), ui.indices.end());
        last_.commands.assign(ui.commands.begin(), ui.commands.end());
        lastCommands_.assign(commands_.begin(), commands_.end());
    }
    DrawCommands(ui, from, ui.commands.size(), screen, p, stats);
    // A sampler left on unit 0 would override the filtering and wrapping of whatever texture is
    // bound there next.
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Draws into whichever framebuffer the caller has bound, which lets Draw and KeepPicture share it.
void GlUiPass::DrawCommands(const UiDrawList& ui, std::size_t from, std::size_t to, Vector2 screen,
                            const UiProgram& p, RenderStats& stats) {
    // Bound on each call, since ShowKeptPicture leaves its nearest sampler on the unit.
    glBindSampler(0, sampler_.id());
    for (std::size_t i = from; i < to; ++i) {
        const UiDrawCommand& c = ui.commands[i];
        const Command& info = commands_[i];
        if (c.indexCount == 0) continue;
        if (c.clip.z >= 0.0f) {
            glEnable(GL_SCISSOR_TEST);
            // Clips count y from the top, GL from the bottom. On a screen 1080 high, a clip at y
            // 100 with height 200 starts at 1080 - 100 - 200 = 780.
            glScissor(static_cast<GLint>(c.clip.x),
                      static_cast<GLint>(screen.y - c.clip.y - c.clip.w),
                      static_cast<GLsizei>(c.clip.z), static_cast<GLsizei>(c.clip.w));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Blending reads every pixel back: skipped where nothing shows through.
        if (info.opaque) glDisable(GL_BLEND);
        else glEnable(GL_BLEND);
        glUniform1i(p.textureMode, info.mode);
        glUniform1i(p.flipV, info.flip ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, info.texture);
        // The offset is in bytes, four per index: firstIndex 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(c.firstIndex) * 4u));
        ++stats.drawCalls;
    }
}

// Relies on the viewport, program, blending and uploaded geometry Draw has already set; the
// texture has the screen's size, so the same viewport fits.
void GlUiPass::KeepPicture(const UiDrawList& ui, std::size_t to, Vector2 screen, const UiProgram& p,
                           RenderStats& stats) {
    const auto w = static_cast<GLsizei>(screen.x), h = static_cast<GLsizei>(screen.y);
    if (keptSize_ != screen || !keptFramebuffer_) {
        keptSize_ = screen;
        keptColor_ = GlName::Make(GlKind::Texture);
        glBindTexture(GL_TEXTURE_2D, keptColor_.id());
        // Plain RGBA: it holds what the UI program wrote, already encoded for the screen.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        keptFramebuffer_ = GlName::Make(GlKind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer_.id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, keptColor_.id(), 0);
        const std::array<UiVertex, 4> quad{{{{0.0f, 0.0f}, {0.0f, 0.0f}, Vector4(1.0f)},
                                            {{screen.x, 0.0f}, {1.0f, 0.0f}, Vector4(1.0f)},
                                            {{screen.x, screen.y}, {1.0f, 1.0f}, Vector4(1.0f)},
                                            {{0.0f, screen.y}, {0.0f, 1.0f}, Vector4(1.0f)}}};
        glBindBuffer(GL_ARRAY_BUFFER, quadVertices_.id());
        glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STATIC_DRAW);
        // The array buffer binding is not part of a vertex array, so filling the quad left the
        // UI's attribute pointers alone. This puts the pass's own buffer back.
        glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer_.id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        keepPage_ = false;  // drawn every frame as before
        return;
    }
    // Drawn over nothing: with the pass's blending the picture holds colours already weighted
    // by their cover, so it goes over the 3D in one step (one, one minus its alpha).
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawCommands(ui, firstDrawn_, to, screen, p, stats);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Recorded only once the picture is complete, so the early return above never marks a range as
    // newly kept.
    keptFrom_ = firstDrawn_;
    keptTo_ = to;
    keptOpaque_ = hidesScene_;
}

void GlUiPass::ShowKeptPicture(const UiProgram& p, RenderStats& stats) {
    glDisable(GL_SCISSOR_TEST);
    if (keptOpaque_) {  // a plain copy: the cheapest way a software rasteriser has
        const auto w = static_cast<GLint>(keptSize_.x), h = static_cast<GLint>(keptSize_.y);
        // Only the read side changes; the screen stays bound for drawing. A blit ignores blending
        // and the program but obeys the scissor, which is why that is off.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFramebuffer_.id());
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        ++stats.drawCalls;
        return;
    }
    glEnable(GL_BLEND);
    // The colours are already multiplied by their alpha; GL_SRC_ALPHA here would weight them a
    // second time and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUniform1i(p.textureMode, kModeKeptPicture);
    glUniform1i(p.flipV, 1);  // drawn into a texture: rows bottom-up
    glBindSampler(0, keptSampler_.id());
    glBindTexture(GL_TEXTURE_2D, keptColor_.id());
    glBindVertexArray(quadArray_.id());
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    ++stats.drawCalls;
    // DrawCommands runs next for the remaining commands and sets neither the vertex array nor the
    // blend factors itself.
    glBindVertexArray(vertexArray_.id());
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace cabbie
