/*
 * Draws pictures on a cairo image surface and encodes them in memory as PNG or JPEG bytes. Shape
 * methods replace the current path; the fill and stroke methods then paint it and consume it
 * unless told to preserve it, so a shape comes first and its paint calls straight after. Combined
 * looks such as blob, gloss and text are built from the same path-then-paint steps. The one cairo
 * context carries path, colour and line width from call to call, so the order of calls matters.
 */
#include "Painter.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

// Each byte is divided by 255, so 0xFF8000 becomes r 1.0, g 0.502, b 0.0; bits above the low 24
// are ignored.
Rgb rgb(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Blends towards a dark warm brown, not black, so even an amount of 1 keeps a brown tone.
Rgb darker(Rgb c, double amount) { return mix(c, Rgb{0.15, 0.08, 0.05}, amount); }
Rgb lighter(Rgb c, double amount) { return mix(c, Rgb{1.0, 1.0, 1.0}, amount); }

Painter::Painter(int width, int height, bool opaque) : w(width), h(height), rgbOnly(opaque) {
    target = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height);
    context = cairo_create(target);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    // A new surface starts zeroed, which would show as black without alpha, hence the white base.
    if (opaque) clear(Rgb{1.0, 1.0, 1.0});
}

Painter::~Painter() {
    cairo_destroy(context);
    cairo_surface_destroy(target);
}

void Painter::roundRect(double x, double y, double rw, double rh, double radius) {
    // Limits the radius to half the shorter side, or the corner arcs would overlap: a 100 x 40 box
    // asked for radius 30 gets 20 and has half-circle ends.
    radius = std::min({radius, rw / 2.0, rh / 2.0});
    cairo_new_path(context);
    cairo_new_sub_path(context);
    // The arcs run clockwise on screen from the top-right corner; cairo_arc itself adds the
    // straight edge from the end of the previous arc.
    cairo_arc(context, x + rw - radius, y + radius, radius, -M_PI / 2.0, 0.0);
    cairo_arc(context, x + rw - radius, y + rh - radius, radius, 0.0, M_PI / 2.0);
    cairo_arc(context, x + radius, y + rh - radius, radius, M_PI / 2.0, M_PI);
    cairo_arc(context, x + radius, y + radius, radius, M_PI, 1.5 * M_PI);
    cairo_close_path(context);
}

void Painter::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(context);
    cairo_save(context);
    cairo_translate(context, cx, cy);
    // A zero scale would make the matrix non-invertible and put the context into a lasting error
    // state, hence the 0.01 floor.
    cairo_scale(context, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_arc(context, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    // Restoring before any stroke keeps the pen unscaled, so outlines have an even width; the path
    // is not part of the saved state and survives.
    cairo_restore(context);
    cairo_close_path(context);
}

void Painter::star(double cx, double cy, double outer, double inner, int points, double rotationDeg) {
    cairo_new_path(context);
    // Even vertices lie on the outer radius and odd ones on the inner. Five points give ten
    // vertices 36 degrees apart, and a rotation of -90 puts the first tip at the top, because y
    // runs down.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(context, x, y); else cairo_line_to(context, x, y);
    }
    cairo_close_path(context);
}

void Painter::heart(double cx, double cy, double size) {
    const double s = size / 2.0;
    cairo_new_path(context);
    // Starts at the bottom tip, curves up the left side to the notch and back down the right. Size
    // 100 puts the tip 47.5 below cy and the notch 22.5 above it.
    cairo_move_to(context, cx, cy + s * 0.95);
    cairo_curve_to(context, cx - s * 1.3, cy + s * 0.1, cx - s * 1.0, cy - s * 1.0, cx, cy - s * 0.45);
    cairo_curve_to(context, cx + s * 1.0, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.95);
    cairo_close_path(context);
}

void Painter::polygon(const std::vector<double>& xy) {
    cairo_new_path(context);
    // Takes flat x, y pairs; an odd value left at the end is dropped.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (i == 0) cairo_move_to(context, xy[i], xy[i + 1]); else cairo_line_to(context, xy[i], xy[i + 1]);
    }
    cairo_close_path(context);
}

void Painter::fill(Rgb c, double alpha, bool preserve) {
    cairo_set_source_rgba(context, c.r, c.g, c.b, alpha);
    preserve ? cairo_fill_preserve(context) : cairo_fill(context);
}

void Painter::fillVertical(Rgb top, Rgb bottom, double y0, double y1, bool preserve) {
    // The gradient runs in surface coordinates, not relative to the shape, so y0 and y1 should
    // normally be the shape's own top and bottom; beyond them the end colours continue.
    cairo_pattern_t* p = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0.0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, bottom.r, bottom.g, bottom.b);
    cairo_set_source(context, p);
    preserve ? cairo_fill_preserve(context) : cairo_fill(context);
    // The context holds its own reference to the pattern, so only the local one is released here.
    cairo_pattern_destroy(p);
}

void Painter::fillRadial(Rgb inner, Rgb outer, double cx, double cy, double r, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0.0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, outer.r, outer.g, outer.b);
    cairo_set_source(context, p);
    preserve ? cairo_fill_preserve(context) : cairo_fill(context);
    cairo_pattern_destroy(p);
}

void Painter::stroke(Rgb c, double width, double alpha, bool preserve) {
    cairo_set_source_rgba(context, c.r, c.g, c.b, alpha);
    cairo_set_line_width(context, width);
    preserve ? cairo_stroke_preserve(context) : cairo_stroke(context);
}

void Painter::blob(Rgb c, double y0, double y1, double outlineWidth) {
    fillVertical(lighter(c, 0.35), c, y0, y1, true);
    // The fill kept the path for the outline. Without an outline it must be dropped by hand, or it
    // would linger after the call.
    if (outlineWidth > 0.0) stroke(darker(c, 0.45), outlineWidth); else cairo_new_path(context);
}

void Painter::gloss(double cx, double cy, double rx, double ry, double alpha) {
    ellipse(cx, cy, rx, ry);
    fill(Rgb{1.0, 1.0, 1.0}, alpha);
}

void Painter::line(double x0, double y0, double x1, double y1, Rgb c, double width, double alpha) {
    cairo_new_path(context);
    cairo_move_to(context, x0, y0);
    cairo_line_to(context, x1, y1);
    stroke(c, width, alpha);
}

void Painter::text(const std::string& s, double cx, double cy, double size, Rgb c, bool bold, bool halo,
                   double maxWidth) {
    if (s.empty()) return;
    cairo_save(context);
    cairo_select_font_face(context, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting and subpixel order depend on the machine's font settings: pin them for identical output.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
    cairo_text_extents_t ext;
    cairo_text_extents(context, s.c_str(), &ext);
    // Scales by the measured ratio, then measures again for centring: text 200 wide at size 20
    // with maxWidth 100 drops to size 10. The halo is not counted in the width.
    if (maxWidth > 0.0 && ext.width > maxWidth) {
        size *= maxWidth / ext.width;
        cairo_set_font_size(context, size);
        cairo_text_extents(context, s.c_str(), &ext);
    }
    // Subtracting the bearings centres the inked box of this very string, not its advance or
    // baseline, so the same size can sit on different baselines.
    const double x = cx - ext.width / 2.0 - ext.x_bearing;
    const double y = cy - ext.height / 2.0 - ext.y_bearing;
    cairo_new_path(context);
    cairo_move_to(context, x, y);
    cairo_text_path(context, s.c_str());
    if (halo) {
        cairo_set_source_rgba(context, 1.0, 1.0, 1.0, 0.9);
        // The stroke straddles the glyph edge and the fill then covers its inner half: size 20
        // gives a 4 wide stroke, of which 2 shows outside.
        cairo_set_line_width(context, std::max(2.0, size / 5.0));
        cairo_stroke_preserve(context);
    }
    cairo_set_source_rgb(context, c.r, c.g, c.b);
    cairo_fill(context);
    cairo_restore(context);
}

void Painter::label(const std::string& s) {
    if (s.empty() || w < 40 || h < 30) return;
    // A ninth of the shorter side, held to 9..22: a 100 x 90 picture gets size 10, a 400 x 400 one
    // gets 22.
    const double size = std::clamp(std::min(w, h) / 9.0, 9.0, 22.0);
    text(s, w / 2.0, h - size * 0.9, size, Rgb{0.25, 0.13, 0.1}, true, true, w * 0.92);
}

void Painter::clear(Rgb c) {
    cairo_save(context);
    // SOURCE replaces the pixels, alpha included, instead of blending over them.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(context, c.r, c.g, c.b);
    cairo_paint(context);
    cairo_restore(context);
}

namespace {
// cairo delivers the PNG in several chunks, so each call appends to the vector passed as closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::vector<unsigned char> Painter::encodePng() const {
    cairo_surface_flush(target);
    std::vector<unsigned char> bytes;
    cairo_surface_write_to_png_stream(target, appendBytes, &bytes);
    return bytes;
}

std::vector<unsigned char> Painter::encodeJpeg(int quality) const {
    cairo_surface_flush(target);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and leaves it to the caller, so it is
    // copied and freed after the compressor is destroyed.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before, and the quality is
    // adjusted after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        // cairo keeps native-endian 0xAARRGGBB words.
        const auto* src = reinterpret_cast<const uint32_t*>(data + cinfo.next_scanline * stride);
        for (int x = 0; x < w; ++x) {
            // Alpha is dropped, and cairo's colours are premultiplied, so transparent areas of an
            // ARGB surface come out black; opaque surfaces suit this encoder.
            const uint32_t px = src[x];
            row[x * 3 + 0] = static_cast<unsigned char>((px >> 16) & 0xFF);
            row[x * 3 + 1] = static_cast<unsigned char>((px >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<unsigned char>(px & 0xFF);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace assetgen
