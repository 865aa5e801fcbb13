#pragma once

#include <functional>

#include "engine/math/Vec2.h"

namespace engine {
class ActionInterval;
class Node;
class Sprite;
}  // namespace engine

/// Ready-made moves and prompts. Edges are the visible screen's; positions are
/// in the node's parent space.
class ActionHelper {
public:
    enum ShowDirection { kShowTop = 0, kShowBottom = 1, kShowLeft = 2, kShowRight = 3 };

    /// Places `node` just outside the `direction` edge (its bounding box
    /// touching the edge from outside), level with `target` on the other axis.
    static void setStartPostion(engine::Node* node, const engine::Vec2& target, int direction);
    /// Places the node outside the edge and moves it to `target` in `duration`
    /// seconds with elastic in-out easing of `period`, then calls `done` (may be empty).
    static void show(engine::Node* node, const engine::Vec2& target, int direction, const std::function<void()>& done,
                     float duration = 1.0f, float period = 0.8f);
    /// Moves the node out beyond the `direction` edge in 0.6 s (exponential in), then calls `done`.
    static void hide(engine::Node* node, int direction, const std::function<void()>& done = nullptr);

    /// An endless shake between +angle and −angle degrees, resting in between.
    static engine::ActionInterval* createRoteAction(float angle);
    /// The tool icons' endless shake.
    static engine::ActionInterval* createRotePrompt();
    /// 10 points up and back down, 0.35 s each, endlessly.
    static engine::ActionInterval* createUpDownPrompt();
    /// Endlessly shows `node` moving from `from` to `to` in `duration` seconds,
    /// hidden between two runs (a finger showing a drag).
    static void runMoveHideAction(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to,
                                  float duration);
    /// Cross-fades: `newNode` takes `oldNode`'s position, z-order and parent and
    /// fades in over 0.5 s while the old one (its actions stopped) fades out in
    /// 0.5 s and is removed.
    static void changeFade(engine::Node* oldNode, engine::Node* newNode);
};
