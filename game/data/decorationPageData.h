#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Sprite.h"
#include "game/decoration/FillMaterialModel.h"

/// The decoration screen's record: the placed pieces and the background,
/// read back by the decoration screen when it is rebuilt and by the eating
/// and party screens.
class decorationPageData {
public:
    /// The pieces in placing order; one reference on each.
    static engine::Vector<FillMaterialModel*> eats;
    /// The background's list position in "CheckBox_8"; −1 the default one.
    static int bgIndex;
    /// The chosen background itself, one reference held, or null.
    static engine::Sprite* bgSprite;

    /// Drops each piece's texture from the texture cache, empties eats
    /// (releasing the pieces), bgIndex = −1, releases bgSprite and sets it null.
    static void clear();
};
