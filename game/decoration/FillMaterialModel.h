#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// One decoration piece placed on the cupcake: the piece's picture centred in
/// its tip frame ("controlTip_bg.png"). The eating and party screens rebuild
/// the cupcake from each piece's picture path (getResourceName), position,
/// z-order, scale and rotation, which are the node's own. Touch handling, the
/// frame's buttons and their timers are not built yet.
class FillMaterialModel : public engine::Sprite {
public:
    /// The frame's side, in points; the picture sits at its centre.
    static constexpr float kFrameSide = 254.0f;

    /// A piece showing the picture at `path`; auto-released, or null when the
    /// frame picture cannot be loaded.
    static FillMaterialModel* create(const std::string& path);

    using engine::Sprite::init;
    virtual bool init(const std::string& path);

    /// The picture path given to create.
    const char* getResourceName() const { return resourceName.c_str(); }
    /// The picture sprite, or null when its file was missing.
    engine::Sprite* getPicture() const { return picture; }

private:
    engine::Sprite* picture = nullptr;
    std::string resourceName;
};
