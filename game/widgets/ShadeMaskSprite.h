#pragma once

#include "game/widgets/ShadeSprite.h"

/// A ShadeSprite whose mask slides instead of its source: the source shows
/// where the mask is not (an inverted clip), and the mask rises by the distance.
class ShadeMaskSprite : public ShadeSprite {
public:
    /// Null when either picture cannot be loaded.
    static ShadeMaskSprite* create(const std::string& sourcePath, const std::string& maskPath);

    using ShadeSprite::initSprite;
    /// Both pictures anchored at (0, 0), the source clipped to where the mask is not.
    virtual bool initSprite(const std::string& sourcePath, const std::string& maskPath);

    /// Starts or continues the mask's slide (not while running or once ended).
    void resumAction();
    /// Stops the mask where it is.
    void pasuAction();

protected:
    ShadeMaskSprite() = default;
};
