#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class DrawNode;
class EventListenerTouchOneByOne;
class RenderTexture;
class Sprite;
}  // namespace engine

/// A picture that is eaten bite by bite. Its pictures are drawn through a
/// clipping node whose inverted stencil is the bites (discs), so every bitten
/// part disappears on screen. The discs are painted once each into a mask
/// (a render texture over the pictures and a bite's reach around them) that
/// is the stencil, so a frame costs the same after three thousand bites as
/// after one. Every touch that begins on the pictures' bounds,
/// and every move step of it, bites a disc of kBiteRadius design points (the
/// touch is swallowed). Every kCheckInterval seconds while on stage it reports
/// the eaten fraction to `callback`: the opaque cells of a coarse grid
/// (kCellSize points) that lie under a bite, over the opaque cells of the
/// whole. The first check after `create` or `reset` measures the whole and
/// reports 0.
///
/// The whole is the pictures' combined alpha: they are drawn once into a
/// render texture when a renderer is attached, and a cell counts when the
/// alpha at its centre is at least half. Without a renderer (nothing is
/// drawn anyway) the pictures' content rectangles stand in for the alpha.
class EatSprite : public engine::Node {
public:
    static constexpr float kBiteRadius = 45.0f;
    static constexpr float kCheckInterval = 2.0f;
    static constexpr float kCellSize = 8.0f;
    /// Bites drawn at most; later ones are dropped (one log line). A long
    /// meal at one bite a frame stays far below it.
    static constexpr size_t kMaxBites = 3000;
    /// Bites closer than this to the previous one add nothing and are skipped.
    static constexpr float kMinBiteStep = 2.0f;

    static EatSprite* create();
    EatSprite() = default;
    ~EatSprite() override;
    bool init() override;

    /// Adds a picture to the whole; its position, scale and rotation are in
    /// this node's space. The sprite becomes a child of the picture holder.
    /// Null is ignored.
    void addSprite(engine::Sprite* sprite);
    /// Brings every bite back; the next check measures again and reports 0.
    void reset();
    /// Bites a disc centred on a world point, as a touch does. False when it
    /// was skipped (too close to the last bite, off the pictures, or too many).
    bool biteAt(const engine::Vec2& worldPoint);
    /// The fraction eaten now, 0..1 (0 when nothing is opaque), measuring the
    /// whole first when needed.
    float getEatenFraction();
    size_t getBiteCount() const { return bites.size(); }
    /// The pictures' combined bounds in this node's space.
    engine::Rect getPicturesBounds() const;
    /// The node holding the pictures (inside the clipping node).
    engine::Node* getPictures() const { return pictures; }

    void onEnter() override;

    /// Called with the eaten fraction (0..1) at every check; may be empty.
    std::function<void(float)> callback;

private:
    void check();
    void measureWhole();
    bool measureWithRenderer();
    void measureWithRectangles();
    void markBite(const engine::Vec2& centre);
    /// Paints the bite at `centre` into the mask, making the mask first (with
    /// every earlier bite) when there is none or the bite reaches past it.
    void paintBite(const engine::Vec2& centre);
    void rebuildMask();

    engine::ClippingNode* clipper = nullptr;
    // The mask of the bites, the clipper's stencil once there is a bite; it
    // covers `maskRect` (node space, whole points).
    engine::RenderTexture* biteMask = nullptr;
    engine::Rect maskRect;
    float maskScale = 1.0f;  // texels per point, below 1 only for huge pictures
    engine::DrawNode* brush = nullptr;  // retained; the discs being painted
    engine::Node* pictures = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;  // retained

    std::vector<engine::Vec2> bites;  // node space
    bool tooManyLogged = false;
    bool measured = false;
    bool firstCheckDone = false;
    // The grid of the whole: cells of kCellSize points from `gridOrigin`.
    engine::Vec2 gridOrigin;
    int columns = 0;
    int rows = 0;
    std::vector<uint8_t> opaque;
    std::vector<uint8_t> eaten;
    int wholeCells = 0;
};
