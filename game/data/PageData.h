#pragma once

#include <map>
#include <string>

#include "engine/base/Map.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture2D.h"

/// General maps by key that carry choices between screens (only the icing
/// record uses them, through addIcePageData), and the reset of every step
/// record. Static members only; engine thread only.
class PageData {
public:
    static std::map<std::string, int> intData;
    /// Design positions.
    static std::map<std::string, engine::Vec2> positionData;
    /// Each entry holds one reference on its texture.
    static engine::Map<std::string, engine::Texture2D*> picPath;

    /// Empties the three maps (releasing the textures), then clears the
    /// decoration, paper-cup and stirring-tool records. The chosen flavour and
    /// GameData are left alone.
    static void clear();
};
