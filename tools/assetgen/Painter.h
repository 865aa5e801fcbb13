#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

/// An sRGB colour, components 0–1.
struct Rgb {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
};

/// `hex` is 0xRRGGBB.
Rgb rgb(unsigned hex);
Rgb mix(Rgb a, Rgb b, double t);
Rgb darker(Rgb c, double amount = 0.35);
Rgb lighter(Rgb c, double amount = 0.45);

/// A cairo image surface with the drawing vocabulary of the placeholder art. Coordinates are picture
/// pixels with the origin at the top-left and y down (cairo's), unlike the game's y-up design space.
class Painter {
public:
    /// `opaque` makes an RGB surface (written without alpha), otherwise ARGB starting fully transparent.
    Painter(int width, int height, bool opaque);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() const { return context; }
    cairo_surface_t* surface() const { return target; }
    int width() const { return w; }
    int height() const { return h; }

    // Paths (they replace the current path).
    void roundRect(double x, double y, double rw, double rh, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    void star(double cx, double cy, double outer, double inner, int points, double rotationDeg = -90.0);
    void heart(double cx, double cy, double size);
    void polygon(const std::vector<double>& xy);

    // Paint the current path (preserving it when asked).
    void fill(Rgb c, double alpha = 1.0, bool preserve = false);
    /// Vertical gradient from `top` at y0 to `bottom` at y1.
    void fillVertical(Rgb top, Rgb bottom, double y0, double y1, bool preserve = false);
    /// Radial highlight: `inner` at (cx, cy) fading to `outer` at radius r.
    void fillRadial(Rgb inner, Rgb outer, double cx, double cy, double r, bool preserve = false);
    void stroke(Rgb c, double width, double alpha = 1.0, bool preserve = false);
    /// Fill with a vertical gradient of `c` and outline with its darker shade: the house style.
    void blob(Rgb c, double y0, double y1, double outlineWidth = 4.0);
    /// A soft white gloss ellipse for a shiny look.
    void gloss(double cx, double cy, double rx, double ry, double alpha = 0.45);
    void line(double x0, double y0, double x1, double y1, Rgb c, double width, double alpha = 1.0);

    /// Text centred on (cx, cy), DejaVu Sans; `halo` draws a white outline behind it for readability.
    /// A positive `maxWidth` shrinks the size until the text fits that width.
    void text(const std::string& s, double cx, double cy, double size, Rgb c, bool bold = true,
              bool halo = true, double maxWidth = 0.0);
    /// The small name label at the bottom of a picture (skipped for tiny pictures).
    void label(const std::string& s);

    /// Fills the whole surface.
    void clear(Rgb c);

    std::vector<unsigned char> encodePng() const;
    std::vector<unsigned char> encodeJpeg(int quality) const;

private:
    int w = 0;
    int h = 0;
    bool rgbOnly = false;
    cairo_surface_t* target = nullptr;
    cairo_t* context = nullptr;
};

}  // namespace assetgen
