/*
 * Draws a scene graph through GL ES 2 by gathering textured and solid triangles into one
 * client-side batch and issuing it as a single draw call. Draws enter through drawQuad or
 * drawTriangles and reach queue, which appends to the batch or calls flush first when the texture,
 * shader, blend or threshold differs. Targets form a stack, each with its own clip and scissor
 * stacks, and the top entry decides the GL state in force. The methods that change this state
 * flush first, so geometry already queued is drawn under the state it was queued with. Drawing
 * needs an open target, from drawFrame or from pushTarget; without one, queued work is dropped.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/math/AffineTransform.h"
#include "engine/render/GLContext.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GL.h"
#include "engine/render/detail/GLProgram.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

GLenum toGL(BlendFactor f) {
    switch (f) {
        case BlendFactor::ZERO: return GL_ZERO;
        case BlendFactor::ONE: return GL_ONE;
        case BlendFactor::SRC_COLOR: return GL_SRC_COLOR;
        case BlendFactor::ONE_MINUS_SRC_COLOR: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SRC_ALPHA: return GL_SRC_ALPHA;
        case BlendFactor::ONE_MINUS_SRC_ALPHA: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DST_ALPHA: return GL_DST_ALPHA;
        case BlendFactor::ONE_MINUS_DST_ALPHA: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DST_COLOR: return GL_DST_COLOR;
        case BlendFactor::ONE_MINUS_DST_COLOR: return GL_ONE_MINUS_DST_COLOR;
    }
    // Reached just for a value outside the enum; the switch has no default, so the compiler can
    // still warn when a new factor lacks a case.
    return GL_ONE;
}

}  // namespace

Renderer::Renderer() = default;

std::unique_ptr<Renderer> Renderer::create(GLContext* ctx) {
    std::unique_ptr<Renderer> r(new Renderer());
    // A failed init destroys the half-built renderer here. Its context is still null at that
    // point, so the destructor makes no GL call of its own.
    if (!r->init(ctx)) return nullptr;
    return r;
}

bool Renderer::init(GLContext* ctx) {
    if (!ctx) {
        log("Renderer: no GL context given");
        return false;
    }
    // The make-current call is skipped when ctx is already current. On failure makeCurrent writes
    // the log line itself, so none is added here.
    if (GLContext::getCurrent() != ctx && !ctx->makeCurrent()) return false;
    textured = detail::GLProgram::create("textured", detail::kVertexShader, detail::kTexturedFragmentShader);
    solid = detail::GLProgram::create("solid", detail::kVertexShader, detail::kSolidFragmentShader);
    alphaTest = detail::GLProgram::create("alpha-test", detail::kVertexShader, detail::kAlphaTestFragmentShader);
    if (!textured || !solid || !alphaTest) return false;
    // Solid shapes drawn as alpha-tested stencils sample this instead of a picture.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps. With one level uploaded, the texture would
    // count as incomplete and not sample as white without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Depth testing and culling stay off, so later draws cover earlier ones and a quad mirrored by
    // a negative scale still shows.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Set last, because the other methods treat a null context as "not initialised" and return
    // early.
    context = ctx;
    batchVertices.reserve(4096);
    batchIndices.reserve(6144);
    return true;
}

Renderer::~Renderer() {
    setBackdrop(nullptr);
    // GL names mean something just in the context that made them, so the texture is deleted only
    // while that context is current. In another context the same number could belong to a
    // different object.
    if (context && GLContext::getCurrent() == context && whiteTexture) glDeleteTextures(1, &whiteTexture);
}

// Opens the screen as a target, clears it, visits the backdrop and then the scene, and closes the
// target again. A null scene still gives a cleared frame with the backdrop.
void Renderer::drawFrame(Node* scene) {
    if (!context) return;
    if (GLContext::getCurrent() != context && !context->makeCurrent()) return;
    stats = {};
    TargetDefinition screen;
    screen.framebuffer = context->getDefaultFramebuffer();
    screen.pixelWidth = context->getFramebufferWidth();
    screen.pixelHeight = context->getFramebufferHeight();
    screen.hasStencil = context->hasStencil();
    screen.viewport = Rect(0.0f, 0.0f, float(screen.pixelWidth), float(screen.pixelHeight));
    // Without a view, one design unit equals one pixel; the view's design resolution replaces this
    // below.
    screen.designSize = Size(float(screen.pixelWidth), float(screen.pixelHeight));
    GLView* view = Director::getInstance()->getOpenGLView();
    const bool letterboxed = view && screenArea.size.width > 0.0f && screenArea.size.height > 0.0f;
    if (view) {
        // The view speaks frame pixels; the frame's part of the drawable may be a scaled copy of it.
        Rect area = letterboxed ? screenArea : screen.viewport;
        Size frame = view->getFrameSize();
        Rect vp = view->getViewportRect();
        // Scale from frame pixels to drawable pixels. With a frame 800 wide shown in an area 1600
        // wide, sx is 2, so a viewport starting at x = 10 begins 20 pixels right of the area's
        // left edge. An empty frame falls back to a scale of 1.
        float sx = frame.width > 0.0f ? area.size.width / frame.width : 1.0f;
        float sy = frame.height > 0.0f ? area.size.height / frame.height : 1.0f;
        screen.viewport = Rect(area.origin.x + vp.origin.x * sx, area.origin.y + vp.origin.y * sy,
                               vp.size.width * sx, vp.size.height * sy);
        screen.designSize = view->getDesignResolutionSize();
    }
    pushTarget(screen);
    // Runs before the letterbox scissor is pushed and covers the whole framebuffer, bars included,
    // since a GL clear ignores the viewport.
    clearTarget(clearColor, true);
    // A design area that overhangs the frame must not spill into the bars around it.
    if (letterboxed) pushScissor(Rect(view->getVisibleOrigin(), view->getVisibleSize()));
    if (backdrop) backdrop->visit(this, AffineTransform::IDENTITY);
    if (scene) scene->visit(this, AffineTransform::IDENTITY);
    if (letterboxed) popScissor();
    flush();
    popTarget();
    // Copied after the last flush, so lastStats describes a complete frame while stats is still
    // counting the next one.
    lastStats = stats;
}

void Renderer::setBackdrop(Node* node) {
    if (node == backdrop) return;
    // The new node is retained before the old one is released, because the old backdrop may hold
    // the last other reference to it, for example as its parent.
    if (node) node->retain();
    if (backdrop) backdrop->release();
    backdrop = node;
}

void Renderer::drawQuad(Texture2D* texture, const TexturedQuad& quad, const BlendFunc& blend) {
    if (!context || !texture) return;
    unsigned name = texture->getName();
    // A texture without a GL name has nothing to sample, so the draw is skipped.
    if (!name) return;
    static const uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
    // The quad is read as an array of four vertices starting at bl, so TexturedQuad must keep bl
    // first and the other three directly behind it. The two triangles share the edge between
    // vertices 1 and 2.
    queue(name, Shader::TEXTURED, blend, &quad.bl, 4, kQuadIndices, 6, texture);
}

void Renderer::drawTriangles(Texture2D* texture, const TexturedVertex* vertices, size_t vertexCount,
                             const uint16_t* indices, size_t indexCount, const BlendFunc& blend) {
    if (!context || !vertices || !indices || vertexCount == 0 || indexCount == 0) return;
    if (texture) {
        unsigned name = texture->getName();
        // Returns instead of falling through to the solid shader, which would paint a plain shape
        // where a picture was meant.
        if (!name) return;
        queue(name, Shader::TEXTURED, blend, vertices, vertexCount, indices, indexCount, texture);
    } else {
        queue(0, Shader::SOLID, blend, vertices, vertexCount, indices, indexCount);
    }
}

// Adds one draw to the batch, first flushing if it cannot join what is there. Clips, scissors and
// targets are not part of the comparison because changing them flushes already.
void Renderer::queue(unsigned textureName, Shader shader, const BlendFunc& blend, const TexturedVertex* vertices,
                     size_t vertexCount, const uint16_t* indices, size_t indexCount, const Texture2D* texture) {
    if (targets.empty()) {
        // Outside a frame and outside a render texture there is nowhere to draw.
        return;
    }
    float threshold = 1.0f;
    Target& t = currentTarget();
    if (!t.clips.empty() && t.clips.back().drawingStencil) {
        // The level got no stencil bit, so its shape is dropped; drawn normally, it would appear
        // as a visible picture.
        if (!t.clips.back().active) return;
        threshold = t.clips.back().def.alphaThreshold;
        // A threshold of 1 or more keeps the shader the draw came with, so transparent parts of a
        // picture count as part of the stencil shape too.
        if (threshold < 1.0f) {
            shader = Shader::ALPHA_TEST;
            if (!textureName) textureName = whiteTexture;
        }
    }
    if (vertexCount > kMaxBatchVertices) {
        log("Renderer: %zu vertices in one draw refused (at most %zu)", vertexCount, kMaxBatchVertices);
        return;
    }
    bool same = batchTexture == textureName && batchShader == shader && batchBlend == blend &&
                batchThreshold == threshold;
    // A draw is never split across batches: if its vertices do not fit behind the queued ones, the
    // batch is flushed and this draw starts the next.
    if (!same || batchVertices.size() + vertexCount > kMaxBatchVertices) {
        flush();
        batchTexture = textureName;
        batchShader = shader;
        batchBlend = blend;
        batchThreshold = threshold;
    }
    // Read after the possible flush, which resets it to 0. Indices are 16 bits wide, so
    // kMaxBatchVertices must not exceed 65536 or this offset would wrap.
    auto base = uint16_t(batchVertices.size());
    batchVertices.insert(batchVertices.end(), vertices, vertices + vertexCount);
    if (texture && texture->isPacked()) {
        // The picture's coordinates into its shared page.
        const Texture2D::TexCoordMap& map = texture->getTexCoordMap();
        // Starts at base so that vertices of earlier draws are not mapped twice. With scaleU 0.25
        // and offsetU 0.5, u = 1 becomes 0.75.
        for (size_t i = base; i < batchVertices.size(); ++i) {
            Vec2& uv = batchVertices[i].texCoord;
            uv = Vec2{uv.x * map.scaleU + map.offsetU, uv.y * map.scaleV + map.offsetV};
        }
    }
    for (size_t i = 0; i < indexCount; ++i) {
        uint16_t index = indices[i];
        if (index >= vertexCount) index = 0;  // a bad index must not read past this draw's vertices
        // Shifts the index from this draw's numbering to the batch's: with 8 vertices already
        // queued, index 3 becomes 11.
        batchIndices.push_back(uint16_t(base + index));
    }
}

// Sends the batch to GL with the current target's projection and empties it. Callers must flush
// before they alter the target, clip or scissor stacks, or queued geometry would be drawn under
// the new state.
void Renderer::flush() {
    if (batchIndices.empty() || targets.empty()) {
        batchVertices.clear();
        batchIndices.clear();
        return;
    }
    const detail::GLProgram* program = batchShader == Shader::TEXTURED ? textured.get()
                                       : batchShader == Shader::SOLID  ? solid.get()
                                                                       : alphaTest.get();
    glUseProgram(program->getId());
    const Size& design = currentTarget().def.designSize;
    float sx = design.width > 0.0f ? 2.0f / design.width : 0.0f;
    float sy = design.height > 0.0f ? 2.0f / design.height : 0.0f;
    // Scale and offset from design units to clip space: in a design 960 wide, x = 480 gives 480 ·
    // 2/960 − 1 = 0, the centre.
    glUniform4f(program->getProjectionLocation(), sx, sy, -1.0f, -1.0f);
    if (batchShader != Shader::SOLID) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batchTexture);
        glUniform1i(program->getTextureLocation(), 0);
    }
    if (batchShader == Shader::ALPHA_TEST) glUniform1f(program->getAlphaThresholdLocation(), batchThreshold);
    glEnable(GL_BLEND);
    glBlendFunc(toGL(batchBlend.src), toGL(batchBlend.dst));

    // With no buffer bound, GL takes the pointers below as client memory; with one bound it would
    // read them as offsets into that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const auto* base = reinterpret_cast<const uint8_t*>(batchVertices.data());
    const auto stride = GLsizei(sizeof(TexturedVertex));
    glEnableVertexAttribArray(detail::GLProgram::kAttribPosition);
    glVertexAttribPointer(detail::GLProgram::kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(TexturedVertex, position));
    glEnableVertexAttribArray(detail::GLProgram::kAttribColor);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(detail::GLProgram::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(TexturedVertex, color));
    glEnableVertexAttribArray(detail::GLProgram::kAttribTexCoord);
    glVertexAttribPointer(detail::GLProgram::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(TexturedVertex, texCoord));
    glDrawElements(GL_TRIANGLES, GLsizei(batchIndices.size()), GL_UNSIGNED_SHORT, batchIndices.data());
    ++stats.drawCalls;
    stats.vertices += unsigned(batchVertices.size());
    // GL has read the client arrays by the time glDrawElements returns, so they can be emptied at
    // once; clear keeps their capacity for the next batch.
    batchVertices.clear();
    batchIndices.clear();
}

// Issues the queued batch and blocks until GL has completed all its work.
void Renderer::finish() {
    if (!context) return;
    flush();
    glFinish();
}

// Counts the levels that own a stencil bit in the top target. The caller must make sure a target
// is open.
int Renderer::activeClipCount() const {
    int n = 0;
    for (const ClipLevel& level : targets.back().clips)
        if (level.active) ++n;
    return n;
}

bool Renderer::isDrawingStencil() const {
    return !targets.empty() && !targets.back().clips.empty() && targets.back().clips.back().drawingStencil;
}

void Renderer::beginClip(const ClipDefinition& clip) {
    if (!context || targets.empty()) return;
    flush();
    Target& t = currentTarget();
    ClipLevel level;
    level.def = clip;
    // Counted before the push, so the new level is not included. Without a free bit the level is
    // still pushed, which keeps beginClip and endClip paired.
    level.active = t.def.hasStencil && activeClipCount() < kMaxClipDepth;
    // Each of the two warnings is logged once per renderer, not once per clip or frame.
    if (!t.def.hasStencil && !loggedNoStencil) {
        log("Renderer: clipping in a target without a stencil buffer draws unclipped");
        loggedNoStencil = true;
    } else if (t.def.hasStencil && !level.active && !loggedClipOverflow) {
        log("Renderer: clipping nested deeper than %d levels draws unclipped", kMaxClipDepth);
        loggedClipOverflow = true;
    }
    t.clips.push_back(level);
    if (level.active) {
        // Each level owns one stencil bit holding "content may draw here": cleared
        // to 0 (or to 1 when inverted) and flipped wherever the stencil draws.
        GLuint bit = 1u << (activeClipCount() - 1);
        // The mask confines the clear to this level's bit, so the bits of enclosing clips survive.
        // It is also why clearing to 0xFF sets one bit here: the third level touches just bit
        // value 4.
        glStencilMask(bit);
        glClearStencil(clip.inverted ? 0xFF : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glClearStencil(0);
    }
    applyStencil();
}

void Renderer::beginClipContent() {
    if (!context || targets.empty() || currentTarget().clips.empty()) return;
    // The stencil's shapes must be drawn while writing is still on; flushed after the switch, they
    // would land in the colour buffer.
    flush();
    currentTarget().clips.back().drawingStencil = false;
    applyStencil();
}

void Renderer::endClip() {
    if (!context || targets.empty() || currentTarget().clips.empty()) return;
    flush();
    // The level's bit stays in the stencil buffer, but the remaining levels do not test it and the
    // next clip at this depth clears it.
    currentTarget().clips.pop_back();
    applyStencil();
}

// Derives the stencil and colour-mask state from the top target's clip stack alone, so it can be
// called after any change to that stack or to the target.
void Renderer::applyStencil() {
    const Target& t = targets.back();
    int n = activeClipCount();
    bool writing = !t.clips.empty() && t.clips.back().drawingStencil && t.clips.back().active;
    // Covers both an empty stack and one whose levels all lack a bit; in either case drawing is
    // unclipped.
    if (n == 0) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    if (writing) {
        GLuint bit = 1u << (n - 1);
        // Nothing of a stencil reaches the colour buffer; its fragments only flip the bit.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(bit);
        // The test always fails on purpose, so the first operation, GL_REPLACE, runs for each
        // fragment and writes the reference value: the bit, or 0 for an inverted clip. The mask
        // keeps the other bits as they are.
        glStencilFunc(GL_NEVER, t.clips.back().def.inverted ? 0 : GLint(bit), bit);
        glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    } else {
        // Content passes where the bits of all n levels are set: with three levels, all is 7.
        // Nested clips therefore intersect although each stencil is written without testing the
        // outer ones.
        GLuint all = (1u << n) - 1u;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, GLint(all), all);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

// Takes a rectangle in the target's design units and narrows it to the enclosing scissor, so a
// nested one can never widen the area. Spans 0 to 100 and 80 to 150 leave 80 to 100.
void Renderer::pushScissor(const Rect& worldRect) {
    if (!context || targets.empty()) return;
    flush();
    Target& t = currentTarget();
    Rect r = worldRect;
    if (!t.scissors.empty()) {
        const Rect& outer = t.scissors.back();
        float minX = std::max(r.getMinX(), outer.getMinX());
        float minY = std::max(r.getMinY(), outer.getMinY());
        float maxX = std::min(r.getMaxX(), outer.getMaxX());
        float maxY = std::min(r.getMaxY(), outer.getMaxY());
        // Rectangles that do not overlap give a size of 0, which draws nothing; a negative size
        // would not describe an area.
        r = Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
    }
    t.scissors.push_back(r);
    applyScissor();
}

void Renderer::popScissor() {
    if (!context || targets.empty() || currentTarget().scissors.empty()) return;
    flush();
    currentTarget().scissors.pop_back();
    applyScissor();
}

void Renderer::applyScissor() {
    const Target& t = targets.back();
    if (t.scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = t.scissors.back();
    const Rect& vp = t.def.viewport;
    float kx = t.def.designSize.width > 0.0f ? vp.size.width / t.def.designSize.width : 1.0f;
    float ky = t.def.designSize.height > 0.0f ? vp.size.height / t.def.designSize.height : 1.0f;
    // The edges are rounded rather than the size, so neighbouring areas meet without a gap or
    // overlap. At scale 1 from origin 0, spans 0 to 10.5 and 10.5 to 20 both place the shared edge
    // at 11.
    auto x0 = GLint(std::lround(vp.origin.x + r.getMinX() * kx));
    auto y0 = GLint(std::lround(vp.origin.y + r.getMinY() * ky));
    auto x1 = GLint(std::lround(vp.origin.x + r.getMaxX() * kx));
    auto y1 = GLint(std::lround(vp.origin.y + r.getMaxY() * ky));
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative width or height, hence the lower limit of 0.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Redirects drawing until the matching popTarget. The new target starts with empty clip and
// scissor stacks, so those of the target below do not affect it; they stay stored and apply again
// after the pop.
void Renderer::pushTarget(const TargetDefinition& target) {
    if (!context) return;
    flush();
    Target t;
    t.def = target;
    targets.push_back(std::move(t));
    applyTarget();
}

void Renderer::popTarget() {
    if (!context || targets.empty()) return;
    flush();
    targets.pop_back();
    if (!targets.empty()) {
        applyTarget();
    } else {
        // With no target left, GL goes back to the screen with clipping off and write masks open,
        // so that GL calls made between frames do not inherit the last target's state.
        glBindFramebuffer(GL_FRAMEBUFFER, context->getDefaultFramebuffer());
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
    }
}

void Renderer::applyTarget() {
    const TargetDefinition& d = targets.back().def;
    glBindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
    glViewport(GLint(std::lround(d.viewport.origin.x)), GLint(std::lround(d.viewport.origin.y)),
               GLsizei(std::lround(d.viewport.size.width)), GLsizei(std::lround(d.viewport.size.height)));
    // The viewport's size feeds the scissor conversion and each target has its own clips, so both
    // are applied anew on a target change.
    applyStencil();
    applyScissor();
}

void Renderer::clearTarget(const Color4F& color, bool depthAndStencil) {
    if (!context || targets.empty()) return;
    // Earlier draws go out first, keeping the order of calls; left in the batch, they would appear
    // on top of the cleared colour.
    flush();
    // A GL clear obeys the scissor and the write masks, so both are opened to reach the whole
    // target; applyStencil and applyScissor restore them afterwards.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    if (depthAndStencil) {
        glStencilMask(0xFF);
        glDepthMask(GL_TRUE);
        glClearStencil(0);
        glClearDepthf(1.0f);
        bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(bits);
    applyStencil();
    applyScissor();
}

// Reads the open target, or the screen when none is open, as RGBA bytes with the top row first. On
// failure the result is empty and both sizes are 0, as they are set last.
std::vector<uint8_t> Renderer::readTargetPixels(int& width, int& height) {
    width = 0;
    height = 0;
    if (!context) return {};
    if (GLContext::getCurrent() != context && !context->makeCurrent()) return {};
    flush();
    int w = context->getFramebufferWidth();
    int h = context->getFramebufferHeight();
    if (!targets.empty()) {
        w = targets.back().def.pixelWidth;
        h = targets.back().def.pixelHeight;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, context->getDefaultFramebuffer());
    }
    if (w <= 0 || h <= 0) return {};
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one.
    size_t rowBytes = size_t(w) * 4;
    std::vector<uint8_t> row(rowBytes);
    // Swaps rows from the outside in. With h = 5, rows 0 and 4 and rows 1 and 3 change places, and
    // row 2 stays.
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* a = pixels.data() + size_t(y) * rowBytes;
        uint8_t* b = pixels.data() + size_t(h - 1 - y) * rowBytes;
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
    width = w;
    height = h;
    return pixels;
}

// Wraps the pixels of readTargetPixels in a new image that the caller must release; null when
// there is nothing to read or the image cannot be made.
Image* Renderer::captureFrame() {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> pixels = readTargetPixels(w, h);
    if (pixels.empty()) {
        log("Renderer: no frame to capture");
        return nullptr;
    }
    auto* image = new Image();
    if (!image->initWithRawData(pixels.data(), pixels.size(), w, h)) {
        image->release();
        return nullptr;
    }
    return image;
}

bool Renderer::saveScreenshot(const std::string& path) {
    Image* image = captureFrame();
    if (!image) return false;
    // What the screen shows: no alpha channel, whatever the clear colour was.
    std::vector<uint8_t> bytes = image->encodePng(false);
    // Released before the result is checked, so both the failure and the success path give up the
    // captured image.
    image->release();
    if (bytes.empty()) return false;
    return FileUtils::getInstance()->writeDataToFile(bytes, path);
}

}  // namespace engine
