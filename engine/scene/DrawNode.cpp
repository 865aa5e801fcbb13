/*
 * Collects shapes as coloured triangles in node space and passes them to the renderer in chunks.
 * The shape methods append to `corners` and `indices`, and a chunk's 16-bit indices count from its
 * own first corner. draw() keeps a transformed, tinted and premultiplied copy in `drawn`,
 * converting just the corners added since the last draw unless the transform, opacity or tint has
 * changed.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Shoelace formula: the sum starts with the edge from the last point to the first. The sign gives
// the winding, positive for counter-clockwise.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].cross(p[i]);
    return a * 0.5f;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so an ear that touches
// another corner is not cut.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = (b - a).cross(p - a);
    float d2 = (c - b).cross(p - b);
    float d3 = (a - c).cross(p - c);
    return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon; falls back to a fan when
// the outline is not simple, so that some fill always appears.
std::vector<int> triangulate(const std::vector<Vec2>& p) {
    std::vector<int> out;
    // Indices into `p` of the corners not yet cut off.
    std::vector<int> ring(p.size());
    for (size_t i = 0; i < p.size(); ++i) ring[i] = int(i);
    size_t guard = 0;
    // Each pass removes one corner or leaves the loop, so n corners need at most n - 3 passes;
    // `guard` is a further bound.
    while (ring.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            int ia = ring[(i + ring.size() - 1) % ring.size()];
            int ib = ring[i];
            int ic = ring[(i + 1) % ring.size()];
            Vec2 a = p[ia], b = p[ib], c = p[ic];
            if ((b - a).cross(c - b) <= 0.0f) continue;  // reflex or flat corner
            bool empty = true;
            for (int k : ring) {
                if (k == ia || k == ib || k == ic) continue;
                if (insideTriangle(p[k], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            // No other remaining corner lies in the triangle, so it can be cut off by removing its
            // tip ib. A square 0, 1, 2, 3 gives (3, 0, 1) and leaves 1, 2, 3 as the last triangle.
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    if (ring.size() == 3) {
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    } else {
        // Reached when no ear was found. The fan covers the remaining ring, so n corners still
        // yield n - 2 triangles.
        for (size_t i = 1; i + 1 < ring.size(); ++i) out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
    }
    return out;
}

}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

DrawNode::DrawNode() = default;

bool DrawNode::init() { return Node::init(); }

// Must run before a shape's addCorner and addIndex calls, which write to the last chunk. It takes
// the whole vertex count so that a shape is not divided between chunks, and returns the
// chunk-relative index of its first corner: with 6 corners present, a triangle gets indices 6, 7,
// 8.
uint16_t DrawNode::beginShape(size_t vertexCount) {
    if (chunks.empty() || chunks.back().cornerCount + vertexCount > Renderer::kMaxBatchVertices) {
        Chunk chunk;
        chunk.firstCorner = corners.size();
        chunk.firstIndex = indices.size();
        chunks.push_back(chunk);
    }
    return uint16_t(chunks.back().cornerCount);
}

void DrawNode::addCorner(Vec2 position, const Color4F& color) {
    corners.push_back({position, color});
    ++chunks.back().cornerCount;
}

void DrawNode::addIndex(uint16_t index) {
    indices.push_back(index);
    ++chunks.back().indexCount;
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color) {
    const uint16_t first = beginShape(3);
    addCorner(a, color);
    addCorner(b, color);
    addCorner(c, color);
    for (uint16_t k = 0; k < 3; ++k) addIndex(uint16_t(first + k));
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
    if (!points || count < 3) return;
    std::vector<Vec2> p(points, points + count);
    // triangulate() recognises ears by their left turn, so clockwise outlines are reversed first.
    if (signedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    if (fill.a > 0.0f) {
        std::vector<int> tris = triangulate(p);
        for (size_t i = 0; i + 2 < tris.size(); i += 3) addTriangle(p[tris[i]], p[tris[i + 1]], p[tris[i + 2]], fill);
    }
    if (borderWidth > 0.0f && borderColor.a > 0.0f) {
        // Drawn after the fill and centred on the outline, so half of the width covers the fill's
        // edge. The modulo joins the last point to the first.
        for (size_t i = 0; i < p.size(); ++i) drawSegment(p[i], p[(i + 1) % p.size()], borderWidth, borderColor);
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Vec2 a = origin;
    Vec2 b{destination.x, origin.y};
    Vec2 c = destination;
    Vec2 d{origin.x, destination.y};
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color) {
    if (radius <= 0.0f) return;
    // More segments for larger dots: radius 10 gives the minimum of 12, radius 40 gives 30, and
    // large ones stop at 64.
    const int segments = std::clamp(int(radius * 0.75f), 12, 64);
    // A fan: the centre, then the rim from angle 0 round to a full turn.
    const uint16_t first = beginShape(size_t(segments) + 2);
    addCorner(center, color);
    addCorner(center + Vec2{radius, 0.0f}, color);
    for (int i = 1; i <= segments; ++i) {
        float t = 6.2831853f * float(i) / float(segments);
        addCorner(center + Vec2{radius * std::cos(t), radius * std::sin(t)}, color);
        // Corner first + i is the previous rim point and first + i + 1 the one just added. The
        // full-turn point repeats the start, hence segments + 2 corners in all.
        addIndex(first);
        addIndex(uint16_t(first + i));
        addIndex(uint16_t(first + i + 1));
    }
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float width, const Color4F& color) {
    Vec2 dir = (to - from).getNormalized();
    if (dir.isZero() || width <= 0.0f) return;
    float h = width * 0.5f;
    // Extended by half the width at both ends, so that borders close at the corners.
    Vec2 a = from - dir * h;
    Vec2 b = to + dir * h;
    // The normal scaled to half the width. From (0, 0) to (10, 0) with width 2, the rectangle
    // spans x from -1 to 11 and y from -1 to 1.
    Vec2 n{-dir.y * h, dir.x * h};
    addTriangle(a - n, b - n, b + n, color);
    addTriangle(a - n, b + n, a + n, color);
}

void DrawNode::clear() {
    corners.clear();
    indices.clear();
    chunks.clear();
    // Without this, new shapes with as many corners as the old ones would count as converted, and
    // the old ones would be drawn.
    drawnCount = 0;
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || corners.empty()) return;
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Color3B& tint = getDisplayedColor();
    const AffineTransform& m = nodeToWorld;
    const AffineTransform& k = drawnTransform;
    // The converted corners depend on the transform, opacity and tint, so a change in one of them
    // restarts the conversion from the first corner.
    if (m.a != k.a || m.b != k.b || m.c != k.c || m.d != k.d || m.tx != k.tx || m.ty != k.ty ||
        opacity != drawnOpacity || !(tint == drawnTint) || drawnCount > corners.size()) {
        drawnCount = 0;
        drawnTransform = nodeToWorld;
        drawnOpacity = opacity;
        drawnTint = tint;
    }
    // Resizing keeps the corners converted earlier but may move the buffer, so its pointer is
    // taken afterwards.
    drawn.resize(corners.size());
    for (size_t i = drawnCount; i < corners.size(); ++i) {
        const Corner& c = corners[i];
        float a = c.color.a * opacity;
        // Premultiplies and tints one channel: v = 1 at alpha 0.5 with tint 255 gives 127.5,
        // rounded to 128. The clamp keeps values above 1 from wrapping in the byte.
        auto channel = [&](float v, uint8_t t) { return uint8_t(std::lround(std::clamp(v * a * t / 255.0f, 0.0f, 1.0f) * 255.0f)); };
        drawn[i].position = nodeToWorld.apply(c.position);
        drawn[i].color = Color4B(channel(c.color.r, tint.r), channel(c.color.g, tint.g), channel(c.color.b, tint.b),
                                 uint8_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f)));
        drawn[i].texCoord = Vec2{};
    }
    drawnCount = corners.size();
    for (const Chunk& chunk : chunks) {
        // `drawn` runs parallel to `corners`, so firstCorner fits both, and starting there makes
        // the chunk-relative indices valid.
        renderer->drawTriangles(nullptr, drawn.data() + chunk.firstCorner, chunk.cornerCount,
                                indices.data() + chunk.firstIndex, chunk.indexCount, blendFunc);
    }
}

}  // namespace engine
