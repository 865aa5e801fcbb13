#pragma once

namespace engine {
class DrawNode;
class Renderer;
}  // namespace engine

namespace hosts {

/// The small bar in the window's lower-left corner that shows the
/// accelerometer's x reading. The host draws it over the finished frame, in
/// window pixels, so it is never part of the game's scene or its screenshots.
class TiltGauge {
public:
    TiltGauge();
    ~TiltGauge();
    TiltGauge(const TiltGauge&) = delete;
    TiltGauge& operator=(const TiltGauge&) = delete;

    /// Draws the gauge for `x` (−1 … 1) onto the screen of `renderer`, whose
    /// drawable is `width` × `height` pixels.
    void draw(engine::Renderer* renderer, int width, int height, float x);

private:
    engine::DrawNode* node = nullptr;
};

}  // namespace hosts
