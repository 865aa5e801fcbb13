#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/TexturedVertex.h"
#include "engine/scene/Node.h"

namespace engine {

/// Filled shapes in the node's own space, kept until `clear`. Colours are
/// straight (not premultiplied) RGBA 0..1; the node's opacity and colour
/// multiply them. As a clipping stencil its geometry is the shape.
class DrawNode : public Node {
public:
    static DrawNode* create();
    bool init() override;

    /// A simple polygon (convex or not, either winding), filled, with an
    /// optional border of `borderWidth` points centred on its edges. Fewer
    /// than 3 points draw nothing.
    void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                     const Color4F& borderColor);
    /// An axis-aligned rectangle between two corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    /// A filled circle of `radius` points.
    void drawDot(const Vec2& center, float radius, const Color4F& color);
    /// A segment of `width` points between two points.
    void drawSegment(const Vec2& from, const Vec2& to, float width, const Color4F& color);
    /// Forgets every shape.
    void clear();

    void setBlendFunc(const BlendFunc& blend) { blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    DrawNode();

private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color);
    /// Starts a shape of `vertexCount` corners: returns the chunk-local index of
    /// its first corner, opening a new chunk when this one would overflow a batch.
    uint16_t beginShape(size_t vertexCount);
    void addCorner(Vec2 position, const Color4F& color);
    void addIndex(uint16_t index);

    // Node-space corners with straight colours; transformed at draw time.
    struct Corner {
        Vec2 position;
        Color4F color;
    };
    // A run of corners and triangles that fits one batch; its indices count
    // from its own first corner.
    struct Chunk {
        size_t firstCorner = 0;
        size_t cornerCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };
    std::vector<Corner> corners;
    std::vector<uint16_t> indices;
    std::vector<Chunk> chunks;
    // The corners as last drawn. Shapes only ever get added, so while the
    // transform, opacity and colour hold, a frame converts only the new ones.
    std::vector<TexturedVertex> drawn;
    size_t drawnCount = 0;
    AffineTransform drawnTransform;
    float drawnOpacity = -1.0f;
    Color3B drawnTint;
    BlendFunc blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
