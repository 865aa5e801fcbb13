#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// Small helpers the screens share.
class TrellisHelper {
public:
    /// A sprite whose texture is its own (not in the texture cache), so that a
    /// picture that changes on disk (a face photo) is read afresh each time.
    /// Null when the file is missing or does not decode.
    static engine::Sprite* spriteCreateWithNoCache(const std::string& path);
    /// The first two numbers of "x<sep>y" (missing ones are 0).
    static engine::Vec2 stringToPoint(const std::string& text, const std::string& separator);
    /// True when the world point lies in the node's content rectangle (edges
    /// included), seen through its transform; false for no node.
    static bool isPointInNode(const engine::Node* node, const engine::Vec2& worldPoint);
};
