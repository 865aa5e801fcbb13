#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace steps_detail {

/// A sprite of `path` through the texture cache, or null with one log line
/// naming the file and the screen (`who`) that wanted it.
inline engine::Sprite* picture(const std::string& path, const char* who) {
    engine::Sprite* sprite = path.empty() ? nullptr : engine::Sprite::create(path);
    if (!sprite) engine::log("%s: no picture \"%s\"", who, path.c_str());
    return sprite;
}

}  // namespace steps_detail
