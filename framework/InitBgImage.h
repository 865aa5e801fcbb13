#pragma once

#include <string>

#include "framework/SingleTon.h"

namespace engine {
class Texture2D;
}

/// Loads full-screen backgrounds as 16-bit textures of their own (outside the
/// texture cache), so that a screen's big picture goes with the screen.
class InitBgImage : public SingleTon<InitBgImage> {
public:
    /// An auto-released RGB565 texture of the picture, or null (and a log line)
    /// when it cannot be loaded.
    engine::Texture2D* crateBgTexNoCache(const std::string& path);
};
