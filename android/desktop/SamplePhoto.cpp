/*
 * Paints a cartoon face into an RGBA buffer by stacking filled shapes over a vertical gradient.
 * Shapes are given as fractions of the picture, so the face scales with its size, and later shapes
 * cover earlier ones.
 */
#include "android/desktop/SamplePhoto.h"

#include <algorithm>
#include <cmath>

namespace android {

namespace {

struct Rgb {
    uint8_t r, g, b;
};

class Canvas {
public:
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 255) {}

    void set(int x, int y, Rgb c) {
        // Clipping here lets the shape loops run past the edges without checks of their own.
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }

    // Fills an ellipse given in fractions of the picture's width and height.
    void ellipse(float cx, float cy, float rx, float ry, Rgb c) {
        float pcx = cx * width, pcy = cy * height, prx = rx * width, pry = ry * height;
        // The box is one pixel wider on each side because int() drops the fraction; the test below
        // decides which pixels are filled.
        for (int y = int(pcy - pry) - 1; y <= int(pcy + pry) + 1; ++y) {
            for (int x = int(pcx - prx) - 1; x <= int(pcx + prx) + 1; ++x) {
                // The half moves the sample to the pixel's centre. Dividing by the radii turns the
                // ellipse into a unit circle.
                float dx = (x + 0.5f - pcx) / prx, dy = (y + 0.5f - pcy) / pry;
                if (dx * dx + dy * dy <= 1.0f) set(x, y, c);
            }
        }
    }

    // The lower half of an elliptic ring: a smile.
    void smile(float cx, float cy, float rx, float ry, float thickness, Rgb c) {
        float pcx = cx * width, pcy = cy * height, prx = rx * width, pry = ry * height;
        float t = thickness * width;
        // Starting at the centre row leaves out the upper half of the ring.
        for (int y = int(pcy); y <= int(pcy + pry + t) + 1; ++y) {
            for (int x = int(pcx - prx - t) - 1; x <= int(pcx + prx + t) + 1; ++x) {
                float dx = (x + 0.5f - pcx) / prx, dy = (y + 0.5f - pcy) / pry;
                float d = std::sqrt(dx * dx + dy * dy);
                // The distance from the unit circle is scaled back to pixels by the smaller
                // radius. At 480×640 the mouth has radii 67.2 and 51.2 and t is 9.6, so d may
                // differ from 1 by about 0.094.
                if (std::fabs(d - 1.0f) * std::min(prx, pry) <= t * 0.5f) set(x, y, c);
            }
        }
    }

    int width, height;
    std::vector<uint8_t> pixels;
};

}  // namespace

std::vector<uint8_t> SamplePhoto::draw(int width, int height) {
    // The minimum also keeps the radii used below above zero and height - 1 a valid divisor.
    if (width < 16 || height < 16) return {};
    Canvas canvas(width, height);
    // A soft sky-to-peach background, so that the face stands out.
    for (int y = 0; y < height; ++y) {
        float t = float(y) / float(height - 1);
        // Runs from (170, 215, 245) in the top row to (250, 205, 185) in the bottom one, within a
        // byte throughout.
        Rgb c{uint8_t(170 + 80 * t), uint8_t(215 - 10 * t), uint8_t(245 - 60 * t)};
        for (int x = 0; x < width; ++x) canvas.set(x, y, c);
    }
    const Rgb hair{120, 72, 40};
    const Rgb skin{255, 214, 170};
    const Rgb white{255, 255, 255};
    const Rgb dark{50, 40, 45};
    const Rgb cheek{255, 160, 170};
    const Rgb mouth{200, 70, 90};
    // Hair goes first, so that the skin leaves just a rim of it showing.
    canvas.ellipse(0.50f, 0.40f, 0.40f, 0.28f, hair);
    canvas.ellipse(0.50f, 0.50f, 0.34f, 0.27f, skin);
    canvas.ellipse(0.38f, 0.45f, 0.07f, 0.05f, white);
    canvas.ellipse(0.62f, 0.45f, 0.07f, 0.05f, white);
    canvas.ellipse(0.39f, 0.46f, 0.035f, 0.03f, dark);
    canvas.ellipse(0.63f, 0.46f, 0.035f, 0.03f, dark);
    canvas.ellipse(0.30f, 0.56f, 0.05f, 0.025f, cheek);
    canvas.ellipse(0.70f, 0.56f, 0.05f, 0.025f, cheek);
    canvas.smile(0.50f, 0.55f, 0.14f, 0.08f, 0.02f, mouth);
    // The pixels are a member, not a local variable, so without the move they would be copied.
    return std::move(canvas.pixels);
}

}  // namespace android
