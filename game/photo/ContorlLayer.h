#pragma once

#include "engine/math/Rect.h"
#include "game/screens/BaseStepLayer.h"

namespace engine {
class ClippingNode;
class Layer;
}  // namespace engine
class PeopleLayer;

/// The photo corner: the character line-up inside an inverted clipping node,
/// so that the photo window can be cut out of everything it draws while the
/// camera's preview shows through, and the corner's overlays (camera, face
/// adjust, group picture) added above it at z 1. The overlays remove
/// themselves. The back key with no overlay up goes on to the scene's
/// start-over question.
class ContorlLayer : public BaseStepLayer {
public:
    static ContorlLayer* create();
    ~ContorlLayer() override;
    bool init() override;

    /// The photo window in world points: 464 × 510 from the scene centre −
    /// (297, 319) + (67, 45), design (90, 206) on a 640 × 960 frame.
    static engine::Rect photoWindow();

    /// Cuts the photo window out of the line-up (adds one window polygon to the stencil).
    void addMask();
    /// Removes every polygon from the stencil: the line-up is drawn whole again.
    void hidMask();
    /// The camera screen at z 1 (the camera-access dialog when the camera is
    /// not enabled). Refused while a camera screen is already up.
    void goToPhoToLayer();
    /// The face adjust screen at z 1.
    void goToAdjustLayer();
    /// The group-picture share screen at z 1.
    void goToShare();

    PeopleLayer* getPeopleLayer() const { return peopleLayer; }
    engine::Layer* getStencilLayer() const { return stencilLayer; }
    engine::ClippingNode* getClipper() const { return clipper; }

private:
    PeopleLayer* peopleLayer = nullptr;
    engine::Layer* stencilLayer = nullptr;
    engine::ClippingNode* clipper = nullptr;
};
