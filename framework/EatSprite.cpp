/*
 * Lets a finger bite round holes out of a group of pictures and regularly reports how much has
 * been eaten. Each accepted touch point joins `bites`, the record from which everything else can
 * be rebuilt. From there it is painted into a mask, the clipper's inverted stencil, and marked on
 * a grid of cells. The grid is measured lazily and again after the pictures change, replaying all
 * recorded bites, and a timer passes the eaten share of the opaque cells to the callback.
 */
#include "framework/EatSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "framework/detail/NodeOnStage.h"

using namespace engine;

namespace {
constexpr const char* kCheckTimer = "EatSprite.check";
// The render texture that measures the whole stays within this many pixels a side.
constexpr float kMaxMeasureSide = 2048.0f;
// Half of the 0 to 255 range: a more transparent pixel does not count as something to eat.
constexpr uint8_t kOpaqueAlpha = 128;
}  // namespace

EatSprite* EatSprite::create() { return createInit<EatSprite>(); }

EatSprite::~EatSprite() {
    // Only the two objects retained in `init` are released here; the clipper and the picture
    // holder belong to the node tree.
    safeRelease(listener);
    safeRelease(brush);
}

bool EatSprite::init() {
    if (!Node::init()) return false;
    brush = DrawNode::create();
    clipper = ClippingNode::create(nullptr);  // no stencil until the first bite: all of it shows
    if (!brush || !clipper) return false;
    // The brush never becomes a child, so this reference is what keeps it alive between bites.
    brush->retain();
    // Inverted, the clipper shows its content where the stencil is absent. The mask is cleared to
    // alpha 0 and the discs have alpha 1, so the threshold separates the two and only the discs
    // become holes.
    clipper->setInverted(true);
    clipper->setAlphaThreshold(0.5f);
    addChild(clipper);
    pictures = Node::create();
    clipper->addChild(pictures);

    listener = EventListenerTouchOneByOne::create();
    listener->retain();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, even if `biteAt` drops the bite. The test uses the
    // pictures' common rectangle, so a press on a transparent corner is claimed as well.
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!framework_detail::isShownOnStage(this)) return false;
        if (!getPicturesBounds().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
        biteAt(touch->getLocation());
        return true;
    };
    // A drag may leave the pictures and come back; `biteAt` itself rejects the points that are too
    // far away.
    listener->onTouchMoved = [this](Touch* touch, Event*) { biteAt(touch->getLocation()); };
    return true;
}

void EatSprite::onEnter() {
    Node::onEnter();
    // The node can enter the stage repeatedly, so the listener and the timer are each added only
    // if they are not already active.
    if (!listener->isRegistered()) getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    if (!isScheduled(kCheckTimer)) schedule([this](float) { check(); }, kCheckInterval, kCheckTimer);
}

void EatSprite::addSprite(Sprite* sprite) {
    if (!sprite) return;
    // A child needs to be free of its old parent first; skipping the clean-up keeps the sprite's
    // running actions.
    if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
    pictures->addChild(sprite);
    // The next measurement includes the new picture and replays the earlier bites over it.
    measured = false;
}

void EatSprite::reset() {
    bites.clear();
    // Without a stencil the pictures show whole again. The mask pointer is dropped with it, so the
    // next bite builds a new mask.
    clipper->setStencil(nullptr);
    biteMask = nullptr;
    tooManyLogged = false;
    measured = false;
    // The next check measures afresh and reports 0.
    firstCheckDone = false;
}

// Returns the union of the children's boxes, hidden children included, or a zero rectangle if none
// has an area. Boxes (0, 0, 100, 50) and (80, -10, 40, 40) give (0, -10, 120, 60).
Rect EatSprite::getPicturesBounds() const {
    bool any = false;
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    for (Node* child : pictures->getChildren()) {
        const Rect box = child->getBoundingBox();
        if (box.size.width <= 0.0f || box.size.height <= 0.0f) continue;
        // The first real box sets the limits; starting from zeros would always pull the origin
        // into the union.
        if (!any) {
            minX = box.getMinX();
            minY = box.getMinY();
            maxX = box.getMaxX();
            maxY = box.getMaxY();
            any = true;
            continue;
        }
        minX = std::min(minX, box.getMinX());
        minY = std::min(minY, box.getMinY());
        maxX = std::max(maxX, box.getMaxX());
        maxY = std::max(maxY, box.getMaxY());
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect::ZERO;
}

// Returns true only if a new bite was recorded. Points closer than `kMinBiteStep` to the latest
// bite are dropped, so a resting finger does not fill the list.
bool EatSprite::biteAt(const Vec2& worldPoint) {
    const Vec2 centre = convertToNodeSpace(worldPoint);
    if (!bites.empty() && (centre - bites.back()).length() < kMinBiteStep) return false;
    const Rect bounds = getPicturesBounds();
    // A disc that misses the pictures' bounds altogether can eat nothing.
    if (centre.x < bounds.getMinX() - kBiteRadius || centre.x > bounds.getMaxX() + kBiteRadius ||
        centre.y < bounds.getMinY() - kBiteRadius || centre.y > bounds.getMaxY() + kBiteRadius) {
        return false;
    }
    if (bites.size() >= kMaxBites) {
        if (!tooManyLogged) log("EatSprite: more than %zu bites, further bites are dropped", kMaxBites);
        tooManyLogged = true;
        return false;
    }
    // The bite must be in the list before painting, because `paintBite` may rebuild the mask from
    // that list.
    bites.push_back(centre);
    paintBite(centre);
    // With no current measurement, `measureWhole` will mark this bite later from the list.
    if (measured) markBite(centre);
    return true;
}

void EatSprite::paintBite(const Vec2& centre) {
    // Without a renderer nothing is drawn; the bites are kept for the count.
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer || !renderer->getContext()) return;
    // A disc that would cross the mask's border needs a larger mask, and the rebuild already draws
    // the new bite.
    const bool inside = centre.x - kBiteRadius >= maskRect.getMinX() && centre.x + kBiteRadius <= maskRect.getMaxX() &&
                        centre.y - kBiteRadius >= maskRect.getMinY() && centre.y + kBiteRadius <= maskRect.getMaxY();
    if (!biteMask || !inside) {
        rebuildMask();
        return;
    }
    // The brush still has the scale and position set by the last `rebuildMask`, so node
    // coordinates land on the right mask pixels. `begin` is used without clearing to keep the
    // earlier holes.
    brush->clear();
    brush->drawDot(centre, kBiteRadius, Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    biteMask->begin();
    brush->visit();
    biteMask->end();
}

void EatSprite::rebuildMask() {
    // The pictures and a bite's reach around them, and every bite made so far.
    const Rect bounds = getPicturesBounds();
    // An accepted centre may lie one radius outside the bounds and its disc reaches one radius
    // further. Two radii therefore hold every possible bite until the pictures' bounds change.
    const float reach = 2.0f * kBiteRadius;
    float minX = bounds.getMinX() - reach, minY = bounds.getMinY() - reach;
    float maxX = bounds.getMaxX() + reach, maxY = bounds.getMaxY() + reach;
    // Bites made before the pictures changed may lie outside the present bounds.
    for (const Vec2& b : bites) {
        minX = std::min(minX, b.x - kBiteRadius);
        minY = std::min(minY, b.y - kBiteRadius);
        maxX = std::max(maxX, b.x + kBiteRadius);
        maxY = std::max(maxY, b.y + kBiteRadius);
    }
    minX = std::floor(minX);
    minY = std::floor(minY);
    maxX = std::ceil(maxX);
    maxY = std::ceil(maxY);
    const float width = maxX - minX;
    const float height = maxY - minY;
    // A mask 4096 points wide gets scale 0.5 and 2048 pixels, and is drawn at scale 2 to cover its
    // full area again.
    maskScale = std::min(1.0f, kMaxMeasureSide / std::max(width, height));
    RenderTexture* mask = RenderTexture::create(std::max(1, int(std::ceil(width * maskScale))),
                                                std::max(1, int(std::ceil(height * maskScale))));
    // On failure the previous stencil and `maskRect` stay as they were, and the bite remains in
    // the list.
    if (!mask) return;
    maskRect = Rect(minX, minY, width, height);
    mask->setAnchorPoint(Vec2::ZERO);
    mask->setPosition(minX, minY);
    mask->setScale(1.0f / maskScale);
    clipper->setStencil(mask);
    biteMask = mask;

    brush->clear();
    for (const Vec2& b : bites) brush->drawDot(b, kBiteRadius, Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    brush->setScale(maskScale);
    // Maps a point p to (p - corner) * scale. With corner (-100, -60) and scale 0.5 the brush sits
    // at (50, 30), so a bite at (20, 0) is drawn at (60, 30).
    brush->setPosition(Vec2(minX, minY) * -maskScale);
    biteMask->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    brush->visit();
    biteMask->end();
    brush->clear();
}

// Marks the cells whose centre lies within the disc, visiting only the disc's bounding square. The
// limits are clamped to the grid, so a disc entirely beside it gives an empty loop. Marking a cell
// twice changes nothing, so overlapping bites count once.
void EatSprite::markBite(const Vec2& centre) {
    if (columns <= 0 || rows <= 0) return;
    const int c0 = std::max(0, int(std::floor((centre.x - kBiteRadius - gridOrigin.x) / kCellSize)));
    const int c1 = std::min(columns - 1, int(std::floor((centre.x + kBiteRadius - gridOrigin.x) / kCellSize)));
    const int r0 = std::max(0, int(std::floor((centre.y - kBiteRadius - gridOrigin.y) / kCellSize)));
    const int r1 = std::min(rows - 1, int(std::floor((centre.y + kBiteRadius - gridOrigin.y) / kCellSize)));
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const Vec2 cell = gridOrigin + Vec2((float(c) + 0.5f) * kCellSize, (float(r) + 0.5f) * kCellSize);
            if ((cell - centre).lengthSquared() <= kBiteRadius * kBiteRadius) eaten[size_t(r * columns + c)] = 1;
        }
    }
}

void EatSprite::measureWhole() {
    measured = true;
    const Rect bounds = getPicturesBounds();
    // The origin is rounded down to a multiple of the cell size; for example, cells of 4 and a
    // left edge of 13 would start at 12. The counts are taken from this origin, so the far edges
    // stay covered.
    gridOrigin = Vec2(std::floor(bounds.getMinX() / kCellSize) * kCellSize,
                      std::floor(bounds.getMinY() / kCellSize) * kCellSize);
    columns = bounds.size.width > 0.0f ? int(std::ceil((bounds.getMaxX() - gridOrigin.x) / kCellSize)) : 0;
    rows = bounds.size.height > 0.0f ? int(std::ceil((bounds.getMaxY() - gridOrigin.y) / kCellSize)) : 0;
    // Both arrays are stored row by row, indexed `r * columns + c`, and must always have the same
    // size.
    opaque.assign(size_t(columns) * size_t(rows), 0);
    eaten.assign(opaque.size(), 0);
    if (!opaque.empty() && !measureWithRenderer()) measureWithRectangles();
    wholeCells = int(std::count(opaque.begin(), opaque.end(), uint8_t(1)));
    // `eaten` has just been zeroed, so all earlier bites are marked again on the new grid.
    for (const Vec2& bite : bites) markBite(bite);
}

// Draws the pictures into a texture and samples one pixel per cell. It returns false before
// touching `opaque` if a renderer, texture or image is unavailable, so the caller can fall back on
// rectangles. The holder is drawn without its clipper, so existing holes do not reduce the whole.
bool EatSprite::measureWithRenderer() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer || !renderer->getContext()) return false;
    const float width = float(columns) * kCellSize;
    const float height = float(rows) * kCellSize;
    const float scale = std::min(1.0f, kMaxMeasureSide / std::max(width, height));
    const int pixelsWide = std::max(1, int(std::ceil(width * scale)));
    const int pixelsHigh = std::max(1, int(std::ceil(height * scale)));
    RenderTexture* target = RenderTexture::create(pixelsWide, pixelsHigh);
    if (!target) return false;

    // The holder is drawn alone, shifted so that the grid's corner is the texture's.
    const Vec2 position = pictures->getPosition();
    const float oldScaleX = pictures->getScaleX();
    const float oldScaleY = pictures->getScaleY();
    pictures->setScale(scale);
    pictures->setPosition(gridOrigin * -scale);
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    pictures->visit();
    target->end();
    // This is the same node that is shown on screen, so its transform is restored before anything
    // can return.
    pictures->setScale(oldScaleX, oldScaleY);
    pictures->setPosition(position);

    Image* image = target->newImage(true);
    if (!image) return false;
    const uint8_t* pixels = image->getData();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Samples at the cell's centre; the limit keeps rounding from stepping past the last
            // pixel.
            const int x = std::min(pixelsWide - 1, int((float(c) + 0.5f) * kCellSize * scale));
            const int yUp = std::min(pixelsHigh - 1, int((float(r) + 0.5f) * kCellSize * scale));
            const int y = pixelsHigh - 1 - yUp;  // the image's rows run top to bottom
            // Four bytes per pixel, with alpha as the fourth.
            const uint8_t alpha = pixels[(size_t(y) * size_t(pixelsWide) + size_t(x)) * 4 + 3];
            opaque[size_t(r * columns + c)] = alpha >= kOpaqueAlpha ? 1 : 0;
        }
    }
    image->release();
    return true;
}

void EatSprite::measureWithRectangles() {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Vec2 cell = gridOrigin + Vec2((float(c) + 0.5f) * kCellSize, (float(r) + 0.5f) * kCellSize);
            for (Node* child : pictures->getChildren()) {
                if (!child->isVisible()) continue;
                // Testing in the child's own space handles rotated and scaled pictures.
                // Transparent areas inside the rectangle count as opaque here, unlike in the
                // rendered measurement.
                const Vec2 local = child->getParentToNodeTransform().apply(cell);
                const Size& size = child->getContentSize();
                if (local.x >= 0.0f && local.y >= 0.0f && local.x < size.width && local.y < size.height) {
                    opaque[size_t(r * columns + c)] = 1;
                    break;
                }
            }
        }
    }
}

float EatSprite::getEatenFraction() {
    if (!measured) measureWhole();
    // With nothing opaque there is no whole to divide by.
    if (wholeCells <= 0) return 0.0f;
    int eatenCells = 0;
    for (size_t i = 0; i < opaque.size(); ++i) {
        // Bites over transparent cells are ignored, so the result stays between 0 and 1.
        if (opaque[i] && eaten[i]) ++eatenCells;
    }
    return float(eatenCells) / float(wholeCells);
}

void EatSprite::check() {
    float fraction = 0.0f;
    if (!firstCheckDone) {
        // The first check takes the measure of the whole and counts nothing as eaten yet.
        measureWhole();
        // Bites made before this check were replayed by the measurement and show up in the next
        // report.
        firstCheckDone = true;
    } else {
        fraction = getEatenFraction();
    }
    if (!callback) return;
    // The callback may remove this node, so it is kept alive until the call returns; no member may
    // be used after `release`. Calling a copy lets the callback replace `callback` while it runs.
    retain();
    auto call = callback;
    call(fraction);
    release();
}
