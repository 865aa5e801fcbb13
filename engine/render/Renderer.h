#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/TexturedVertex.h"

namespace engine {

class GLContext;
class Image;
class Node;
class Texture2D;

namespace detail {
class GLProgram;
}

/// Draws frames with GL ES 2. Node kinds hand it quads and triangles in world
/// space — the current target's design points, y up — and it batches them by
/// texture, shader and blend function until a state change or `flush`.
/// The director calls `drawFrame` once per frame; render textures push their
/// own target while they are open. All calls come from the engine thread.
class Renderer {
public:
    /// What a clipping node asks for: content is drawn only where its stencil
    /// drew a fragment whose alpha is above `alphaThreshold` (1 = the stencil's
    /// whole geometry counts), or only outside when `inverted`.
    struct ClipDefinition {
        float alphaThreshold = 1.0f;
        bool inverted = false;
    };

    /// One render target: a framebuffer, its size in pixels, the part of it the
    /// design area covers (pixels, origin lower-left), and the design size.
    struct TargetDefinition {
        unsigned framebuffer = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        Rect viewport;
        Size designSize;
        bool hasStencil = false;
    };

    /// The nesting depth of clipping nodes that the stencil's 8 bits hold.
    static constexpr int kMaxClipDepth = 8;
    /// Vertices per batch (16-bit indices).
    static constexpr size_t kMaxBatchVertices = 65532;

    /// A renderer drawing with `context` (not owned; it must outlive the
    /// renderer). Makes the context current. Null and one log line when the
    /// shaders do not build.
    static std::unique_ptr<Renderer> create(GLContext* context);
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The director's entry: clears the screen (colour, depth and stencil) to
    /// the clear colour, visits `scene` in design points mapped onto the GL
    /// view's viewport, and flushes. A null scene just clears.
    virtual void drawFrame(Node* scene);

    /// The part of the screen, in pixels (origin lower-left), that shows the GL
    /// view's frame; the rest is only cleared (a window letterboxing a frame of
    /// another shape). An empty rectangle, the default, is the whole screen.
    void setScreenArea(const Rect& pixels) { screenArea = pixels; }
    const Rect& getScreenArea() const { return screenArea; }

    /// Transparent black unless set; components 0..1, premultiplied.
    void setClearColor(const Color4F& color) { clearColor = color; }
    const Color4F& getClearColor() const { return clearColor; }
    GLContext* getContext() const { return context; }

    /// A node drawn in every frame right after the clear, under the whole
    /// scene, with its own transform in design points: what lies behind the
    /// GL surface on a device (a camera's preview shows through where the
    /// scene leaves the surface transparent). Retained; null removes it.
    void setBackdrop(Node* node);
    Node* getBackdrop() const { return backdrop; }

    /// Queues a textured quad (corners in world space). A null texture, or one
    /// without a GL name, draws nothing.
    void drawQuad(Texture2D* texture, const TexturedQuad& quad, const BlendFunc& blend);
    /// Queues indexed triangles; a null texture draws solid colour.
    void drawTriangles(Texture2D* texture, const TexturedVertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, const BlendFunc& blend);
    /// Sends everything queued to GL.
    void flush();
    /// Drawing is immediate, so this only sends what is queued; code that
    /// "runs the renderer once" after a render texture may call it safely.
    void render() { flush(); }
    /// Flushes and waits until GL has finished drawing (benchmarks, hosts that pace frames).
    void finish();

    /// Clipping: `beginClip`, draw the stencil, `beginClipContent`, draw the
    /// content, `endClip`. Nests up to kMaxClipDepth levels; deeper levels
    /// (and targets without a stencil buffer) draw their content unclipped and log once.
    void beginClip(const ClipDefinition& clip);
    void beginClipContent();
    void endClip();
    /// True while a stencil is being drawn.
    bool isDrawingStencil() const;

    /// Limits drawing to a world-space rectangle, intersected with the enclosing one.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    /// Draws into another framebuffer until the matching `popTarget`; the
    /// enclosing target's clipping and scissor are suspended meanwhile.
    void pushTarget(const TargetDefinition& target);
    void popTarget();
    /// Clears the whole current target to `color`, and its depth and stencil when asked.
    void clearTarget(const Color4F& color, bool depthAndStencil);
    /// Reads the current target's pixels: RGBA8888, rows top to bottom. Empty without a context.
    std::vector<uint8_t> readTargetPixels(int& width, int& height);

    /// The screen as last drawn: a new image the caller releases (rows top to
    /// bottom, premultiplied), or null. Call after `drawFrame`, before the host presents.
    Image* captureFrame();
    /// Saves `captureFrame` as an opaque PNG (relative paths land in the writable
    /// folder); false and one log line on failure.
    bool saveScreenshot(const std::string& path);

    /// Counters of the last finished frame (and of the frame so far).
    struct Stats {
        unsigned drawCalls = 0;
        unsigned vertices = 0;
    };
    const Stats& getLastFrameStats() const { return lastStats; }

protected:
    /// A renderer without a context draws nothing (test doubles derive from it).
    Renderer();

private:
    struct ClipLevel {
        ClipDefinition def;
        bool drawingStencil = true;
        bool active = true;
    };
    struct Target {
        TargetDefinition def;
        std::vector<ClipLevel> clips;
        std::vector<Rect> scissors;
    };
    enum class Shader { TEXTURED, SOLID, ALPHA_TEST };

    bool init(GLContext* ctx);
    void queue(unsigned textureName, Shader shader, const BlendFunc& blend, const TexturedVertex* vertices,
               size_t vertexCount, const uint16_t* indices, size_t indexCount, const Texture2D* texture = nullptr);
    void applyTarget();
    void applyStencil();
    void applyScissor();
    Target& currentTarget() { return targets.back(); }
    int activeClipCount() const;

    GLContext* context = nullptr;
    std::unique_ptr<detail::GLProgram> textured;
    std::unique_ptr<detail::GLProgram> solid;
    std::unique_ptr<detail::GLProgram> alphaTest;
    unsigned whiteTexture = 0;
    Color4F clearColor{0.0f, 0.0f, 0.0f, 0.0f};
    Node* backdrop = nullptr;
    Rect screenArea;

    std::vector<Target> targets;
    std::vector<TexturedVertex> batchVertices;
    std::vector<uint16_t> batchIndices;
    unsigned batchTexture = 0;
    Shader batchShader = Shader::SOLID;
    BlendFunc batchBlend;
    float batchThreshold = 1.0f;
    bool loggedClipOverflow = false;
    bool loggedNoStencil = false;

    Stats stats;
    Stats lastStats;
};

}  // namespace engine
