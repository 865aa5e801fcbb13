/*
 * Draws the placeholder pictures with cairo, laying overlapping shapes from back to front into a
 * box of w by h pixels. drawArt at the end is the way in: it saves the cairo state, picks a drawer
 * by pic.art and restores the state, so a drawer may move, turn or clip the context freely. The
 * Picture brings two colours, a label and a variant, whose meaning (a frame, a pattern, a layer)
 * differs from drawer to drawer. Composite pictures build or copy a Picture and call another
 * drawer after moving the context. Scattered details come from hash01, so the same input gives the
 * same picture.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <string>

// The placeholder art. Every function draws into a w × h box with the origin at the top-left, y down.
// The look: rounded shapes, vertical gradients, darker outlines, a white gloss, warm bakery colours.

namespace assetgen {
namespace {

// Namespace constants in one file are initialised from top to bottom. kSprinkleColours below
// copies kWhite, so the palette has to stay above it.
const Rgb kWhite{1.0, 1.0, 1.0};
const Rgb kInk = rgb(0x4a2a1a);
const Rgb kCream = rgb(0xfff4dc);
const Rgb kPink = rgb(0xff8fb8);
const Rgb kSteel = rgb(0xb8c4cc);
const Rgb kWood = rgb(0xc98a4b);
const Rgb kChoc = rgb(0x6b3a1f);

// Builds the inner picture of a composite; the fields not set here, such as the label, keep the
// defaults of Picture. cupcake, logo, appIcon and flavorCard hand the result straight to a drawer,
// and there the art tag is not consulted: it only matters to drawArt.
Picture part(Art art, Rgb a, Rgb b, int variant) {
    Picture p;
    p.art = art;
    p.a = a;
    p.b = b;
    p.variant = variant;
    return p;
}

// A cheap deterministic hash for scattering sprinkles and dots.
double hash01(int a, int b) {
    // The multiplications bind before the xor, and unsigned arithmetic wraps, so large products
    // are well defined. The last step maps the hash to 0.0 up to 0.9999 in steps of 0.0001, never
    // 1.0; the pair (0, 0) gives exactly 0.0. Callers pass a different first number for x and for
    // y, otherwise the two would be equal and the dots would lie on a diagonal.
    unsigned x = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return (x % 10000u) / 10000.0;
}

// sprinkles and sprinkle index this with % 7, so the count of entries and that number must change
// together. Other drawers stop earlier: the garden flowers and lollipops of bgTheme use % 6, which
// leaves out the white at the end, and the rainbow topper and the tie-dye cake take the first
// five.
const Rgb kSprinkleColours[] = {rgb(0xff5a8a), rgb(0x5ac8ff), rgb(0xffd43b), rgb(0x7be07b), rgb(0xb57bff),
                                rgb(0xff9a3c), kWhite};

// Scatters short strokes over an ellipse of radii rx and ry. The seed is offset by 7 and 13 to get
// unrelated numbers for angle, distance and tilt. Strokes are centred on their points, so an end
// can reach len / 2 past the ellipse, and callers have to leave that margin. A count of 0 draws
// nothing.
void sprinkles(Painter& p, double cx, double cy, double rx, double ry, int count, int seed, double len) {
    for (int i = 0; i < count; ++i) {
        const double t = hash01(seed, i) * 2.0 * M_PI;
        // The square root spreads the points evenly over the area. Without it they would crowd in
        // the middle: a hash of 0.25 gives radius 0.5, so a quarter of the points fall inside half
        // the radius, which is just a quarter of the area.
        const double r = std::sqrt(hash01(seed + 7, i));
        const double x = cx + std::cos(t) * rx * r;
        const double y = cy + std::sin(t) * ry * r;
        // Half a turn of tilt is enough, because a stroke looks the same when turned by 180
        // degrees.
        const double a = hash01(seed + 13, i) * M_PI;
        p.line(x - std::cos(a) * len / 2, y - std::sin(a) * len / 2, x + std::cos(a) * len / 2,
               y + std::sin(a) * len / 2, kSprinkleColours[i % 7], len / 3.0);
    }
}

// ---------------------------------------------------------------- backgrounds

void wallAndFloor(Painter& p, double w, double h, Rgb wall, Rgb floor, double floorTop) {
    // The radius of 0 matters: the wall and the floor must meet in a straight seam at floorTop and
    // fill the box to its corners. floorTop is in pixels from the top, so callers pass a share of
    // h, such as h * 0.62 in bgKitchen.
    p.roundRect(0, 0, w, floorTop, 0);
    p.fillVertical(lighter(wall, 0.3), wall, 0, floorTop);
    p.roundRect(0, floorTop, w, h - floorTop, 0);
    p.fillVertical(floor, darker(floor, 0.2), floorTop, h);
}

// Lays a checkerboard from y0 until y1 is reached or passed. Tiles are not cut, so the last row
// and column may hang over y1 and w unless the distance divides evenly: from 380 to 620 with size
// 48 gives five rows that end exactly at 620. size must be above 4, as each tile is drawn 4
// smaller than its cell, and a size of 0 would never end the loops.
void tiles(Painter& p, double w, double y0, double y1, Rgb c, double size) {
    for (double y = y0; y < y1; y += size) {
        for (double x = 0; x < w; x += size) {
            p.roundRect(x + 2, y + 2, size - 4, size - 4, 6);
            // Row and column numbers are added and tested for oddness, so neighbours differ both
            // across and down. y does not start at a multiple of size, but one step still raises y
            // / size by one, which keeps the rows alternating.
            p.fill(((static_cast<int>(x / size) + static_cast<int>(y / size)) % 2) ? c : lighter(c, 0.4), 0.9);
        }
    }
}

// The arguments are the outer edge of the glass; the 14 wide frame is stroked along it and so
// sticks out 7 on each side. Both radii of the sun come from ww, which keeps it round in a window
// of any shape, while the cloud is squeezed with the window's height.
void window(Painter& p, double x, double y, double ww, double wh, Rgb frame) {
    p.roundRect(x, y, ww, wh, 18);
    p.fillVertical(rgb(0x9fe0ff), rgb(0xe6f8ff), y, y + wh, true);
    p.stroke(frame, 14);
    p.line(x + ww / 2, y, x + ww / 2, y + wh, frame, 10);
    p.line(x, y + wh / 2, x + ww, y + wh / 2, frame, 10);
    // A sun and a cloud outside.
    p.ellipse(x + ww * 0.75, y + wh * 0.25, ww * 0.09, ww * 0.09);
    p.fill(rgb(0xffe066));
    p.ellipse(x + ww * 0.3, y + wh * 0.3, ww * 0.12, wh * 0.06);
    p.fill(kWhite, 0.9);
}

// y is the top of the board, on which the jars stand. With their lids they reach 82 above it, and
// the board goes 16 below, so callers need that much free wall. The jars are 56 wide and (sw - 40)
// / 4 apart, which leaves space between them once sw is over 264.
void shelfWithJars(Painter& p, double x, double y, double sw, Rgb shelf) {
    p.roundRect(x, y, sw, 16, 6);
    p.blob(shelf, y, y + 16, 3);
    const Rgb jars[] = {rgb(0xff9fbf), rgb(0xffd166), rgb(0x8fd6ff), rgb(0xb5e48c)};
    for (int i = 0; i < 4; ++i) {
        const double jx = x + 20 + i * (sw - 40) / 4.0;
        p.roundRect(jx, y - 70, 56, 70, 14);
        p.blob(jars[i], y - 70, y, 3);
        p.roundRect(jx + 6, y - 82, 44, 14, 5);
        p.blob(rgb(0xd9a066), y - 82, y - 68, 2);
        p.gloss(jx + 18, y - 50, 6, 14, 0.5);
    }
}

// Hangs one 44 wide flag every 60 pixels along a string that falls by 20 over the width. For w 720
// there are 12 flags, the last from x 670 to 714. seed only shifts the colours, so that the two
// rows of bgStudio (seeds 0 and 2) do not repeat each other; it must not be negative, because it
// goes into an array index.
void bunting(Painter& p, double w, double y, int seed) {
    const Rgb flags[] = {rgb(0xff6b9a), rgb(0xffd43b), rgb(0x5ac8ff), rgb(0x7be07b), rgb(0xb57bff)};
    p.line(0, y, w, y + 20, kInk, 3);
    const int n = static_cast<int>(w / 60);
    for (int i = 0; i < n; ++i) {
        const double x = i * 60.0 + 10;
        // The height of the string at this flag: halfway across it is y + 10. Without this the
        // flags would drift off the sloping string.
        const double yy = y + 20.0 * (x / w);
        p.polygon({x, yy, x + 44, yy + 2, x + 22, yy + 48});
        p.fill(flags[(i + seed) % 5], 1.0, true);
        p.stroke(darker(flags[(i + seed) % 5]), 2);
    }
}

// Colour a is the wall, b the floor. The order makes the depth: the tiles and the line that caps
// them come before the window, the curtains go over the window's sides, and the rail is drawn
// after the curtains to cover their top edges (the rail ends at 5.5 % of the height, the curtains
// start at 5 %).
void bgKitchen(Painter& p, const Picture& pic, double w, double h) {
    wallAndFloor(p, w, h, pic.a, pic.b, h * 0.62);
    // A tiled splash-back, a window with curtains, a clock, a shelf of jars and a lamp.
    tiles(p, w, h * 0.38, h * 0.62, darker(pic.a, 0.08), 48);
    p.line(0, h * 0.38, w, h * 0.38, darker(pic.a, 0.3), 6);
    window(p, w * 0.18, h * 0.07, w * 0.38, h * 0.22, kWhite);
    for (int side = 0; side < 2; ++side) {
        // A curtain tied back at its middle: wide at the rail, pinched, flaring out below.
        const double outer = side ? w * 0.6 : w * 0.14;
        // Side 0 is the left curtain and side 1 its mirror image. outer is the edge away from the
        // window's middle, inner the edge towards it, so the same path serves both. The tie sits
        // at 70 % outer and 30 % inner: 0.14 and 0.24 give 0.17 of the width on the left, 0.6 and
        // 0.5 give 0.57 on the right.
        const double inner = side ? w * 0.5 : w * 0.24;
        cairo_t* c = p.cr();
        cairo_new_path(c);
        cairo_move_to(c, outer, h * 0.05);
        cairo_line_to(c, inner, h * 0.05);
        cairo_curve_to(c, inner, h * 0.12, (outer + inner) / 2, h * 0.17, (outer * 0.7 + inner * 0.3), h * 0.19);
        cairo_curve_to(c, (outer + inner) / 2, h * 0.23, inner, h * 0.28, inner, h * 0.31);
        cairo_line_to(c, outer, h * 0.31);
        cairo_close_path(c);
        p.blob(rgb(0xff8fb8), h * 0.05, h * 0.31, 3);
        p.ellipse(outer * 0.7 + inner * 0.3, h * 0.19, w * 0.015, w * 0.015);
        p.fill(rgb(0xffd43b));
    }
    p.roundRect(w * 0.1, h * 0.04, w * 0.56, h * 0.015, 6);
    p.blob(kWood, h * 0.04, h * 0.055, 2);
    p.ellipse(w * 0.8, h * 0.08, w * 0.07, w * 0.07);
    p.fill(kWhite, 1.0, true);
    p.stroke(rgb(0xff6b9a), 6);
    // The longer hand points up and the shorter one, on the next line, to the right, so the clock
    // reads three. Both lengths are shares of w like the dial's radius, so the hands stay inside
    // the dial in a box of any shape.
    p.line(w * 0.8, h * 0.08, w * 0.8, h * 0.08 - w * 0.045, kInk, 4);
    p.line(w * 0.8, h * 0.08, w * 0.8 + w * 0.035, h * 0.08, kInk, 4);
    shelfWithJars(p, w * 0.6, h * 0.25, w * 0.34, kWood);
    // Cupboard doors under the counter line.
    for (int i = 0; i < 3; ++i) {
        // Three doors of 0.28 w with gaps of 0.04 w: they start at 0.04, 0.36 and 0.68, and the
        // last ends at 0.96, which leaves the same margin on both sides. The knob's extra 0.14 is
        // half a door.
        p.roundRect(w * (0.04 + 0.32 * i), h * 0.66, w * 0.28, h * 0.3, 18);
        p.fillVertical(lighter(kWood, 0.35), lighter(kWood, 0.15), h * 0.66, h * 0.96, true);
        p.stroke(darker(kWood, 0.2), 4);
        p.ellipse(w * (0.04 + 0.32 * i + 0.14), h * 0.7, 9, 9);
        p.fill(kSteel);
    }
    p.label(pic.label);
}

// Colour a is the wall and b the coloured stripes of the awning; the floor has a fixed colour. The
// counter, drawn last, runs from 60 % to 72 % of the height, so its foot meets the line where
// wallAndFloor starts the floor.
void bgShop(Painter& p, const Picture& pic, double w, double h) {
    wallAndFloor(p, w, h, pic.a, rgb(0xe8c9a0), h * 0.72);
    // Striped awning.
    for (int i = 0; i < 12; ++i) {
        // Each stripe is one pixel wider than its share of the width. Neighbours therefore
        // overlap, and no hairline of wall shows through where two edges fall inside the same
        // pixel.
        p.roundRect(i * w / 12.0, h * 0.1, w / 12.0 + 1, h * 0.08, 0);
        p.fill(i % 2 ? kWhite : pic.b);
    }
    for (int i = 0; i < 12; ++i) {
        // A scallop's radius is half a stripe and it uses the same test for its colour, so each
        // one closes the stripe above it. They need a loop of their own after the stripes, or the
        // next stripe would cover the edge of the scallop before it.
        p.ellipse(i * w / 12.0 + w / 24.0, h * 0.18, w / 24.0, h * 0.02);
        p.fill(i % 2 ? kWhite : pic.b);
    }
    p.roundRect(w * 0.1, h * 0.02, w * 0.8, h * 0.07, 20);
    p.blob(rgb(0xff6b9a), h * 0.02, h * 0.09, 4);
    p.text("Cake Shop", w / 2, h * 0.055, h * 0.04, kWhite, true, false);
    // Display window with cakes on stands.
    p.roundRect(w * 0.08, h * 0.24, w * 0.84, h * 0.3, 24);
    p.fillVertical(rgb(0xdff6ff), rgb(0xffffff), h * 0.24, h * 0.54, true);
    p.stroke(kWood, 12);
    for (int i = 0; i < 3; ++i) {
        const double cx = w * (0.25 + 0.25 * i);
        p.roundRect(cx - 60, h * 0.44, 120, 14, 7);
        p.blob(kSteel, h * 0.44, h * 0.44 + 14, 2);
        p.roundRect(cx - 50, h * 0.36, 100, h * 0.08, 18);
        p.blob(i == 1 ? rgb(0xfff0a8) : rgb(0xffb3cf), h * 0.36, h * 0.44, 3);
        p.ellipse(cx, h * 0.355, 16, 16);
        p.fill(rgb(0xe0303a));
    }
    // Counter.
    p.roundRect(w * 0.0, h * 0.6, w, h * 0.12, 0);
    p.blob(kWood, h * 0.6, h * 0.72, 0);
    p.label(pic.label);
}

// Colour a is the backdrop and b the floor. The backdrop is lightest at its middle, a little above
// half height, which draws the eye to the place in front of it. The two rows of bunting use seeds
// 0 and 2 so that equal colours do not hang above each other.
void bgStudio(Painter& p, const Picture& pic, double w, double h) {
    p.roundRect(0, 0, w, h, 0);
    p.fillRadial(lighter(pic.a, 0.5), pic.a, w / 2, h * 0.45, h * 0.7);
    bunting(p, w, h * 0.06, 0);
    bunting(p, w, h * 0.14, 2);
    // Spotlights and a photo frame outline.
    for (int i = 0; i < 2; ++i) {
        const double x = i ? w * 0.85 : w * 0.15;
        p.polygon({x - 30, h * 0.2, x + 30, h * 0.2, x + 120 * (i ? -1 : 1), h * 0.75,
                   x - 120 * (i ? -1 : 1) + (i ? -60 : 60), h * 0.75});
        p.fill(kWhite, 0.12);
    }
    p.roundRect(0, h * 0.8, w, h * 0.2, 0);
    p.fillVertical(pic.b, darker(pic.b, 0.2), h * 0.8, h);
    p.label(pic.label);
}

// Colour a is the wall and b the floor. Each balloon's string starts at its lowest point and
// drifts 10 to the right; the middle balloon hangs 4 % of the height lower. Centres are 0.12 w
// apart and balloons 80 wide, so at a width of 720 (86.4 apart) they just clear each other.
void bgParty(Painter& p, const Picture& pic, double w, double h) {
    wallAndFloor(p, w, h, pic.a, pic.b, h * 0.66);
    bunting(p, w, h * 0.05, 1);
    window(p, w * 0.55, h * 0.14, w * 0.32, h * 0.2, kWhite);
    // Balloons.
    const Rgb balloons[] = {rgb(0xff6b9a), rgb(0x5ac8ff), rgb(0xffd43b)};
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.12 + 0.12 * i);
        const double y = h * (0.22 + 0.04 * (i % 2));
        p.line(x, y + 50, x + 10, y + 220, kInk, 2);
        p.ellipse(x, y, 40, 50);
        p.blob(balloons[i], y - 50, y + 50, 3);
        p.gloss(x - 12, y - 18, 8, 14);
    }
    shelfWithJars(p, w * 0.08, h * 0.52, w * 0.4, kWood);
    p.label(pic.label);
}

// Backgrounds the decoration screen offers: variant picks the scene.
void bgTheme(Painter& p, const Picture& pic, double w, double h) {
    // The variant wraps at six, so 8 gives 2, the beach. Cases 0 and default hand over to complete
    // backgrounds, which draw the label themselves, and therefore return; the others break to
    // reach the shared label below. A return swapped for a break would write the label twice.
    // Colours a and b count only in the two scenes handed over.
    switch (pic.variant % 6) {
        case 0: bgKitchen(p, pic, w, h); return;
        case 1: {  // garden
            p.roundRect(0, 0, w, h, 0);
            p.fillVertical(rgb(0x8fd8ff), rgb(0xe0f7ff), 0, h * 0.6);
            p.roundRect(0, h * 0.6, w, h * 0.4, 0);
            p.fillVertical(rgb(0x8be07b), rgb(0x4caf50), h * 0.6, h);
            for (int i = 0; i < 9; ++i) {
                const double x = (i + 0.5) * w / 9.0;
                // Only the height is random, between 68 % and 76 % of h. The columns are even, so
                // flowers neither bunch up nor leave holes.
                const double y = h * (0.68 + 0.08 * hash01(3, i));
                p.line(x, y, x, y + 40, rgb(0x2e7d32), 4);
                p.star(x, y, 18, 9, 5);
                p.fill(kSprinkleColours[i % 6]);
                p.ellipse(x, y, 6, 6);
                p.fill(rgb(0xffe066));
            }
            p.ellipse(w * 0.8, h * 0.12, 60, 60);
            p.fill(rgb(0xffe066));
            break;
        }
        case 2: {  // beach
            p.roundRect(0, 0, w, h, 0);
            p.fillVertical(rgb(0x5ac8ff), rgb(0xc8f0ff), 0, h * 0.5);
            p.roundRect(0, h * 0.5, w, h * 0.15, 0);
            p.fillVertical(rgb(0x1e9be8), rgb(0x5ac8ff), h * 0.5, h * 0.65);
            p.roundRect(0, h * 0.65, w, h * 0.35, 0);
            p.fillVertical(rgb(0xffe3a3), rgb(0xf5c26b), h * 0.65, h);
            p.ellipse(w * 0.2, h * 0.12, 56, 56);
            p.fill(rgb(0xffd43b));
            break;
        }
        case 3: {  // night sky
            p.roundRect(0, 0, w, h, 0);
            p.fillVertical(rgb(0x1a1a4a), rgb(0x4a3a8a), 0, h);
            for (int i = 0; i < 40; ++i) {
                // The sky is scattered in its upper 70 %, so that the stars end above the ground,
                // which begins at 75 %.
                p.star(w * hash01(5, i), h * 0.7 * hash01(6, i), 8, 3.5, 5);
                p.fill(rgb(0xfff3a0));
            }
            p.ellipse(w * 0.75, h * 0.15, 50, 50);
            p.fill(rgb(0xfff3a0));
            // The crescent is a full moon partly covered by a smaller disc in a dark sky colour,
            // moved right by 0.03 w. At a width of 720 the cover's left edge lies 27.6 inside the
            // moon's, and its right edge reaches past the moon, so the light is left on the left
            // side.
            p.ellipse(w * 0.78, h * 0.14, 44, 44);
            p.fill(rgb(0x2a2a5a));
            p.roundRect(0, h * 0.75, w, h * 0.25, 0);
            p.fillVertical(rgb(0x3a2a6a), rgb(0x1a1a3a), h * 0.75, h);
            break;
        }
        case 4: {  // candy land
            p.roundRect(0, 0, w, h, 0);
            p.fillVertical(rgb(0xffd6e8), rgb(0xfff0f6), 0, h);
            for (int i = 0; i < 6; ++i) {
                const double x = (i + 0.5) * w / 6.0;
                const double y = h * (0.55 + 0.1 * hash01(9, i));
                // The stick goes down to the line where the ground starts, and the ground is
                // painted after the loop, which hides the ends of the sticks. The sweet is drawn
                // after its stick for the same reason.
                p.line(x, y, x, h * 0.85, kWhite, 10);
                p.ellipse(x, y, 40, 40);
                p.blob(kSprinkleColours[i % 6], y - 40, y + 40, 3);
                p.ellipse(x, y, 22, 22);
                p.stroke(kWhite, 5);
            }
            p.roundRect(0, h * 0.85, w, h * 0.15, 0);
            p.fillVertical(rgb(0xff9fc8), rgb(0xff6b9a), h * 0.85, h);
            break;
        }
        default: bgParty(p, pic, w, h); return;
    }
    p.label(pic.label);
}

// Colour a is the body and b the front edge. Variant 1 starts 18 lower and has round upper
// corners; other variants fill the box from its top with square corners.
void counter(Painter& p, const Picture& pic, double w, double h) {
    const bool softTop = pic.variant == 1;
    const double top = softTop ? 18.0 : 0.0;
    // The body is made 40 longer than the box. With a corner radius of 30 the lower corners then
    // start 10 below the box, so variant 1 is rounded at the top and still fills the box to its
    // bottom corners.
    p.roundRect(0, top, w, h - top + 40, softTop ? 30 : 0);
    p.fillVertical(lighter(pic.a, 0.2), pic.a, top, h);
    // The counter's front edge and planks.
    p.roundRect(0, top, w, 36, softTop ? 18 : 0);
    p.fillVertical(lighter(pic.b, 0.4), pic.b, top, top + 36);
    // The loop runs from 1 to 5: six planks need five joints, and the outer edges get none.
    for (int i = 1; i < 6; ++i) p.line(i * w / 6.0, top + 36, i * w / 6.0, h, darker(pic.a, 0.2), 3, 0.6);
    p.line(0, top + 36, w, top + 36, darker(pic.b, 0.3), 4);
    p.label(pic.label);
}

// ---------------------------------------------------------------- kitchen things

// The bowl seen from a little above: variant 0 the whole bowl (its alpha is the stencil that clips the
// batter), variant 1 only the front wall that covers the batter's lower edge. Its sides draw in soon below the
// rim: with the blender the bowl stands right of the mixer's on-button, whose right edge is 43 px inside the
// bowl's picture between 57 % and 82 % of its height, and the front wall must leave the button whole.
constexpr double kBowlWaist = 0.8;
// Colour a is the bowl, b the hearts of the front wall. pouringBowl draws this same bowl in a box
// of kUprightW by kUprightH, and pourHollow repeats the 0.48 half width and the 0.3 rim height to
// find the lip. If either share changes here, it must change there too, or the tipped bowl no
// longer meets the stream.
void bowl(Painter& p, const Picture& pic, double w, double h) {
    const double cx = w / 2;
    const double rimY = h * 0.3;
    const double rx = w * 0.48;
    const double ry = h * 0.18;
    // Closed for filling; left open for the outline, which must not draw a line across the opening.
    auto bodyPath = [&](bool closed) {
        cairo_t* c = p.cr();
        cairo_new_path(c);
        cairo_move_to(c, cx - rx, rimY);
        cairo_curve_to(c, cx - rx * kBowlWaist, h * 0.6, cx - rx * 0.5, h * 0.98, cx, h * 0.98);
        cairo_curve_to(c, cx + rx * 0.5, h * 0.98, cx + rx * kBowlWaist, h * 0.6, cx + rx, rimY);
        if (closed) cairo_close_path(c);
    };
    if (pic.variant == 0) {
        // The order is needed: the body is filled first, the rim ellipse and the lighter hollow go
        // over its top, and the outline is stroked last from a new, open path. Stroking the closed
        // path would put a line straight across the opening.
        bodyPath(true);
        p.fillVertical(lighter(pic.a, 0.2), darker(pic.a, 0.15), rimY, h);
        p.ellipse(cx, rimY, rx, ry);
        p.fillVertical(darker(pic.a, 0.3), lighter(pic.a, 0.3), rimY - ry, rimY + ry, true);
        p.stroke(darker(pic.a, 0.45), 5);
        p.ellipse(cx, rimY + ry * 0.15, rx * 0.9, ry * 0.78);
        p.fill(lighter(pic.a, 0.55));
        bodyPath(false);
        p.stroke(darker(pic.a, 0.45), 5);
    } else {
        // The front: the body below the rim's front half.
        cairo_t* c = p.cr();
        cairo_new_path(c);
        cairo_move_to(c, cx - rx, rimY);
        // The front wall's upper edge follows the near half of the rim ellipse. The middle of such
        // a curve lies three quarters of the way to its control points, 0.75 * 1.35, about 1.01 ry
        // below the rim. For h 270 that is 130.2 against the ellipse's lowest point at 129.6, so
        // the two layers fit together.
        cairo_curve_to(c, cx - rx * 0.6, rimY + ry * 1.35, cx + rx * 0.6, rimY + ry * 1.35, cx + rx, rimY);
        cairo_curve_to(c, cx + rx * kBowlWaist, h * 0.6, cx + rx * 0.5, h * 0.98, cx, h * 0.98);
        cairo_curve_to(c, cx - rx * 0.5, h * 0.98, cx - rx * kBowlWaist, h * 0.6, cx - rx, rimY);
        cairo_close_path(c);
        p.fillVertical(lighter(pic.a, 0.25), darker(pic.a, 0.1), rimY, h, true);
        p.stroke(darker(pic.a, 0.45), 5);
        // A stripe of hearts on the bowl.
        for (int i = -2; i <= 2; ++i) {
            // Five hearts, from -2 to 2 about the middle. The spacing follows the bowl's width
            // while the size 26 is fixed: at a width of 300 they are 46 apart.
            p.heart(cx + i * rx * 0.32, h * 0.68, 26);
            p.fill(pic.b);
        }
        p.gloss(cx - rx * 0.55, h * 0.6, 14, 34, 0.35);
    }
    p.label(pic.label);
}

void handMixer(Painter& p, const Picture& pic, double w, double h) {
    // Body with a handle loop; the beaters are separate pictures hanging below it.
    p.roundRect(w * 0.08, h * 0.42, w * 0.62, h * 0.5, 40);
    p.blob(pic.a, h * 0.42, h * 0.92, 5);
    p.roundRect(w * 0.3, h * 0.06, w * 0.62, h * 0.24, 30);
    p.blob(pic.a, h * 0.06, h * 0.3, 5);
    p.roundRect(w * 0.74, h * 0.14, w * 0.16, h * 0.55, 20);
    p.blob(pic.a, h * 0.14, h * 0.69, 5);
    p.ellipse(w * 0.5, h * 0.62, 18, 18);
    p.blob(pic.b, h * 0.62 - 18, h * 0.62 + 18, 3);
    p.gloss(w * 0.25, h * 0.55, 30, 10);
    p.label(pic.label);
}

// Four wire loops a quarter of half a turn apart are seen from the side, so each one's half width
// is the cosine of its angle. A step of variant turns them by 0.33 of half a turn, and three steps
// make 0.99, nearly the starting view, so three frames repeat smoothly.
void whisk(Painter& p, const Picture& pic, double w, double h) {
    const double phase = pic.variant * 0.33;
    p.roundRect(w * 0.42, 0, w * 0.16, h * 0.3, 6);
    p.blob(kSteel, 0, h * 0.3, 3);
    for (int i = 0; i < 4; ++i) {
        const double s = std::cos((phase + i * 0.25) * M_PI);
        // The + 2 keeps a loop that is seen edge-on from vanishing: with variant 0 and i 2 the
        // cosine is 0 and the half width stays 2. fabs is needed because the cosine turns negative
        // behind the quarter turn, and a radius must not.
        p.ellipse(w / 2, h * 0.62, w * 0.42 * std::fabs(s) + 2, h * 0.36);
        p.stroke(darker(kSteel, 0.3), 4);
    }
}

void standMixer(Painter& p, const Picture& pic, double w, double h) {
    // Base, a column at the left and a head reaching right over the bowl; the beater hangs at x 274.5.
    p.roundRect(w * 0.02, h * 0.8, w * 0.6, h * 0.18, 24);
    p.blob(pic.a, h * 0.8, h * 0.98, 5);
    p.roundRect(w * 0.12, h * 0.2, w * 0.26, h * 0.66, 30);
    p.blob(pic.a, h * 0.2, h * 0.86, 5);
    p.roundRect(w * 0.12, h * 0.12, w * 0.86, h * 0.24, 50);
    p.blob(pic.a, h * 0.12, h * 0.36, 5);
    // The shaft is given in pixels while the body around it scales with the box, so it meets the
    // beater only in a box of the picture's real width. It is 36 wide and centred on 274.5, from
    // 256.5 to 292.5.
    p.roundRect(274.5 - 18.0, h * 0.34, 36.0, h * 0.1, 4);
    p.blob(kSteel, h * 0.34, h * 0.44, 3);
    p.gloss(w * 0.35, h * 0.18, 60, 10);
    p.line(w * 0.2, h * 0.16, w * 0.9, h * 0.16, pic.b, 6);
    p.label(pic.label);
}

// The body widens towards its foot. The zigzag of the open top shares the body's two upper corners
// at 12 % and 88 % of the width, so the two parts join without a step; move them together. The
// name is limited to 0.56 w to stay inside the 0.6 w band.
void flourBag(Painter& p, const Picture& pic, double w, double h) {
    p.polygon({w * 0.12, h * 0.2, w * 0.88, h * 0.2, w * 0.94, h * 0.94, w * 0.06, h * 0.94});
    p.blob(pic.a, h * 0.2, h * 0.94, 5);
    p.polygon({w * 0.12, h * 0.2, w * 0.3, h * 0.06, w * 0.5, h * 0.2, w * 0.7, h * 0.06, w * 0.88, h * 0.2});
    p.blob(pic.a, h * 0.06, h * 0.2, 4);
    p.roundRect(w * 0.2, h * 0.42, w * 0.6, h * 0.28, 14);
    p.blob(pic.b, h * 0.42, h * 0.7, 3);
    p.text(pic.label, w / 2, h * 0.56, std::min(w, h) * 0.14, kWhite, true, false, w * 0.56);
}

// Drawn from cap to body, each part overlapping the one before it, so the joints are covered. The
// font follows the smaller of a share of the width and a share of the height, which keeps the text
// on the white label in slim and in squat bottles. pourBottle draws this picture turned over.
void bottle(Painter& p, const Picture& pic, double w, double h) {
    p.roundRect(w * 0.36, h * 0.02, w * 0.28, h * 0.1, 6);
    p.blob(pic.b, h * 0.02, h * 0.12, 3);
    p.roundRect(w * 0.38, h * 0.1, w * 0.24, h * 0.2, 8);
    p.blob(lighter(pic.a, 0.5), h * 0.1, h * 0.3, 3);
    p.roundRect(w * 0.1, h * 0.26, w * 0.8, h * 0.72, w * 0.22);
    p.blob(pic.a, h * 0.26, h * 0.98, 4);
    p.roundRect(w * 0.14, h * 0.5, w * 0.72, h * 0.24, 10);
    p.fill(kWhite, 0.9);
    p.gloss(w * 0.26, h * 0.4, w * 0.06, h * 0.08);
    p.text(pic.label, w / 2, h * 0.62, std::min(w * 0.2, h * 0.08), kInk, true, false, w * 0.66);
}

void pourBottle(Painter& p, const Picture& pic, double w, double h) {
    // The same bottle tipped towards the left, its mouth at the lower left.
    cairo_save(p.cr());
    cairo_translate(p.cr(), w / 2, h / 2);
    cairo_rotate(p.cr(), -100.0 * M_PI / 180.0);
    const double bw = h * 0.9;
    // The box's sides are swapped because the bottle ends up lying down: its length has to fit the
    // width of the picture. Turning by -100 degrees takes the mouth from the top to the left and
    // slightly down. For a box of 200 by 100 the bottle is 90 by 180, and its mouth lands near
    // (11, 66).
    const double bh = w * 0.9;
    cairo_translate(p.cr(), -bw / 2, -bh / 2);
    Picture upright = pic;
    // The copy must change its art before it goes back through drawArt; with PourBottle left in
    // it, drawArt would call this function again without end.
    upright.art = Art::Bottle;
    drawArt(p, upright, bw, bh);
    cairo_restore(p.cr());
}

// Draws one frame of falling liquid in colour a. wobble is 0 for variants 1 and 4, a tenth of the
// width for 2 and minus that for 3; it has opposite signs on the upper and lower control points,
// so the sides snake. The stream narrows from 0.76 w at the top to 0.32 w at the bottom.
// pouringStream draws it leaning.
void stream(Painter& p, const Picture& pic, double w, double h) {
    // Frames 1–3 (or 1–4) wobble the stream; it narrows as it falls and ends in drops.
    const double wobble = ((pic.variant % 3) - 1) * w * 0.1;
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, w * 0.12, 0);
    cairo_curve_to(c, w * 0.2 + wobble, h * 0.35, w * 0.3 - wobble, h * 0.65, w * 0.34, h * 0.86);
    cairo_line_to(c, w * 0.66, h * 0.86);
    cairo_curve_to(c, w * 0.7 + wobble, h * 0.65, w * 0.8 - wobble, h * 0.35, w * 0.88, 0);
    cairo_close_path(c);
    p.fillVertical(lighter(pic.a, 0.35), pic.a, 0, h, true);
    p.stroke(darker(pic.a, 0.3), 2, 0.8);
    for (int i = 0; i < 3; ++i) {
        const double y = h * (0.9 + 0.035 * i) + pic.variant * 2.0;
        // Drops sink by 2 per frame and swap sides with it, which makes them look as if they fall.
        // min keeps the lowest at least its own radius, a tenth of the width, above the bottom
        // edge, so it is not cut off.
        p.ellipse(w * (0.42 + 0.12 * ((i + pic.variant) % 2)), std::min(y, h - w * 0.1), w * 0.1, w * 0.1);
        p.fill(pic.a, 1.0, true);
        p.stroke(darker(pic.a, 0.3), 1.5, 0.8);
    }
    p.line(w * 0.4, h * 0.05, w * 0.45 + wobble * 0.5, h * 0.7, kWhite, w * 0.08, 0.45);
}

// A heap in colour a with specks in b. The two curves share their end points at 85 % of the
// height, the upper making the dome and the lower the rounded foot. The specks use fixed hash
// seeds, so they sit in the same places in mounds of different colours.
void mound(Painter& p, const Picture& pic, double w, double h) {
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, w * 0.04, h * 0.85);
    cairo_curve_to(c, w * 0.2, h * 0.1, w * 0.8, h * 0.1, w * 0.96, h * 0.85);
    cairo_curve_to(c, w * 0.7, h * 1.0, w * 0.3, h * 1.0, w * 0.04, h * 0.85);
    cairo_close_path(c);
    p.blob(pic.a, h * 0.1, h, 3);
    for (int i = 0; i < 12; ++i) {
        p.ellipse(w * (0.2 + 0.6 * hash01(11, i)), h * (0.4 + 0.4 * hash01(12, i)), 3, 3);
        p.fill(pic.b, 0.6);
    }
    p.label(pic.label);
}

// Colour a is the liquid. The light is centred a little up and left of the middle for a wet look,
// and the bubbles are only outlined, so the liquid shows through them. Their places are fixed by
// the hash seeds and do not depend on the picture.
void puddle(Painter& p, const Picture& pic, double w, double h) {
    p.ellipse(w / 2, h / 2, w * 0.47, h * 0.42);
    p.fillRadial(lighter(pic.a, 0.4), pic.a, w * 0.4, h * 0.4, w * 0.5, true);
    p.stroke(darker(pic.a, 0.2), 2);
    for (int i = 0; i < 6; ++i) {
        p.ellipse(w * (0.2 + 0.6 * hash01(21, i)), h * (0.3 + 0.4 * hash01(22, i)), 4, 4);
        p.stroke(kWhite, 2, 0.8);
    }
    p.label(pic.label);
}

void yolk(Painter& p, const Picture& pic, double w, double h) {
    p.ellipse(w / 2, h * 0.55, w * 0.46, h * 0.42);
    p.fill(rgb(0xfffbf0), 1.0, true);
    p.stroke(rgb(0xe8dcc0), 2);
    p.ellipse(w / 2, h * 0.52, w * 0.22, h * 0.22);
    p.blob(rgb(0xffb703), h * 0.3, h * 0.74, 2);
    p.gloss(w * 0.45, h * 0.45, w * 0.06, h * 0.05, 0.7);
    (void)pic;
}

// The side curves have their control points close to the top and bottom edges, which makes a tall
// oval without corners at the two ends. The halves mirror each other about w / 2, so a change of
// one needs the same change in the other.
void egg(Painter& p, const Picture& pic, double w, double h) {
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, w / 2, h * 0.03);
    cairo_curve_to(c, w * 1.0, h * 0.05, w * 0.98, h * 0.97, w / 2, h * 0.97);
    cairo_curve_to(c, w * 0.02, h * 0.97, w * 0.0, h * 0.05, w / 2, h * 0.03);
    cairo_close_path(c);
    p.blob(pic.a, 0, h, 3);
    p.gloss(w * 0.35, h * 0.3, w * 0.1, h * 0.12);
}

void eggCrack(Painter& p, const Picture& pic, double w, double h) {
    // Frame 1: a cracked egg; frame 2: two shell halves opening.
    const double gap = pic.variant == 2 ? w * 0.16 : w * 0.02;
    // side is -1 for the left half and 1 for the right, and multiplies the x offsets, so the left
    // half is the mirror image of the right. The halves move apart by twice gap: 0.04 w for a
    // cracked egg, 0.32 w for an open one. save and restore inside the loop keep one half's shift
    // from adding to the other's or moving the yolk below.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(p.cr());
        cairo_translate(p.cr(), side * gap, 0);
        cairo_t* c = p.cr();
        cairo_new_path(c);
        const double x0 = w / 2;
        cairo_move_to(c, x0, h * 0.05);
        cairo_curve_to(c, x0 + side * w * 0.5, h * 0.05, x0 + side * w * 0.48, h * 0.9, x0, h * 0.95);
        cairo_line_to(c, x0 + side * w * 0.05, h * 0.7);
        cairo_line_to(c, x0 - side * w * 0.04, h * 0.5);
        cairo_line_to(c, x0 + side * w * 0.04, h * 0.3);
        cairo_close_path(c);
        p.blob(rgb(0xfff1dc), 0, h, 3);
        cairo_restore(p.cr());
    }
    if (pic.variant == 2) {
        p.ellipse(w / 2, h * 0.85, w * 0.12, h * 0.12);
        p.fill(rgb(0xffb703));
    }
}

// The egg corner of the mixing screen, in the dish's own pixels (y down). The dish (its picture is also laid
// over the eggs as their front) is only a low front wall: the eggs, placed 25 below and 30 either side of its
// centre, stand out of it with their tops. The wall stays below the sugar spoon's box, which swallows touches
// and rests 23.5 above the dish's centre, and above the sugar bowl in front of it.
constexpr double kDishRimFromBottom = 0.27;  // the wall's top edge, as a share of the height from the bottom
// In pixels, unlike the rim above, which is a share of the height. It leaves room for the outline
// at the bottom of the dish.
constexpr double kDishBottomMargin = 2.0;

// For a height of 100 the wall runs from 73 to 98, the rim ellipse from 73 to 82, and the space
// above 73 stays transparent so the eggs show. The wall's upper edge sags to 1.9 times rimRy below
// top, just inside the rim ellipse's lowest point at 2, so the rim, drawn after it, covers the
// seam.
void eggDish(Painter& p, const Picture& pic, double w, double h) {
    const double top = h * (1.0 - kDishRimFromBottom);
    const double bottom = h - kDishBottomMargin;
    const double rimRy = (bottom - top) * 0.18;
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, w * 0.03, top + rimRy);
    cairo_curve_to(c, w * 0.06, bottom, w * 0.94, bottom, w * 0.97, top + rimRy);
    cairo_curve_to(c, w * 0.8, top + rimRy * 2.2, w * 0.2, top + rimRy * 2.2, w * 0.03, top + rimRy);
    cairo_close_path(c);
    p.blob(pic.a, top, bottom, 4);
    // The rim: a flat band along the wall's top, so that the eggs read as sitting in the dish.
    p.ellipse(w / 2, top + rimRy, w * 0.47, rimRy);
    p.fillVertical(lighter(pic.a, 0.5), pic.a, top, top + rimRy * 2, true);
    p.stroke(darker(pic.a, 0.35), 3);
    p.gloss(w * 0.22, top + (bottom - top) * 0.6, w * 0.05, (bottom - top) * 0.14, 0.4);
    // The size is capped twice: at 18, and at 40 % of the wall's height, so a low wall of 25 gets
    // a size of 10.
    p.text(pic.label, w / 2, top + (bottom - top) * 0.62, std::min(18.0, (bottom - top) * 0.4), darker(pic.a, 0.55),
           true, true, w * 0.5);
}

void plate(Painter& p, const Picture& pic, double w, double h) {
    p.ellipse(w / 2, h / 2, w * 0.48, h * 0.42);
    p.blob(pic.a, 0, h, 4);
    p.ellipse(w / 2, h / 2, w * 0.34, h * 0.28);
    p.stroke(pic.b, 3, 0.7);
    p.label(pic.label);
}

void powderBox(Painter& p, const Picture& pic, double w, double h) {
    p.roundRect(w * 0.15, h * 0.1, w * 0.7, h * 0.8, 14);
    p.blob(pic.a, h * 0.1, h * 0.9, 4);
    p.roundRect(w * 0.1, h * 0.05, w * 0.8, h * 0.16, 8);
    p.blob(darker(pic.a, 0.15), h * 0.05, h * 0.21, 3);
    p.text(pic.label, w / 2, h * 0.52, std::min(w * 0.12, h * 0.16), kWhite, true, false);
}

void butter(Painter& p, const Picture& pic, double w, double h) {
    // Top, front and side share their corners, (0.1, 0.4), (0.72, 0.4), (0.92, 0.12) and (0.72,
    // 0.9), so the block closes without gaps; move a corner in each face that uses it. The top is
    // lightened and the side darkened to look lit from above. The label's x 0.41 is the middle of
    // the front face, not of the box.
    p.polygon({w * 0.1, h * 0.4, w * 0.3, h * 0.12, w * 0.92, h * 0.12, w * 0.72, h * 0.4});
    p.blob(lighter(pic.a, 0.3), h * 0.12, h * 0.4, 3);
    p.polygon({w * 0.1, h * 0.4, w * 0.72, h * 0.4, w * 0.72, h * 0.9, w * 0.1, h * 0.9});
    p.blob(pic.a, h * 0.4, h * 0.9, 3);
    p.polygon({w * 0.72, h * 0.4, w * 0.92, h * 0.12, w * 0.92, h * 0.62, w * 0.72, h * 0.9});
    p.blob(darker(pic.a, 0.15), h * 0.12, h * 0.9, 3);
    p.text(pic.label, w * 0.41, h * 0.65, std::min(w, h) * 0.18, kInk, true, false);
}

// The sugar bowl's box is the scoop area: it reaches up past the spoon's scoop point at rest, so the first
// move of a drag from the spoon fills it. The bowl itself is drawn low in the box, in front of the egg dish
// and clear of its eggs. Variant 0: the bowl with its inside; 1: its front wall, laid over the pile.
constexpr double kSugarMouthY = 0.61;   // the mouth's centre, as a share of the height from the top
constexpr double kSugarBottomY = 0.83;  // the bowl's foot
// In pixels, while the mouth and the foot are shares of the height. sugarPile places its heap by
// kSugarMouthY as well, so the two pictures line up only when drawn in boxes of the same size.
constexpr double kSugarMouthRy = 10.0;

void sugarBowl(Painter& p, const Picture& pic, double w, double h) {
    const double cx = w / 2;
    const double mouth = h * kSugarMouthY;
    const double foot = h * kSugarBottomY;
    const double rx = w * 0.46;
    cairo_t* c = p.cr();
    // Both variants share the sides and the foot and differ in the upper edge: straight for the
    // whole bowl, where the mouth ellipse hides it, and sagging for the front wall. The sag is
    // 0.75 * 1.35 * 10, about 10.1, the depth of the near half of the mouth, so the heap behind
    // shows inside the mouth only.
    auto body = [&](bool frontOnly) {
        cairo_new_path(c);
        cairo_move_to(c, cx - rx, mouth);
        if (frontOnly) {
            cairo_curve_to(c, cx - rx * 0.6, mouth + kSugarMouthRy * 1.35, cx + rx * 0.6, mouth + kSugarMouthRy * 1.35,
                           cx + rx, mouth);
        } else {
            cairo_line_to(c, cx + rx, mouth);
        }
        cairo_curve_to(c, cx + rx, foot - (foot - mouth) * 0.2, cx + rx * 0.55, foot, cx, foot);
        cairo_curve_to(c, cx - rx * 0.55, foot, cx - rx, foot - (foot - mouth) * 0.2, cx - rx, mouth);
        cairo_close_path(c);
    };
    if (pic.variant == 0) {
        body(false);
        p.blob(pic.a, mouth, foot, 4);
        p.ellipse(cx, mouth, rx, kSugarMouthRy);
        p.fillVertical(darker(pic.a, 0.3), lighter(pic.a, 0.2), mouth - kSugarMouthRy, mouth + kSugarMouthRy, true);
        p.stroke(darker(pic.a, 0.45), 4);
    } else {
        body(true);
        p.fillVertical(lighter(pic.a, 0.25), darker(pic.a, 0.1), mouth, foot, true);
        p.stroke(darker(pic.a, 0.45), 4);
        for (int i = -2; i <= 2; ++i) {
            p.heart(cx + i * rx * 0.34, mouth + (foot - mouth) * 0.42, 16);
            p.fill(kWhite, 0.9);
        }
        p.gloss(cx - rx * 0.6, mouth + (foot - mouth) * 0.45, 8, 14, 0.4);
        p.text(pic.label, cx, mouth + (foot - mouth) * 0.75, std::min(16.0, w * 0.1), darker(pic.a, 0.6), true, true,
               w * 0.6);
    }
}

// Centred on the sugar bowl and of the same size: the heap sits in the bowl's mouth, lower after each scoop.
void sugarPile(Painter& p, const Picture& pic, double w, double h) {
    // Variants count from 1: the fill is 1.0, 0.7 and 0.4 for 1, 2 and 3, and the heap rises 14,
    // 9.8 and 5.6 above the mouth. The width shrinks less, to 0.76 of the full one at variant 3,
    // because a used heap gets flat before it gets narrow. From variant 5 on the fill would be
    // negative.
    const double fill = 1.0 - 0.3 * (pic.variant - 1);
    const double mouth = h * kSugarMouthY;
    const double rx = w * 0.42 * (0.6 + 0.4 * fill);
    const double ry = 14.0 * fill;
    // The centre lies 6 below the mouth and the radius is 6 more than ry, so the top is exactly ry
    // above the mouth. The lower half hangs down into the bowl, where the front wall laid over the
    // pile hides it.
    p.ellipse(w / 2, mouth + 6.0, rx, ry + 6.0);
    p.blob(kWhite, mouth - ry, mouth + 12.0, 2);
    for (int i = 0; i < 20; ++i) {
        // The grains lie on the upper half only: the hash, from 0 to nearly 1, is taken upwards
        // from the heap's centre. Sideways it is stretched to -1 up to 1 and kept within 80 % of
        // the heap's width.
        p.ellipse(w / 2 + rx * 0.8 * (2.0 * hash01(31, i) - 1.0), mouth + 6.0 - (ry + 4.0) * hash01(32, i), 2, 2);
        p.fill(rgb(0xc8d8e8));
    }
}

// A sugar spoon lying flat, handle to the left: the picture is a thin strip, because its box swallows touches
// and rests just above the egg dish's eggs. The bowl of the spoon is at the right, round the scoop point
// (82.4 % across, 20.6 % up); variant 1 carries a heap of sugar.
void spoon(Painter& p, const Picture& pic, double w, double h) {
    // The spoon's bowl is wide enough to hold the scoop point: at 82.4 % across and 79.4 % down it
    // is 0.13 of the radius to the right of the centre and 0.61 below it, well inside the ellipse.
    // Keep it inside when changing these four numbers.
    const double bx = w * 0.8;
    const double by = h * 0.52;
    const double brx = w * 0.19;
    const double bry = h * 0.45;
    p.line(h * 0.3, h * 0.42, bx - brx * 0.6, by, darker(kSteel, 0.3), h * 0.36);
    // The same line drawn a second time, thinner and lighter. The widths 0.36 h and 0.24 h leave a
    // dark border of 0.06 h on each side, which outlines the handle.
    p.line(h * 0.3, h * 0.42, bx - brx * 0.6, by, kSteel, h * 0.24);
    p.ellipse(h * 0.3, h * 0.42, h * 0.2, h * 0.2);
    p.blob(kSteel, h * 0.2, h * 0.62, 2);
    p.ellipse(bx, by, brx, bry);
    p.blob(kSteel, by - bry, by + bry, 3);
    p.ellipse(bx, by, brx * 0.72, bry * 0.62);
    p.fill(darker(kSteel, 0.12));
    if (pic.variant == 1) {
        p.ellipse(bx, by - bry * 0.05, brx * 0.66, bry * 0.6);
        p.blob(kWhite, by - bry * 0.65, by + bry * 0.55, 2);
    } else {
        p.gloss(bx - brx * 0.3, by - bry * 0.3, brx * 0.25, bry * 0.2, 0.6);
    }
}

void muffinPan(Painter& p, const Picture& pic, double w, double h) {
    p.roundRect(w * 0.01, h * 0.02, w * 0.98, h * 0.96, 40);
    p.blob(pic.a, 0, h, 5);
    // The hole centres in the game's y-up picture space: front row y 58.5, back row y 106.
    const double fx[] = {84, 222, 360};
    const double bx[] = {87, 219, 351};
    for (int i = 0; i < 3; ++i) {
        for (int row = 0; row < 2; ++row) {
            const double x = row ? bx[i] : fx[i];
            // Turns the y-up places of the holes into picture pixels, so they depend on the box's
            // height: for h 180 the front row lies at 121.5 and the back row at 74. x, y and the
            // hole's radii are plain pixels, so the holes fit the cups only when the pan is drawn
            // at full size.
            const double y = h - (row ? 106.0 : 58.5);
            // The rows are 47.5 apart and a hole is 41 high, so front and back holes stay
            // separate; the columns are at least 132 apart for holes 116 wide.
            p.ellipse(x, y, 58, 20.5);
            p.fillVertical(darker(pic.a, 0.5), darker(pic.a, 0.2), y - 20, y + 20, true);
            p.stroke(darker(pic.a, 0.6), 3);
        }
    }
    p.gloss(w * 0.5, h * 0.1, w * 0.4, 5, 0.3);
    p.label(pic.label);
}

void paperCup(Painter& p, const Picture& pic, double w, double h) {
    // A fluted paper cup; the top edge is where the cake sits. Large variants get a pattern.
    const double top = h * 0.12;
    // The rim is at 12 % of the height, and other pictures rely on it: batterInCup and
    // bakedCupcake are laid over a cup of the same size and put their lower edges by it. The strip
    // above stays transparent.
    p.polygon({w * 0.03, top, w * 0.97, top, w * 0.84, h * 0.98, w * 0.16, h * 0.98});
    p.fillVertical(lighter(pic.a, 0.3), pic.a, top, h, true);
    p.stroke(darker(pic.a, 0.45), std::max(2.0, w / 80.0));
    const int flutes = 9;
    for (int i = 1; i < flutes; ++i) {
        const double t = static_cast<double>(i) / flutes;
        // Each fold starts and ends at the same share of the upper and lower edge, so the folds
        // lean with the cup's sides. The third, t 0.333, runs from 0.343 w at the rim to 0.387 w
        // at the foot. Line widths follow the box but have a lower limit, or they would fade away
        // in icons.
        p.line(w * (0.03 + 0.94 * t), top, w * (0.16 + 0.68 * t), h * 0.98, darker(pic.a, 0.25),
               std::max(1.5, w / 120.0), 0.8);
    }
    // The pattern repeats every four variants, in colour b: 1 dots, 2 hearts, 3 stars, and
    // multiples of four a plain band.
    switch (pic.variant % 4) {
        case 1:
            for (int i = 0; i < 5; ++i) {
                p.ellipse(w * (0.22 + 0.14 * i), h * 0.55, w * 0.035, w * 0.035);
                p.fill(pic.b);
            }
            break;
        case 2:
            for (int i = 0; i < 4; ++i) {
                p.heart(w * (0.27 + 0.15 * i), h * 0.55, w * 0.08);
                p.fill(pic.b);
            }
            break;
        case 3:
            for (int i = 0; i < 4; ++i) {
                p.star(w * (0.27 + 0.15 * i), h * 0.55, w * 0.05, w * 0.022, 5);
                p.fill(pic.b);
            }
            break;
        default:
            p.roundRect(w * 0.1, h * 0.48, w * 0.8, h * 0.1, 4);
            p.fill(pic.b, 0.8);
            break;
    }
    p.label(pic.label);
}

// Two rounded plates, the inner one shaded the other way round, dark at the top and light at the
// bottom, which makes it look sunken.
void tray(Painter& p, const Picture& pic, double w, double h) {
    p.roundRect(w * 0.01, h * 0.05, w * 0.98, h * 0.9, 36);
    p.blob(pic.a, 0, h, 6);
    p.roundRect(w * 0.05, h * 0.14, w * 0.9, h * 0.72, 26);
    p.fillVertical(darker(pic.a, 0.1), lighter(pic.a, 0.2), h * 0.14, h * 0.86);
    p.gloss(w * 0.5, h * 0.12, w * 0.4, 4, 0.4);
    p.label(pic.label);
}

// Batter seen from above: variant 0 the surface, 1 the front lip drawn over the stirring tool. A stage
// number in `b.r`-free form is the label's business; swirl marks come with stages 1–3 (variant + 10 * k).
void batterTop(Painter& p, const Picture& pic, double w, double h) {
    // The variant packs two numbers: tens are the stirring stage, ones the layer. 30 is the
    // surface at stage 3, 21 the lip at stage 2. The lip looks the same at each stage, so the
    // stage matters only to the surface.
    const int stage = pic.variant / 10;
    const bool lip = pic.variant % 10 == 1;
    if (!lip) {
        p.ellipse(w / 2, h / 2, w * 0.47, h * 0.4);
        p.fillRadial(lighter(pic.a, 0.25), pic.a, w * 0.45, h * 0.4, w * 0.5, true);
        p.stroke(darker(pic.a, 0.2), 3);
        if (stage == 0) {
            // Unstirred: lumps of the ingredients.
            for (int i = 0; i < 7; ++i) {
                p.ellipse(w * (0.2 + 0.6 * hash01(41, i)), h * (0.3 + 0.4 * hash01(42, i)), w * 0.06, h * 0.08);
                p.fill(i % 2 ? kWhite : rgb(0xffd166), 0.8);
            }
        } else {
            // Stage 1 gets two rings and stage 3 four. The largest, k 3, has radii 0.42 w and 0.34
            // h and still fits in the batter's 0.47 w and 0.4 h; a higher stage would draw rings
            // over its edge.
            for (int k = 0; k < stage + 1; ++k) {
                p.ellipse(w / 2, h / 2, w * (0.12 + 0.1 * k), h * (0.1 + 0.08 * k));
                p.stroke(lighter(pic.a, 0.4), 4, 0.7);
            }
        }
        p.gloss(w * 0.35, h * 0.35, w * 0.1, h * 0.06, 0.3);
    } else {
        cairo_t* c = p.cr();
        cairo_new_path(c);
        // The lip is a crescent: the two curves share their ends at half height and both sag, the
        // lower one more. Nothing is drawn above half height, so the tool stays visible there and
        // only its foot is covered.
        cairo_move_to(c, w * 0.03, h * 0.5);
        cairo_curve_to(c, w * 0.2, h * 0.75, w * 0.8, h * 0.75, w * 0.97, h * 0.5);
        cairo_curve_to(c, w * 0.85, h * 0.95, w * 0.15, h * 0.95, w * 0.03, h * 0.5);
        cairo_close_path(c);
        p.fill(pic.a, 1.0, true);
        p.stroke(darker(pic.a, 0.2), 2);
    }
    p.label(pic.label);
}

void batterInBowl(Painter& p, const Picture& pic, double w, double h) {
    // Frames 1–6: less and less batter left.
    const double left = 1.0 - (pic.variant - 1) / 6.0;
    // The 0.4 keeps the last frame from shrinking to almost nothing: frame 1 is full size, and
    // frame 6 has 1 / 6 of the batter left, which gives 0.4 + 0.1, half the size. The centre at 55
    // % of the height is repeated in pouringBatter as its turning point.
    p.ellipse(w / 2, h * 0.55, w * 0.46 * (0.4 + 0.6 * left), h * 0.38 * (0.4 + 0.6 * left));
    p.fillRadial(lighter(pic.a, 0.25), pic.a, w * 0.45, h * 0.45, w * 0.5, true);
    p.stroke(darker(pic.a, 0.2), 3);
    p.label(pic.label);
}

// The pouring screen's bowl and its batter are drawn tipped to the right, pouring: the screen turns the bowl
// back by 56.45° while it waits (so it stands upright) and the batter, 5° less, so its surface is level.
constexpr double kPourTip = 56.45 * M_PI / 180.0;
// This angle is kPourTip less kBatterTurn. The three are written as separate numbers, so changing
// one means working out the others again, or the batter's surface is no longer level in the
// waiting bowl.
constexpr double kBatterTip = 51.45 * M_PI / 180.0;
constexpr double kBatterTurn = 5.0 * M_PI / 180.0;
constexpr double kPourScale = 0.5;
// The upright bowl of `bowl` is drawn in this box, shrunk by kPourScale; its hollow is at (w/2, 37 %).
constexpr double kUprightW = 300.0;
constexpr double kUprightH = 270.0;
// The screen puts the bowl's centre at (-90, 230) from the cup it pours into and the stream's centre at
// (0, 80); the batter child sits at (133.5, 129) of the bowl. The stream's picture leans: its top is at
// (40, 105) from its centre (y up), where the bowl's lip meets it.
constexpr double kBowlFromCupX = -90.0;
constexpr double kBowlFromCupY = 230.0;
constexpr double kStreamFromCupY = 80.0;
constexpr double kStreamTopX = 40.0;
constexpr double kStreamTopY = 105.0;
constexpr double kBatterAtX = 133.5;
constexpr double kBatterAtY = 129.0;

struct Point {
    double x;
    double y;
};

// Turns a vector by the angle a. In pixels with y down a positive angle is clockwise, which is
// also how cairo_rotate turns, so places worked out here agree with pictures drawn under
// cairo_rotate.
Point turned(Point v, double a) { return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)}; }

// Where the bowl's hollow lies in a w × h bowl picture (pixels, y down): placed so that, pouring (the
// bowl unturned), the tipped bowl's right lip is at the top of the stream. Waiting, the screen turns the
// picture back about its centre, which brings the bowl well to the right of the centre, into view near the
// left edge.
Point pourHollow(double w, double h) {
    // The right end of the rim as seen from the hollow, already scaled: (72, -9.45), that is 72 to
    // the right and 9.45 above. The 0.48 and the 0.3 are the shares used in bowl. Turned by
    // kPourTip it becomes about (47.7, 54.8), to the right and below.
    const Point rimEnd{0.48 * kUprightW * kPourScale, (0.3 - 0.37) * kUprightH * kPourScale};
    const Point lip = turned(rimEnd, kPourTip);
    // The top of the stream as seen from the bowl's centre. The places are given from the cup with
    // y up: the stream's top is at 80 + 105 = 185 and the bowl at 230, so it is 45 below the bowl,
    // and the minus sign makes that +45 in y-down pixels. Sideways it is 90 + 40 = 130 to the
    // right.
    const Point streamTop{-kBowlFromCupX + kStreamTopX, -(kStreamFromCupY + kStreamTopY - kBowlFromCupY)};
    // Moving back from the stream's top by the lip's offset gives the hollow. With the present
    // numbers that is about 82.3 right of the picture's centre and 9.8 above it.
    return {w / 2 + streamTop.x - lip.x, h / 2 + streamTop.y - lip.y};
}

// The upright bowl of `bowl`, shrunk and turned about its hollow, at pourHollow.
void pouringBowl(Painter& p, const Picture& pic, double w, double h) {
    cairo_t* c = p.cr();
    Picture upright = pic;
    // The words are taken off the copy, as they would be shrunk and tipped with the bowl. They are
    // drawn level at the end, in the picture's own box.
    upright.label.clear();
    const Point hollow = pourHollow(w, h);
    cairo_save(c);
    cairo_translate(c, hollow.x, hollow.y);
    cairo_rotate(c, kPourTip);
    cairo_scale(c, kPourScale, kPourScale);
    // cairo applies the last transformation first. Read from here upwards: the upright bowl's
    // hollow is moved to the origin, then the bowl is shrunk, turned about that point and carried
    // to its place. In another order it would turn about a corner of its box and miss the lip
    // worked out in pourHollow.
    cairo_translate(c, -kUprightW / 2, -kUprightH * 0.37);
    bowl(p, upright, kUprightW, kUprightH);
    cairo_restore(c);
    p.label(pic.label);
}

// The batter of `batterInBowl` (a 230 × 110 box) at the same scale. Its picture is centred on the bowl's
// (kBatterAtX, kBatterAtY) and turned 5° by the screen while the bowl waits, so the batter is drawn where that
// turn brings it onto the bowl's hollow.
void pouringBatter(Painter& p, const Picture& pic, double w, double h) {
    cairo_t* c = p.cr();
    const double bw = 230.0;
    const double bh = 110.0;
    // Uses the size of the bowl's picture, not w and h, which are the batter's own box: the hollow
    // is a place in the bowl's picture.
    const Point hollow = pourHollow(kPourBowlW, kPourBowlH);
    // From the batter picture's centre to the hollow. The height is flipped because kBatterAtY
    // counts from the bottom of the bowl's picture while hollow counts from the top.
    const Point fromBatter{hollow.x - kBatterAtX, hollow.y - (kPourBowlH - kBatterAtY)};
    // The screen will turn this picture by kBatterTurn about its centre, so the offset is turned
    // back by the same angle first. Drawn at the plain offset, the batter would swing away from
    // the hollow by those 5 degrees.
    const Point at = turned(fromBatter, -kBatterTurn);
    Picture flat = pic;
    flat.label.clear();
    cairo_save(c);
    cairo_translate(c, w / 2 + at.x, h / 2 + at.y);
    cairo_rotate(c, kBatterTip);
    cairo_scale(c, kPourScale, kPourScale);
    // The batter turns about the middle of its surface, which batterInBowl puts at 55 % of the
    // height: 115 across and 60.5 down. If that share changes there, change it here.
    cairo_translate(c, -bw / 2, -bh * 0.55);
    batterInBowl(p, flat, bw, bh);
    cairo_restore(c);
}

// The batter falling from the tipped bowl's lip into the cup: the stream of `stream`, leaning so that its top
// is kStreamTopX right of the picture's centre line and its foot on it, in the cup's mouth.
void pouringStream(Painter& p, const Picture& pic, double w, double h) {
    const double sw = 50.0;
    const double top = h / 2 - kStreamTopY;
    // The stream ends 8 above the bottom of the picture. Its top is kStreamTopY above the middle,
    // so the box must be at least 210 high to hold it; at 210 the top is 0 and the fall 202.
    const double fall = h - top - 8.0;
    cairo_t* c = p.cr();
    cairo_save(c);
    cairo_matrix_t lean;
    // A sideways shear: x moves left by kStreamTopX * y / fall while y is unchanged. The strip's
    // middle, x 25, thus lands at w / 2 + 40 at the top and at w / 2 at the foot. The stream leans
    // without being turned, so its upper edge stays level.
    cairo_matrix_init(&lean, 1.0, 0.0, -kStreamTopX / fall, 1.0, w / 2 + kStreamTopX - sw / 2, top);
    cairo_transform(c, &lean);
    stream(p, pic, sw, fall);
    cairo_restore(c);
}

void batterInCup(Painter& p, const Picture& pic, double w, double h) {
    // Drawn over a tray cup of the same size, centred on it: the batter sits in the cup's mouth, whose rim is
    // 12 % below the top. 1: a first layer just inside the rim; 2: a full cup, domed above the rim.
    if (pic.variant == 1) {
        // The two branches only build the path, which the shared fill and outline after them use.
        // The first layer lies between 11 % and 23 % of the height, so it starts right at the
        // cup's rim.
        p.ellipse(w / 2, h * 0.17, w * 0.42, h * 0.06);
    } else {
        cairo_t* c = p.cr();
        cairo_new_path(c);
        cairo_move_to(c, w * 0.05, h * 0.15);
        cairo_curve_to(c, w * 0.1, h * 0.0, w * 0.9, h * 0.0, w * 0.95, h * 0.15);
        cairo_curve_to(c, w * 0.7, h * 0.2, w * 0.3, h * 0.2, w * 0.05, h * 0.15);
        cairo_close_path(c);
    }
    p.fillRadial(lighter(pic.a, 0.3), pic.a, w * 0.4, h * 0.08, w * 0.6, true);
    p.stroke(darker(pic.a, 0.25), 2);
}

void oven(Painter& p, const Picture& pic, double w, double h) {
    // Variant 0: switch at (436, 197) and light at (199, 260), y up. Variant 1: switch at (355, 299).
    p.roundRect(4, 4, w - 8, h - 8, w * 0.07);
    p.blob(pic.a, 0, h, std::max(2.0, w / 90.0));
    // Fractions of the full-size pictures (520 x 420 and 440 x 360), so icons scale the same layout.
    const double sx = w * (pic.variant == 0 ? 436.0 / 520.0 : 355.0 / 440.0);
    // Turns the y-up height of the switch into a share from the top: about 0.53 of h for variant 0
    // and 0.17 for variant 1. These shares place the ring, the dial marks and the buttons below,
    // so a switch moved on the screen needs new numbers here.
    const double sy = h * (1.0 - (pic.variant == 0 ? 197.0 / 420.0 : 299.0 / 360.0));
    p.roundRect(w * 0.06, h * 0.12, w * 0.7, h * 0.7, w * 0.046);
    p.fillVertical(darker(pic.a, 0.5), darker(pic.a, 0.3), h * 0.12, h * 0.82, true);
    p.stroke(darker(pic.a, 0.55), 5);
    p.roundRect(w * 0.8, h * 0.12, w * 0.15, h * 0.7, 16);
    p.fill(lighter(pic.a, 0.3));
    p.ellipse(sx, sy, w * 0.058, w * 0.058);
    p.stroke(darker(pic.a, 0.5), std::max(2.0, w / 130.0));
    // Buttons on the panel, kept clear of the switch (below it when the switch sits high).
    const double first = sy / h < 0.4 ? sy / h + 0.14 : 0.2;
    // With the switch in the middle (variant 0, 0.53) the buttons start at 0.2 and end at 0.45,
    // above it. With the switch high up (variant 1, 0.17) they start 0.14 lower, at about 0.31,
    // and so lie below its dial marks.
    for (int i = 0; i < 3; ++i) {
        p.roundRect(w * 0.83, h * (first + 0.1 * i), w * 0.09, h * 0.05, w * 0.012);
        p.fill(pic.b);
    }
    // Dial marks around the switch, a door handle and little feet.
    for (int i = 0; i < 8; ++i) {
        // Eight marks over 240 degrees, centred on straight up; the - 90 is needed because angle 0
        // points right in cairo. They run from -210 to 30 degrees, about 34 apart, and leave the
        // lowest third of the ring empty as on a real dial.
        const double ang = (-120.0 + i * 240.0 / 7.0 - 90.0) * M_PI / 180.0;
        p.line(sx + std::cos(ang) * w * 0.068, sy + std::sin(ang) * w * 0.068, sx + std::cos(ang) * w * 0.08,
               sy + std::sin(ang) * w * 0.08, darker(pic.a, 0.5), std::max(1.5, w / 260.0));
    }
    p.roundRect(w * 0.68, h * 0.3, w * 0.035, h * 0.34, w * 0.015);
    // ovenFront cuts the door's window out and draws this handle again with the same shares. Move
    // or resize both together, and the same goes for the dark door above.
    p.blob(kSteel, h * 0.3, h * 0.64, std::max(1.5, w / 260.0));
    p.gloss(w * 0.2, h * 0.2, w * 0.1, h * 0.03, 0.25);
    p.roundRect(w * 0.1, h * 0.9, w * 0.12, h * 0.08, w * 0.015);
    p.fill(darker(pic.a, 0.4));
    p.roundRect(w * 0.78, h * 0.9, w * 0.12, h * 0.08, w * 0.015);
    p.fill(darker(pic.a, 0.4));
    p.text(pic.label, w * 0.4, h * 0.07, std::min(22.0, h * 0.05), kWhite, true, false, w * 0.6);
}

// Variant 1 is green for on, any other red for off. The arc runs from -36 to 216 degrees through
// the bottom, which leaves a gap of 108 degrees at the top, and the upright line stands in that
// gap: the usual power sign.
void knob(Painter& p, const Picture& pic, double w, double h) {
    const bool on = pic.variant == 1;
    p.ellipse(w / 2, h / 2, w * 0.44, h * 0.44);
    p.blob(on ? rgb(0x5bd16b) : rgb(0xff5a5a), 0, h, 4);
    p.line(w / 2, h * 0.2, w / 2, h * 0.5, kWhite, w * 0.1);
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), w / 2, h * 0.55, w * 0.22, -M_PI * 0.2, M_PI * 1.2);
    p.stroke(kWhite, w * 0.08);
    (void)pic;
}

void ovenInner(Painter& p, const Picture& pic, double w, double h) {
    // Variant 1 leaves the top strip clear: the picture reaches above its oven there.
    const double top = pic.variant == 1 ? h * 0.12 : 2;
    // The racks below are spaced from top and not from the box, so they stay evenly spread in the
    // lower cavity of variant 1. The cavity ends 2 above the bottom in both variants.
    p.roundRect(2, top, w - 4, h - 2 - top, 18);
    p.fillVertical(rgb(0x3a2a24), rgb(0x6a4a3a), top, h);
    for (int i = 1; i < 4; ++i) {
        const double y = top + (h - top) * i / 4.0;
        p.line(w * 0.05, y, w * 0.95, y, kSteel, 3, 0.7);
    }
    p.label(pic.label);
}

void ovenLight(Painter& p, const Picture& pic, double w, double h) {
    p.ellipse(w / 2, h / 2, w * 0.5, h * 0.5);
    // Drawn with cairo itself because the glow has to fade to nothing: both stops have the same
    // colour and only the alpha falls, so the edge is not tinted. The radius is half the longer
    // side, so in a box that is not square the ellipse cuts the glow off before it has faded on
    // the short sides.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::max(w, h) * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0.0, pic.a.r, pic.a.g, pic.a.b, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1.0, pic.a.r, pic.a.g, pic.a.b, 0.0);
    cairo_set_source(p.cr(), g);
    cairo_fill(p.cr());
    // The context holds its own reference to the pattern after cairo_set_source, so this only
    // gives up ours; without it one pattern would leak for each picture drawn.
    cairo_pattern_destroy(g);
}

// The first oven's front while the tray is inside (its own picture is then transparent): the whole oven body
// with an open window, laid out for its place in the oven (centred at (199, 260), scale 1.05). Oven pixel
// (x, y from the top) of the 520 x 420 oven lands on picture pixel (kFrontLeft + x / 1.05, kFrontTop + y / 1.05).
constexpr double kFrontScale = 1.05;
constexpr double kFrontLeft = 306.0 - 199.0 / kFrontScale;
// The 420 - 260 turns the light's y-up place into pixels from the top. The offsets come to about
// 116.5 and 95.6, and the oven's point (199, 160 from the top) lands on picture pixel (306, 248).
constexpr double kFrontTop = 248.0 - (420.0 - 260.0) / kFrontScale;

void ovenFront(Painter& p, const Picture& pic) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, kFrontLeft, kFrontTop);
    // The screen shows this picture enlarged by kFrontScale, so the oven is drawn smaller by the
    // same factor and comes out at its true size. From here on the coordinates are those of the
    // 520 by 420 oven.
    cairo_scale(cr, 1.0 / kFrontScale, 1.0 / kFrontScale);
    Picture body = pic;
    body.art = Art::Oven;
    body.variant = 0;
    oven(p, body, 520, 420);
    // The window (where the oven art draws its dark door) is cut open, then glazed lightly.
    const double wx = 520 * 0.06, wy = 420 * 0.12, ww = 520 * 0.7, wh = 420 * 0.7;
    // The hole lies 6 inside the dark door that oven draws at the same shares, so a dark border
    // remains as the door's frame.
    p.roundRect(wx + 6, wy + 6, ww - 12, wh - 12, 520 * 0.04);
    // CLEAR erases what is already painted inside the path, the alpha included, which a normal
    // fill cannot do. The operator has to go back to OVER before the glazing, or the later shapes
    // would erase as well. cairo_fill uses up the path, so the rounded rectangle is built again
    // for the glass.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    p.roundRect(wx + 6, wy + 6, ww - 12, wh - 12, 520 * 0.04);
    p.fill(rgb(0xbfe9ff), 0.12);
    p.polygon({wx + ww * 0.1, wy + wh * 0.85, wx + ww * 0.3, wy + wh * 0.1, wx + ww * 0.38, wy + wh * 0.1,
               wx + ww * 0.18, wy + wh * 0.85});
    p.fill(kWhite, 0.22);
    // The handle reaches from x 354 to 372 and the window to 389, so the cut has erased it. It is
    // drawn once more, after the glass and the streak of light.
    p.roundRect(520 * 0.68, 420 * 0.3, 520 * 0.035, 420 * 0.34, 520 * 0.015);
    p.blob(kSteel, 420 * 0.3, 420 * 0.64, 2);
    cairo_restore(cr);
}

void ovenGlass(Painter& p, const Picture& pic, double w, double h) {
    // The first oven's front is laid out in fixed pixels, so w and h are not passed on: that
    // picture has to be made at the size its constants assume.
    if (pic.variant == 1) {
        ovenFront(p, pic);
        return;
    }
    p.roundRect(4, 4, w - 8, h - 8, 22);
    p.fill(rgb(0xbfe9ff), 0.25, true);
    p.stroke(darker(pic.a, 0.3), 10);
    p.polygon({w * 0.1, h * 0.8, w * 0.3, h * 0.15, w * 0.4, h * 0.15, w * 0.2, h * 0.8});
    p.fill(kWhite, 0.35);
    p.roundRect(w * 0.85, h * 0.3, w * 0.05, h * 0.4, 8);
    p.blob(kSteel, h * 0.3, h * 0.7, 2);
}

void ovenBurnt(Painter& p, const Picture& pic, double w, double h) {
    // Variant 1 (the first oven's, placed off its window's centre) leaves a top and a left strip clear.
    const double top = pic.variant == 1 ? h * 0.12 : 2;
    const double left = pic.variant == 1 ? w * 0.1 : 2;
    // Width and height are measured from left and top, so the right and lower edges stay 2 inside
    // the box whichever strips are left clear.
    p.roundRect(left, top, w - 2 - left, h - 2 - top, 18);
    p.fillVertical(rgb(0x1a1410), rgb(0x3a2a20), top, h);
    for (int i = 0; i < 6; ++i) {
        p.ellipse(w * (0.15 + 0.7 * hash01(51, i)), h * (0.2 + 0.5 * hash01(52, i)), w * 0.1, h * 0.08);
        p.fill(rgb(0x5a5a5a), 0.6);
    }
    p.text(pic.label, w / 2, h * 0.88, std::min(20.0, h * 0.08), rgb(0xffa0a0), true, false);
}

void blinkLight(Painter& p, const Picture& pic, double w, double h) {
    p.ellipse(w / 2, h / 2, w * 0.4, h * 0.4);
    p.fillRadial(lighter(pic.a, 0.7), pic.a, w * 0.4, h * 0.4, w * 0.45, true);
    p.stroke(darker(pic.a), 3);
}

void splash(Painter& p, const Picture& pic, double w, double h) {
    p.star(w / 2, h / 2, w * 0.48, w * 0.26, 9, -90);
    p.fill(pic.a, 0.9);
    p.ellipse(w / 2, h / 2, w * 0.24, h * 0.24);
    p.fill(pic.a);
}

// s is the size of the face, not of one feature; callers pass 0.5 to 1.2 times their own width or
// radius. The eyes sit 0.35 s either side of cx, so the whole face fits in about 0.9 s. Shared by
// expression, smiley, the bunny topper and the logo's badge.
void faceFeatures(Painter& p, double cx, double cy, double s, int mood, Rgb ink) {
    // mood 0 happy, 1 worried, 2 sad/burnt, 3 neutral smile
    p.ellipse(cx - s * 0.35, cy - s * 0.1, s * 0.09, s * 0.12);
    p.fill(ink);
    p.ellipse(cx + s * 0.35, cy - s * 0.1, s * 0.09, s * 0.12);
    p.fill(ink);
    cairo_new_path(p.cr());
    if (mood == 0 || mood == 3) {
        // With y down, the arc from 27 to 153 degrees passes through the bottom and makes a smile.
        // The sad mouth runs the negative way over the top of a circle centred lower, so its
        // highest point is 0.3 s below cy. The new path above is needed, since cairo_arc would
        // otherwise draw a line from the last point.
        cairo_arc(p.cr(), cx, cy + s * 0.12, s * 0.3, M_PI * 0.15, M_PI * 0.85);
    } else if (mood == 1) {
        cairo_move_to(p.cr(), cx - s * 0.25, cy + s * 0.35);
        cairo_curve_to(p.cr(), cx - s * 0.1, cy + s * 0.25, cx + s * 0.1, cy + s * 0.45, cx + s * 0.25,
                       cy + s * 0.35);
    } else {
        cairo_arc_negative(p.cr(), cx, cy + s * 0.6, s * 0.3, -M_PI * 0.15, -M_PI * 0.85);
    }
    p.stroke(ink, s * 0.08);
}

void expression(Painter& p, const Picture& pic, double w, double h) {
    const Rgb faces[] = {rgb(0xffd43b), rgb(0xffa94d), rgb(0x9a9a9a)};
    // Variants 1 to 3 become moods 0 to 2. The clamp also guards the array below: 0 gives the
    // happy face and 7 the burnt one.
    const int mood = std::clamp(pic.variant - 1, 0, 2);
    p.ellipse(w / 2, h / 2, w * 0.45, h * 0.45);
    p.blob(faces[mood], 0, h, 3);
    faceFeatures(p, w / 2, h / 2, w * 0.8, mood == 0 ? 0 : (mood == 1 ? 1 : 2), kInk);
}

// x, y, dw and dh are a box with the flat base on its lower edge. The curve does not reach the
// control points, so the crown lies 17.5 % of dh below y. In cakeTop, with h 226 and dh 113, the
// base is at 117.5 and the crown at 24.3.
void cakeDome(Painter& p, Rgb cake, double x, double y, double dw, double dh) {
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, x, y + dh);
    cairo_curve_to(c, x, y - dh * 0.1, x + dw, y - dh * 0.1, x + dw, y + dh);
    cairo_close_path(c);
    p.fillVertical(lighter(cake, 0.25), darker(cake, 0.1), y, y + dh, true);
    p.stroke(darker(cake, 0.4), std::max(2.0, dw / 80.0));
}

void bakedCupcake(Painter& p, const Picture& pic, double w, double h) {
    // The baked top that replaces the batter over a tray cup of the same size: a risen dome over the rim.
    cakeDome(p, pic.a, w * 0.01, h * 0.01, w * 0.98, h * 0.22);
    for (int i = 0; i < 6; ++i) {
        // The crumbs are kept between 10 % and 20 % of the height, within the dome, because the
        // cup below has to stay free: this picture is laid over it.
        p.ellipse(w * (0.2 + 0.6 * hash01(63, i)), h * (0.1 + 0.1 * hash01(64, i)), w * 0.02, h * 0.012);
        p.fill(darker(pic.a, 0.3), 0.6);
    }
    p.gloss(w * 0.32, h * 0.07, w * 0.12, h * 0.025, 0.35);
}

void cakeTop(Painter& p, const Picture& pic, double w, double h) {
    // Centred at (158, 194) of the 316 x 226 decoration cup, whose rim lies 46 % down this picture: the dome
    // rises above the rim and overhangs it a little; below that the picture is transparent so the cup
    // shows. It is bitten away, so its outline is its alpha.
    cakeDome(p, pic.a, w * 0.01, h * 0.02, w * 0.98, h * 0.5);
    // The marks stay between 20 % and 45 % of the height, above the dome's base at 52 %. As the
    // outline of this picture is its alpha, a mark below the base would add to the shape.
    for (int i = 0; i < 10; ++i) {
        p.ellipse(w * (0.15 + 0.7 * hash01(61, i)), h * (0.2 + 0.25 * hash01(62, i)), w * 0.015, h * 0.02);
        p.fill(darker(pic.a, 0.3), 0.6);
    }
    p.gloss(w * 0.3, h * 0.16, w * 0.12, h * 0.05, 0.3);
    if (pic.variant == 8) {
        // Tie-dye: colourful streaks.
        for (int i = 0; i < 5; ++i) {
            p.ellipse(w * (0.2 + 0.15 * i), h * 0.32, w * 0.05, h * 0.12);
            p.fill(kSprinkleColours[i], 0.6);
        }
    }
    p.text(pic.label, w / 2, h * 0.4, h * 0.09, kInk, true, true, w * 0.7);
}

void creamSwirl(Painter& p, const Picture& pic, double w, double h) {
    // Three stacked rounded tiers ending in a tip; variants add sprinkles, a cherry or a heart.
    const double tiers[3][3] = {{0.5, 0.78, 0.48}, {0.5, 0.55, 0.38}, {0.5, 0.34, 0.26}};
    // The table runs from the widest tier at the bottom to the narrowest, so each tier covers the
    // upper part of the one below it. Centres are at most 0.23 h apart and a tier is 0.34 h high,
    // so no gap opens between them.
    for (const auto& t : tiers) {
        p.ellipse(w * t[0], h * t[1], w * t[2], h * 0.17);
        p.blob(pic.a, h * (t[1] - 0.17), h * (t[1] + 0.17), 4);
    }
    // The curled tip.
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, w * 0.34, h * 0.26);
    cairo_curve_to(c, w * 0.36, h * 0.12, w * 0.5, h * 0.1, w * 0.56, h * 0.03);
    cairo_curve_to(c, w * 0.62, h * 0.12, w * 0.66, h * 0.18, w * 0.66, h * 0.26);
    cairo_close_path(c);
    p.blob(pic.a, h * 0.03, h * 0.26, 4);
    p.gloss(w * 0.35, h * 0.7, w * 0.1, h * 0.04);
    // The decoration repeats every four variants, but the sprinkles take the whole variant as
    // seed: 1 and 5 both have sprinkles, in different places. Multiples of four stay plain.
    switch (pic.variant % 4) {
        case 1: sprinkles(p, w / 2, h * 0.6, w * 0.35, h * 0.25, 24, pic.variant, w * 0.05); break;
        case 2:
            p.ellipse(w * 0.52, h * 0.08, w * 0.07, w * 0.07);
            p.blob(rgb(0xe0303a), h * 0.0, h * 0.16, 2);
            break;
        case 3:
            for (int i = 0; i < 5; ++i) {
                p.ellipse(w * (0.25 + 0.12 * i), h * (0.5 + 0.1 * (i % 2)), w * 0.025, w * 0.025);
                p.fill(pic.b);
            }
            break;
        default: break;
    }
    p.label(pic.label);
}

void pipingBag(Painter& p, const Picture& pic, double w, double h) {
    // A fat cone from the twisted top at the upper right down to the nozzle at the lower left (10 %, 10 %
    // up from the bottom): the nozzle is the bag's target point.
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.12, h * 0.88);
    const double len = std::hypot(w * 0.8, h * 0.8);
    // Turns the x axis along the bag, so the rest is drawn as a bag lying flat: x is the distance
    // from the nozzle as a share of len, y the distance from the middle line. In a square box the
    // angle is -45 degrees, up to the right. The nozzle is drawn last, over the end of the cone.
    cairo_rotate(p.cr(), std::atan2(-h * 0.8, w * 0.8));
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, len * 0.1, -len * 0.03);
    cairo_line_to(c, len * 0.68, -len * 0.16);
    cairo_curve_to(c, len * 0.84, -len * 0.16, len * 0.84, len * 0.16, len * 0.68, len * 0.16);
    cairo_line_to(c, len * 0.1, len * 0.03);
    cairo_close_path(c);
    p.fillVertical(lighter(pic.a, 0.45), pic.a, -len * 0.16, len * 0.16, true);
    p.stroke(darker(pic.a, 0.45), 4);
    // Cream peeking out of the top and a band.
    p.ellipse(len * 0.77, 0, len * 0.05, len * 0.13);
    p.fill(kWhite, 1.0, true);
    p.stroke(darker(pic.a, 0.3), 3);
    p.line(len * 0.45, -len * 0.1, len * 0.45, len * 0.1, pic.b, 6, 0.8);
    p.gloss(len * 0.4, -len * 0.06, len * 0.16, len * 0.02, 0.45);
    // The metal nozzle.
    p.polygon({0, 0, len * 0.12, -len * 0.05, len * 0.12, len * 0.05});
    p.blob(kSteel, -len * 0.05, len * 0.05, 3);
    cairo_restore(p.cr());
    // The nozzle's opening sits exactly on the target point, so a touch there hits the bag.
    p.ellipse(w * 0.1, h * 0.9, w * 0.035, w * 0.035);
    // Drawn after the restore, in the picture's own pixels, as the target point is given there. In
    // a 100 by 100 box the disc covers 6.5 to 13.5 across and 86.5 to 93.5 down, round the point
    // (10, 90).
    p.blob(kSteel, h * 0.9 - w * 0.035, h * 0.9 + w * 0.035, 2);
    (void)pic;
}

// Colour a is the cream and b the paper cup, and the variant picks the cup's pattern only; the
// cream is fixed at 1, with sprinkles. The cup is drawn first so that the cream lies in front. The
// two inner pictures are made by part, so a label on pic is not drawn here.
void cupcake(Painter& p, const Picture& pic, double w, double h) {
    Picture cup = part(Art::PaperCup, pic.b, kWhite, pic.variant);
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.18, h * 0.55);
    paperCup(p, cup, w * 0.64, h * 0.42);
    cairo_restore(p.cr());
    Picture cream = part(Art::CreamSwirl, pic.a, kWhite, 1);
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.12, h * 0.04);
    creamSwirl(p, cream, w * 0.76, h * 0.58);
    cairo_restore(p.cr());
}

// ---------------------------------------------------------------- decoration pieces

void candy(Painter& p, const Picture& pic, double w, double h) {
    const double cx = w / 2;
    const double cy = h / 2;
    // Sizes come from the shorter side. The widest shape, the wrapped sweet, reaches 1.6 r, or
    // 0.48 of that side, from the middle, so raising the 0.3 would push its ends out of the box.
    const double r = std::min(w, h) * 0.3;
    switch (pic.variant % 5) {
        case 0:  // wrapped sweet
            p.polygon({cx - r * 1.0, cy, cx - r * 1.6, cy - r * 0.6, cx - r * 1.6, cy + r * 0.6});
            p.blob(pic.b, cy - r, cy + r, 3);
            p.polygon({cx + r * 1.0, cy, cx + r * 1.6, cy - r * 0.6, cx + r * 1.6, cy + r * 0.6});
            p.blob(pic.b, cy - r, cy + r, 3);
            p.ellipse(cx, cy, r * 1.05, r * 0.8);
            p.blob(pic.a, cy - r, cy + r, 3);
            p.line(cx - r * 0.4, cy - r * 0.6, cx + r * 0.1, cy + r * 0.7, kWhite, r * 0.15, 0.8);
            break;
        case 1:  // lollipop
            p.line(cx, cy, cx, h * 0.95, kWhite, r * 0.15);
            p.ellipse(cx, cy - r * 0.2, r, r);
            p.blob(pic.a, cy - r, cy + r, 3);
            for (int i = 0; i < 3; ++i) {
                p.ellipse(cx, cy - r * 0.2, r * (0.25 + 0.25 * i), r * (0.25 + 0.25 * i));
                p.stroke(kWhite, r * 0.1, 0.8);
            }
            break;
        case 2:  // gum drop
            cakeDome(p, pic.a, cx - r, cy - r * 0.8, r * 2, r * 1.6);
            // The whole variant is the seed, so variants 2 and 7 are both gum drops but with
            // differently placed sprinkles. The chocolate button does the same.
            sprinkles(p, cx, cy + r * 0.2, r * 0.6, r * 0.4, 10, pic.variant, r * 0.12);
            break;
        case 3:  // heart sweet
            p.heart(cx, cy, r * 2.2);
            p.blob(pic.a, cy - r, cy + r, 3);
            p.gloss(cx - r * 0.4, cy - r * 0.3, r * 0.2, r * 0.12);
            break;
        default:  // chocolate button
            p.ellipse(cx, cy, r, r);
            p.blob(pic.a, cy - r, cy + r, 3);
            sprinkles(p, cx, cy, r * 0.7, r * 0.7, 14, pic.variant, r * 0.15);
            break;
    }
    p.label(pic.label);
}

// The kind repeats every five variants. The colours are fixed for each fruit, so a and b have no
// effect here; only the variant, the label and the box do.
void fruit(Painter& p, const Picture& pic, double w, double h) {
    const double cx = w / 2;
    const double cy = h / 2;
    const double r = std::min(w, h) * 0.32;
    switch (pic.variant % 5) {
        case 0: {  // strawberry
            cairo_t* c = p.cr();
            cairo_new_path(c);
            cairo_move_to(c, cx, cy + r * 1.2);
            cairo_curve_to(c, cx - r * 1.6, cy + r * 0.2, cx - r * 1.0, cy - r * 1.0, cx, cy - r * 0.8);
            cairo_curve_to(c, cx + r * 1.0, cy - r * 1.0, cx + r * 1.6, cy + r * 0.2, cx, cy + r * 1.2);
            cairo_close_path(c);
            p.blob(rgb(0xf03a4a), cy - r, cy + r * 1.2, 3);
            for (int i = 0; i < 10; ++i) {
                p.ellipse(cx + r * (hash01(71, i) - 0.5) * 1.4, cy + r * (hash01(72, i) - 0.4) * 1.4, 2.5, 3.5);
                p.fill(rgb(0xffe066));
            }
            p.star(cx, cy - r * 0.85, r * 0.5, r * 0.2, 5, 90);
            p.fill(rgb(0x3fa34d));
            break;
        }
        case 1:  // cherry
            // Both stalks end at the same point, 0.3 r right and 1.3 r above the centre, and are
            // drawn before the cherries, which cover their lower ends.
            p.line(cx - r * 0.4, cy, cx + r * 0.3, cy - r * 1.3, rgb(0x3f7d2a), r * 0.12);
            p.line(cx + r * 0.5, cy + r * 0.1, cx + r * 0.3, cy - r * 1.3, rgb(0x3f7d2a), r * 0.12);
            p.ellipse(cx - r * 0.45, cy + r * 0.4, r * 0.6, r * 0.6);
            p.blob(rgb(0xd0203a), cy - r * 0.2, cy + r, 3);
            p.ellipse(cx + r * 0.5, cy + r * 0.5, r * 0.6, r * 0.6);
            p.blob(rgb(0xd0203a), cy - r * 0.1, cy + r * 1.1, 3);
            p.gloss(cx - r * 0.6, cy + r * 0.2, r * 0.12, r * 0.18);
            break;
        case 2:  // orange slice
            p.ellipse(cx, cy, r * 1.2, r * 1.2);
            p.blob(rgb(0xff9a3c), cy - r, cy + r, 3);
            p.ellipse(cx, cy, r, r);
            p.fill(rgb(0xffc56b));
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4.0;
                p.line(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r, rgb(0xfff0c8), 3);
            }
            break;
        case 3:  // kiwi
            p.ellipse(cx, cy, r * 1.2, r * 1.2);
            p.blob(rgb(0x8a6a3a), cy - r, cy + r, 3);
            p.ellipse(cx, cy, r * 1.05, r * 1.05);
            p.fill(rgb(0x8fd14f));
            p.ellipse(cx, cy, r * 0.35, r * 0.35);
            p.fill(rgb(0xf0f7d0));
            for (int i = 0; i < 12; ++i) {
                const double a = i * M_PI / 6.0;
                p.ellipse(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, 2.5, 2.5);
                p.fill(kInk);
            }
            break;
        default:  // blueberries
            for (int i = 0; i < 3; ++i) {
                const double x = cx + (i - 1) * r * 0.8;
                const double y = cy + (i == 1 ? -r * 0.4 : r * 0.3);
                p.ellipse(x, y, r * 0.55, r * 0.55);
                p.blob(rgb(0x4a5adf), y - r * 0.5, y + r * 0.5, 3);
                p.star(x, y - r * 0.3, r * 0.14, r * 0.06, 5);
                p.fill(rgb(0x2a2a7a));
            }
            break;
    }
    p.label(pic.label);
}

void sprinkle(Painter& p, const Picture& pic, double w, double h) {
    const double cx = w / 2;
    const double cy = h / 2;
    // Shapes scatter up to r from the centre and add their own size: a star reaches 1.2 r, or 0.43
    // of the shorter side, which leaves room for its outline. Apart from the strokes of variant 0,
    // which fill a disc, the shapes fill a square.
    const double r = std::min(w, h) * 0.36;
    switch (pic.variant % 4) {
        case 0: sprinkles(p, cx, cy, r, r, 22, pic.variant, r * 0.3); break;
        case 1:
            for (int i = 0; i < 14; ++i) {
                p.ellipse(cx + r * (hash01(81, i) * 2 - 1), cy + r * (hash01(82, i) * 2 - 1), r * 0.1, r * 0.1);
                p.fill(kSprinkleColours[(i + pic.variant) % 7], 1.0, true);
                p.stroke(darker(kSprinkleColours[(i + pic.variant) % 7]), 1.5);
            }
            break;
        case 2:
            for (int i = 0; i < 9; ++i) {
                p.star(cx + r * (hash01(83, i) * 2 - 1), cy + r * (hash01(84, i) * 2 - 1), r * 0.2, r * 0.09, 5);
                p.fill(i % 2 ? pic.a : pic.b, 1.0, true);
                p.stroke(darker(pic.a), 1.5);
            }
            break;
        default:
            for (int i = 0; i < 9; ++i) {
                p.heart(cx + r * (hash01(85, i) * 2 - 1), cy + r * (hash01(86, i) * 2 - 1), r * 0.35);
                p.fill(i % 2 ? pic.a : pic.b, 1.0, true);
                p.stroke(darker(pic.a), 1.5);
            }
            break;
    }
    p.label(pic.label);
}

void topper(Painter& p, const Picture& pic, double w, double h) {
    const double cx = w / 2;
    const double r = std::min(w, h) * 0.3;
    const double cy = h * 0.4;
    // Every topper stands on a stick pushed into the cream.
    p.line(cx, cy, cx, h * 0.92, rgb(0xe8d0a0), r * 0.12);
    // Most cases leave their last path unpainted for the shared blob after the switch, which gives
    // it the colour and outline. A new case must do so too, or paint itself and return as the
    // rainbow does.
    switch (pic.variant % 8) {
        case 0: p.star(cx, cy, r * 1.1, r * 0.5, 5); break;
        case 1: p.heart(cx, cy, r * 2.2); break;
        case 2: p.polygon({cx, cy - r, cx + r * 1.4, cy - r * 0.4, cx, cy + r * 0.2}); break;  // flag
        case 3:  // crown
            p.polygon({cx - r, cy + r * 0.6, cx - r, cy - r * 0.6, cx - r * 0.5, cy, cx, cy - r * 0.9,
                       cx + r * 0.5, cy, cx + r, cy - r * 0.6, cx + r, cy + r * 0.6});
            break;
        case 4: p.ellipse(cx, cy, r * 1.1, r * 1.1); break;  // round sign
        case 5: {  // rainbow
            for (int i = 0; i < 5; ++i) {
                cairo_new_path(p.cr());
                // Each band is 0.16 r thick and the radii drop by the same 0.16 r, from 1.2 r to
                // 0.56 r, so the bands touch without gaps. From half a turn to a full turn is the
                // upper half, as y points down.
                cairo_arc(p.cr(), cx, cy + r * 0.5, r * (1.2 - i * 0.16), M_PI, 2 * M_PI);
                p.stroke(kSprinkleColours[i], r * 0.16);
            }
            cairo_new_path(p.cr());
            p.label(pic.label);
            return;
        }
        case 6:  // flower
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3.0;
                p.ellipse(cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.45, r * 0.45);
                // The petals are painted one by one here; the path left for the end is the
                // flower's middle, which is why the blob below takes colour b for this variant. In
                // the bunny the ears come first so that the head covers their roots.
                p.blob(pic.a, cy - r, cy + r, 2);
            }
            p.ellipse(cx, cy, r * 0.4, r * 0.4);
            break;
        default: {  // bunny face
            p.ellipse(cx - r * 0.4, cy - r * 0.9, r * 0.22, r * 0.6);
            p.blob(pic.a, cy - r * 1.5, cy, 3);
            p.ellipse(cx + r * 0.4, cy - r * 0.9, r * 0.22, r * 0.6);
            p.blob(pic.a, cy - r * 1.5, cy, 3);
            p.ellipse(cx, cy, r * 0.9, r * 0.8);
            break;
        }
    }
    // Paints the path left by the switch. The face and the word that follow belong on top of it,
    // so they cannot move into their cases.
    p.blob(pic.variant % 8 == 6 ? pic.b : pic.a, cy - r, cy + r, 3);
    if (pic.variant % 8 == 7) faceFeatures(p, cx, cy, r * 1.2, 0, kInk);
    if (pic.variant % 8 == 4) p.text("YUM", cx, cy, r * 0.6, kWhite, true, false);
    p.gloss(cx - r * 0.3, cy - r * 0.3, r * 0.15, r * 0.1);
    p.label(pic.label);
}

void topping(Painter& p, const Picture& pic, double w, double h) {
    const double cx = w / 2;
    const double cy = h / 2;
    const double r = std::min(w, h) * 0.34;
    switch (pic.variant % 5) {
        case 0: {  // chocolate drizzle
            cairo_t* c = p.cr();
            cairo_new_path(c);
            cairo_move_to(c, cx - r * 1.2, cy - r * 0.3);
            for (int i = 0; i < 6; ++i) {
                const double x = cx - r * 1.2 + (i + 0.5) * r * 0.4;
                // Each curve ends 0.4 r further right at the starting height, and x is the middle
                // of that step. Six steps lead from -1.2 r to 1.2 r, so the drizzle is centred.
                // The control points alternate between 0.5 r and 0.9 r, which makes short and long
                // drips.
                cairo_curve_to(c, x, cy - r * 0.3, x, cy + r * (i % 2 ? 0.9 : 0.5), x + r * 0.2, cy - r * 0.3);
            }
            p.stroke(pic.a, r * 0.2);
            break;
        }
        case 1:  // wafer stick
            cairo_save(p.cr());
            cairo_translate(p.cr(), cx, cy);
            // The stick is built upright about its own middle and leaned to the left by half a
            // radian, about 29 degrees. The stripes are drawn before the restore so that they lean
            // with it.
            cairo_rotate(p.cr(), -0.5);
            p.roundRect(-r * 0.25, -r * 1.2, r * 0.5, r * 2.4, r * 0.15);
            p.blob(pic.a, -r * 1.2, r * 1.2, 3);
            for (int i = 0; i < 6; ++i) p.line(-r * 0.25, -r + i * r * 0.4, r * 0.25, -r + i * r * 0.4, darker(pic.a), 2);
            cairo_restore(p.cr());
            break;
        case 2:  // marshmallows
            for (int i = 0; i < 3; ++i) {
                p.roundRect(cx - r + i * r * 0.6, cy - r * 0.3 + (i % 2) * r * 0.3, r * 0.7, r * 0.6, r * 0.2);
                p.blob(i % 2 ? pic.a : pic.b, cy - r * 0.3, cy + r * 0.6, 3);
            }
            break;
        case 3:  // chocolate chunks
            for (int i = 0; i < 5; ++i) {
                const double x = cx + r * (hash01(91, i) * 1.6 - 0.8);
                const double y = cy + r * (hash01(92, i) * 1.6 - 0.8);
                p.polygon({x - r * 0.3, y, x, y - r * 0.3, x + r * 0.3, y - r * 0.05, x + r * 0.1, y + r * 0.3});
                p.blob(pic.a, y - r * 0.3, y + r * 0.3, 2);
            }
            break;
        default:  // a cookie
            p.ellipse(cx, cy, r * 1.1, r * 1.1);
            p.blob(pic.a, cy - r, cy + r, 3);
            for (int i = 0; i < 7; ++i) {
                p.ellipse(cx + r * (hash01(93, i) * 1.4 - 0.7), cy + r * (hash01(94, i) * 1.4 - 0.7), r * 0.12, r * 0.1);
                p.fill(kChoc);
            }
            break;
    }
    p.label(pic.label);
}

// ---------------------------------------------------------------- interface

void bar(Painter& p, const Picture& pic, double w, double h) {
    // Variant 0: the frame with an empty groove; 1: the fill (its alpha is the stencil), full width.
    if (pic.variant == 0) {
        // The frame's groove is a quarter of the height in from each edge, so it is half as high
        // as the bar. The fill picture is a bar of its own over the full width, and its size does
        // not depend on the groove.
        p.roundRect(2, 2, w - 4, h - 4, h / 2);
        p.blob(pic.a, 0, h, 4);
        p.roundRect(h * 0.25, h * 0.25, w - h * 0.5, h * 0.5, h * 0.25);
        p.fill(darker(pic.a, 0.3), 0.6);
    } else {
        p.roundRect(1, 1, w - 2, h - 2, h / 2);
        p.fillVertical(lighter(pic.a, 0.4), pic.a, 0, h, true);
        p.stroke(darker(pic.a, 0.3), 2);
        // Stripes start half a height in from the left, one height apart, and stop half a height
        // before the right end to stay off the round caps: a bar of 200 by 40 gets four, at 20,
        // 60, 100 and 140. The step is h, so a height of 0 would never finish.
        for (double x = h * 0.5; x < w - h * 0.5; x += h) p.line(x, h * 0.2, x + h * 0.4, h * 0.8, kWhite, 3, 0.35);
    }
}

void finger(Painter& p, const Picture& pic, double w, double h) {
    // A hand whose index finger points to the lower left (the picture's anchor is its bottom-left corner).
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.6, h * 0.42);
    // The finger is drawn pointing straight down and then turned by 45 degrees, which with y down
    // swings it to the lower left. In a 100 by 100 box its tip lands near (19, 83). The fist comes
    // after the restore and covers the finger's root at (60, 42).
    cairo_rotate(p.cr(), M_PI / 4.0);
    // The index finger, reaching down-left.
    p.roundRect(-w * 0.11, 0, w * 0.22, h * 0.58, w * 0.11);
    p.blob(pic.a, 0, h * 0.58, 3);
    p.ellipse(0, h * 0.5, w * 0.07, h * 0.04);
    p.fill(lighter(pic.a, 0.6));
    cairo_restore(p.cr());
    // The fist and the sleeve cuff.
    p.roundRect(w * 0.42, h * 0.1, w * 0.44, h * 0.4, w * 0.16);
    p.blob(pic.a, h * 0.1, h * 0.5, 3);
    for (int i = 0; i < 3; ++i) p.line(w * 0.5, h * (0.22 + 0.09 * i), w * 0.7, h * (0.22 + 0.09 * i), darker(pic.a, 0.3), 2);
    p.roundRect(w * 0.66, 0, w * 0.3, h * 0.22, 8);
    p.blob(pic.b, 0, h * 0.22, 3);
}

void incline(Painter& p, const Picture& pic, double w, double h) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), w / 2, h / 2);
    // Variant 2 leans the device to the right, any other to the left. The arc on that side, in
    // colour b, shows the direction.
    cairo_rotate(p.cr(), (pic.variant == 2 ? 25.0 : -25.0) * M_PI / 180.0);
    p.roundRect(-w * 0.18, -h * 0.32, w * 0.36, h * 0.64, 14);
    p.blob(pic.a, -h * 0.32, h * 0.32, 4);
    p.roundRect(-w * 0.14, -h * 0.26, w * 0.28, h * 0.48, 8);
    p.fill(rgb(0xdff6ff));
    cairo_restore(p.cr());
    cairo_new_path(p.cr());
    const bool right = pic.variant == 2;
    cairo_arc(p.cr(), w / 2, h / 2, w * 0.42, right ? -M_PI * 0.4 : -M_PI * 0.9, right ? -M_PI * 0.1 : -M_PI * 0.6);
    p.stroke(pic.b, 8);
    // The dot marks the outer, lower end of the arc, so the angles must match those of the arc:
    // -18 degrees on the right, where the arc ends, and -162 on the left, where it starts. The
    // radius is 0.42 w in both directions, as in cairo_arc.
    const double ax = right ? w / 2 + w * 0.42 * std::cos(-M_PI * 0.1) : w / 2 + w * 0.42 * std::cos(-M_PI * 0.9);
    const double ay = right ? h / 2 + w * 0.42 * std::sin(-M_PI * 0.1) : h / 2 + w * 0.42 * std::sin(-M_PI * 0.9);
    p.ellipse(ax, ay, 10, 10);
    p.fill(pic.b);
    p.label(pic.label);
}

// Glyphs for round buttons, drawn in white on the button face.
void glyph(Painter& p, int g, double cx, double cy, double s) {
    // g is the variant of the round button, and an unknown number draws nothing. s is the size of
    // a square round (cx, cy); the signs keep within about half of it on each side, and a new one
    // should too, as roundButton fits s to its disc.
    const Rgb c = kWhite;
    switch (g) {
        case 0:  // next: arrow right
            p.polygon({cx - s * 0.4, cy - s * 0.15, cx + s * 0.05, cy - s * 0.15, cx + s * 0.05, cy - s * 0.4,
                       cx + s * 0.45, cy, cx + s * 0.05, cy + s * 0.4, cx + s * 0.05, cy + s * 0.15,
                       cx - s * 0.4, cy + s * 0.15});
            p.fill(c);
            break;
        case 1:  // back: arrow left
            p.polygon({cx + s * 0.4, cy - s * 0.15, cx - s * 0.05, cy - s * 0.15, cx - s * 0.05, cy - s * 0.4,
                       cx - s * 0.45, cy, cx - s * 0.05, cy + s * 0.4, cx - s * 0.05, cy + s * 0.15,
                       cx + s * 0.4, cy + s * 0.15});
            p.fill(c);
            break;
        case 2:  // home
            p.polygon({cx, cy - s * 0.42, cx + s * 0.42, cy, cx + s * 0.28, cy, cx + s * 0.28, cy + s * 0.38,
                       cx - s * 0.28, cy + s * 0.38, cx - s * 0.28, cy, cx - s * 0.42, cy});
            p.fill(c);
            break;
        case 3:  // reset: circular arrow
            cairo_new_path(p.cr());
            // The ring runs 324 degrees from the upper right round to the top, and the arrow head
            // is put into the gap that remains.
            cairo_arc(p.cr(), cx, cy, s * 0.3, -M_PI * 0.3, M_PI * 1.5);
            p.stroke(c, s * 0.12);
            p.polygon({cx + s * 0.12, cy - s * 0.45, cx + s * 0.4, cy - s * 0.3, cx + s * 0.12, cy - s * 0.12});
            p.fill(c);
            break;
        case 4:  // share: three dots joined
            p.line(cx - s * 0.25, cy, cx + s * 0.25, cy - s * 0.25, c, s * 0.08);
            p.line(cx - s * 0.25, cy, cx + s * 0.25, cy + s * 0.25, c, s * 0.08);
            {
                const double dots[3][2] = {{-0.25, 0.0}, {0.25, -0.25}, {0.25, 0.25}};
                for (const auto& d : dots) {
                    p.ellipse(cx + d[0] * s, cy + d[1] * s, s * 0.13, s * 0.13);
                    p.fill(c);
                }
            }
            break;
        case 5:  // more: plus in a grid
            for (int i = 0; i < 4; ++i) {
                // i % 2 is the column and i / 2, in whole numbers, the row. Squares of 0.32 s at
                // steps of 0.4 s leave gaps of 0.08 s, and the grid is centred.
                p.roundRect(cx - s * 0.36 + (i % 2) * s * 0.4, cy - s * 0.36 + (i / 2) * s * 0.4, s * 0.32, s * 0.32, 6);
                p.fill(c);
            }
            break;
        case 6:  // rate: star
            p.star(cx, cy, s * 0.42, s * 0.18, 5);
            p.fill(c);
            break;
        case 7:  // camera
            p.roundRect(cx - s * 0.4, cy - s * 0.22, s * 0.8, s * 0.52, 8);
            p.fill(c);
            p.roundRect(cx - s * 0.15, cy - s * 0.34, s * 0.3, s * 0.14, 4);
            p.fill(c);
            p.ellipse(cx, cy + s * 0.04, s * 0.16, s * 0.16);
            p.fill(rgb(0x5a8adf));
            break;
        case 8:  // album: picture
            p.roundRect(cx - s * 0.4, cy - s * 0.3, s * 0.8, s * 0.6, 6);
            p.fill(c);
            p.polygon({cx - s * 0.3, cy + s * 0.2, cx - s * 0.05, cy - s * 0.1, cx + s * 0.1, cy + s * 0.05,
                       cx + s * 0.2, cy - s * 0.05, cx + s * 0.32, cy + s * 0.2});
            p.fill(rgb(0x4caf50));
            break;
        case 9:  // e-mail: envelope
            p.roundRect(cx - s * 0.4, cy - s * 0.26, s * 0.8, s * 0.52, 6);
            p.fill(c);
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), cx - s * 0.38, cy - s * 0.22);
            cairo_line_to(p.cr(), cx, cy + s * 0.06);
            cairo_line_to(p.cr(), cx + s * 0.38, cy - s * 0.22);
            p.stroke(rgb(0x5a8adf), s * 0.06);
            break;
        case 10:  // close: cross
            p.line(cx - s * 0.25, cy - s * 0.25, cx + s * 0.25, cy + s * 0.25, c, s * 0.14);
            p.line(cx - s * 0.25, cy + s * 0.25, cx + s * 0.25, cy - s * 0.25, c, s * 0.14);
            break;
        case 11:  // reversal: two arrows
            cairo_new_path(p.cr());
            cairo_arc(p.cr(), cx, cy, s * 0.28, M_PI * 1.1, M_PI * 1.9);
            p.stroke(c, s * 0.1);
            cairo_new_path(p.cr());
            cairo_arc(p.cr(), cx, cy, s * 0.28, M_PI * 0.1, M_PI * 0.9);
            p.stroke(c, s * 0.1);
            p.polygon({cx + s * 0.2, cy - s * 0.35, cx + s * 0.42, cy - s * 0.1, cx + s * 0.14, cy - s * 0.08});
            p.fill(c);
            p.polygon({cx - s * 0.2, cy + s * 0.35, cx - s * 0.42, cy + s * 0.1, cx - s * 0.14, cy + s * 0.08});
            p.fill(c);
            break;
        case 12:  // yes: tick
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), cx - s * 0.3, cy);
            cairo_line_to(p.cr(), cx - s * 0.08, cy + s * 0.24);
            cairo_line_to(p.cr(), cx + s * 0.32, cy - s * 0.24);
            p.stroke(c, s * 0.14);
            break;
        case 13:  // play: triangle
            p.polygon({cx - s * 0.25, cy - s * 0.35, cx + s * 0.4, cy, cx - s * 0.25, cy + s * 0.35});
            p.fill(c);
            break;
        case 14:  // zoom: diagonal arrows
            p.line(cx - s * 0.28, cy + s * 0.28, cx + s * 0.28, cy - s * 0.28, c, s * 0.1);
            p.polygon({cx + s * 0.35, cy - s * 0.35, cx + s * 0.05, cy - s * 0.32, cx + s * 0.32, cy - s * 0.05});
            p.fill(c);
            p.polygon({cx - s * 0.35, cy + s * 0.35, cx - s * 0.05, cy + s * 0.32, cx - s * 0.32, cy + s * 0.05});
            p.fill(c);
            break;
        case 15:  // plus
            p.line(cx - s * 0.28, cy, cx + s * 0.28, cy, c, s * 0.14);
            p.line(cx, cy - s * 0.28, cx, cy + s * 0.28, c, s * 0.14);
            break;
        case 16:  // minus (delete)
            p.line(cx - s * 0.28, cy, cx + s * 0.28, cy, c, s * 0.14);
            break;
        case 17:  // blender icon: a stand mixer
            p.roundRect(cx - s * 0.3, cy + s * 0.25, s * 0.6, s * 0.12, 4);
            p.fill(c);
            p.roundRect(cx - s * 0.3, cy - s * 0.3, s * 0.14, s * 0.6, 4);
            p.fill(c);
            p.roundRect(cx - s * 0.3, cy - s * 0.36, s * 0.65, s * 0.18, 8);
            p.fill(c);
            p.ellipse(cx + s * 0.15, cy + s * 0.1, s * 0.16, s * 0.12);
            p.fill(c);
            break;
        case 18:  // whisk icon
            p.line(cx + s * 0.3, cy - s * 0.35, cx + s * 0.05, cy - s * 0.05, c, s * 0.1);
            for (int i = 0; i < 3; ++i) {
                p.ellipse(cx - s * 0.12, cy + s * 0.12, s * (0.08 + 0.08 * i), s * 0.26);
                p.stroke(c, s * 0.05);
            }
            break;
        default: break;
    }
}

void roundButton(Painter& p, const Picture& pic, double w, double h) {
    // The shadow disc has the same radius and is moved down by 6 % of it, so it ends at 0.46 *
    // 1.06, about 0.49 of the shorter side. A larger radius would cut the shadow off at the box's
    // edge. The button shows a sign chosen by the variant and does not draw the label.
    const double r = std::min(w, h) * 0.46;
    p.ellipse(w / 2, h / 2 + r * 0.06, r, r);
    p.fill(darker(pic.a, 0.5), 0.5);
    p.ellipse(w / 2, h / 2, r, r);
    p.blob(pic.a, h / 2 - r, h / 2 + r, std::max(3.0, r * 0.08));
    p.ellipse(w / 2, h / 2 - r * 0.45, r * 0.6, r * 0.3);
    p.fill(kWhite, 0.3);
    glyph(p, pic.variant, w / 2, h / 2, r * 1.3);
    (void)pic;
}

void textButton(Painter& p, const Picture& pic, double w, double h) {
    // The shadow has the size of the button and lies 4 lower, so a dark strip shows under it. The
    // button itself ends 6 above the bottom of the box, which is why the text is centred at 0.46
    // h: for h 50 that is 23, the middle of 2 and 44.
    p.roundRect(3, 6, w - 6, h - 8, h * 0.4);
    p.fill(darker(pic.a, 0.5), 0.5);
    p.roundRect(3, 2, w - 6, h - 8, h * 0.4);
    p.blob(pic.a, 2, h - 6, 4);
    p.roundRect(w * 0.1, h * 0.1, w * 0.8, h * 0.25, h * 0.12);
    p.fill(kWhite, 0.25);
    p.text(pic.label, w / 2, h * 0.46, h * 0.42, kWhite, true, false, w * 0.8);
}

void tip(Painter& p, const Picture& pic, double w, double h) {
    // A speech-bubble banner with the tip's words.
    p.roundRect(4, 4, w - 8, h - 20, (h - 20) * 0.4);
    p.fill(pic.a, 1.0, true);
    p.stroke(pic.b, 5);
    p.polygon({w * 0.2, h - 18, w * 0.3, h - 18, w * 0.18, h - 2});
    p.fill(pic.a, 1.0, true);
    p.stroke(pic.b, 4);
    // Bubble and tail are outlined separately, and their lines would cross where they join. This
    // strip in the bubble's colour, from 24 to 16 above the bottom, paints over both lines and
    // makes them one shape. It must come after both outlines and before the text.
    p.roundRect(w * 0.2 - 1, h - 24, w * 0.1 + 2, 8, 0);
    p.fill(pic.a);
    p.text(pic.label, w / 2, (h - 16) / 2, (h - 20) * 0.42, pic.b, true, false, w - 50);
}

void panelBox(Painter& p, const Picture& pic, double w, double h) {
    p.roundRect(4, 4, w - 8, h - 8, 36);
    p.fillVertical(lighter(pic.a, 0.4), pic.a, 0, h, true);
    p.stroke(pic.b, 8);
    p.roundRect(18, 18, w - 36, h - 36, 26);
    p.stroke(kWhite, 3, 0.6);
    if (!pic.label.empty()) p.text(pic.label, w / 2, 36, 22, pic.b, true, true);
}

void logo(Painter& p, const Picture& pic, double w, double h) {
    // The title in two lines on a rounded sign, a cupcake on top and two stars.
    p.roundRect(w * 0.04, h * 0.3, w * 0.92, h * 0.66, h * 0.2);
    p.blob(pic.a, h * 0.3, h * 0.96, 6);
    p.roundRect(w * 0.08, h * 0.34, w * 0.84, h * 0.58, h * 0.16);
    p.stroke(kWhite, 3, 0.6);
    const std::string& t = pic.label;
    const size_t space = t.find(' ');
    // The label is split at its first space: Cake Shop becomes two lines, and of three words the
    // last two share the lower line. A label without a space stays whole on the upper line.
    const std::string top = space == std::string::npos ? t : t.substr(0, space);
    const std::string bottom = space == std::string::npos ? "" : t.substr(space + 1);
    p.text(top, w * 0.5, h * 0.5, h * 0.2, kWhite, true, false, w * 0.8);
    p.text(bottom, w * 0.5, h * 0.77, h * 0.2, rgb(0xfff3a0), true, false, w * 0.8);
    p.star(w * 0.12, h * 0.3, h * 0.12, h * 0.05, 5);
    p.blob(rgb(0xffd43b), h * 0.18, h * 0.42, 3);
    p.star(w * 0.88, h * 0.9, h * 0.1, h * 0.04, 5);
    p.blob(rgb(0xffd43b), h * 0.8, h, 3);
    Picture cake = part(Art::Cupcake, pic.b, rgb(0x5ac8ff), 1);
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.38, 0);
    // The cupcake is drawn last, so its foot stands in front of the sign's upper edge: it reaches
    // down to about 0.35 h and the sign begins at 0.3 h. Its box of 0.24 w starts at 0.38 w, which
    // centres it.
    cupcake(p, cake, w * 0.24, h * 0.36);
    cairo_restore(p.cr());
}

void tipFrame(Painter& p, const Picture& pic, double w, double h) {
    // A dashed frame with transparent inside: the placed piece shows through.
    p.roundRect(6, 6, w - 12, h - 12, 20);
    const double dash[] = {14.0, 10.0};
    // Dashes of 14 with gaps of 10. The dash pattern is part of the cairo state and would apply to
    // the strokes that follow, so it is switched off again right after the frame.
    cairo_set_dash(p.cr(), dash, 2, 0);
    p.stroke(pic.a, 4);
    cairo_set_dash(p.cr(), nullptr, 0, 0);
}

void highlight(Painter& p, const Picture& pic, double w, double h) {
    p.ellipse(w / 2, h / 2, w * 0.5, h * 0.5);
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0.0, pic.a.r, pic.a.g, pic.a.b, 0.9);
    // The middle stop keeps the light strong out to 70 % of the radius and lets it drop quickly
    // after that, so it reads as a bright disc with a soft edge; ovenLight, with two stops, fades
    // evenly.
    cairo_pattern_add_color_stop_rgba(g, 0.7, pic.a.r, pic.a.g, pic.a.b, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1.0, pic.a.r, pic.a.g, pic.a.b, 0.0);
    cairo_set_source(p.cr(), g);
    cairo_fill(p.cr());
    cairo_pattern_destroy(g);
}

void maskRounded(Painter& p, const Picture& pic, double w, double h) {
    // A flat fill without outline or shading, so the alpha is even over the whole shape and can
    // serve as a mask.
    p.roundRect(0, 0, w, h, std::min(w, h) * 0.2);
    p.fill(pic.a);
}

void maskCircle(Painter& p, const Picture& pic, double w, double h) {
    p.ellipse(w / 2, h / 2, w * 0.48, h * 0.48);
    p.fill(pic.a);
}

void ringFrame(Painter& p, const Picture& pic, double w, double h) {
    cairo_new_path(p.cr());
    // Under the even-odd rule a point inside both the rectangle and the circle counts twice and
    // stays empty, which makes the hole. Under the default winding rule the hole would be filled,
    // because both outlines run the same way. The rule is set back before the ring is drawn.
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(p.cr(), 0, 0, w, h);
    // Starts the circle as an outline of its own; otherwise cairo_arc would join it to the
    // rectangle's corner with a line, and the fill would show a wedge.
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), w / 2, h / 2, w * 0.44, 0, 2 * M_PI);
    p.fillVertical(lighter(pic.a, 0.3), pic.a, 0, h, false);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
    p.ellipse(w / 2, h / 2, w * 0.44, h * 0.44);
    p.stroke(pic.b, 8);
    for (int i = 0; i < 4; ++i) {
        p.heart(i % 2 ? w * 0.9 : w * 0.1, i / 2 ? h * 0.9 : h * 0.1, w * 0.12);
        p.fill(pic.b);
    }
}

// A picture frame: a rounded border `variant` pixels wide around a transparent rectangular window, so a
// picture drawn under it shows through; a heart on each corner.
void photoFrame(Painter& p, const Picture& pic, double w, double h) {
    // A variant of 0 or less means the default border of 24. Twice the border must stay below w
    // and h, or the window would have no size.
    const double inset = pic.variant > 0 ? pic.variant : 24;
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    p.roundRect(0, 0, w, h, inset * 1.2);
    cairo_new_sub_path(c);
    cairo_rectangle(c, inset, inset, w - 2 * inset, h - 2 * inset);
    p.fillVertical(lighter(pic.a, 0.3), pic.a, 0, h, false);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    // Both lines stay on the border: nothing is drawn into the window.
    p.roundRect(2, 2, w - 4, h - 4, inset * 1.2);
    p.stroke(pic.b, 4);
    // The line is 3 wide and lies 4 outside the window, so it covers 5.5 to 2.5 pixels from its
    // edge. The outer line, 4 wide and 2 in, just touches the picture's edge. The hearts are
    // centred in the border and 0.7 of its width, so they keep out of the window as well.
    cairo_rectangle(c, inset - 4, inset - 4, w - 2 * inset + 8, h - 2 * inset + 8);
    p.stroke(pic.b, 3, 0.8);
    for (int i = 0; i < 4; ++i) {
        p.heart(i % 2 ? w - inset / 2 : inset / 2, i / 2 ? h - inset / 2 : inset / 2, inset * 0.7);
        p.fill(pic.b);
    }
}

// The more-games frame: a rounded border and a ribbon with its word; the window above the ribbon stays
// transparent, because the downloaded icon is drawn under the frame and must show through.
void moreFrame(Painter& p, const Picture& pic, double w, double h) {
    cairo_new_path(p.cr());
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    const double r = std::min(w, h) * 0.2;
    p.roundRect(1, 1, w - 2, h - 2, r);
    cairo_new_sub_path(p.cr());
    const double inset = w * 0.07;
    // The inner window (added as a second sub-path, so even-odd leaves it empty).
    cairo_t* c = p.cr();
    const double x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
    const double ri = r * 0.7;
    // The four corners run clockwise from the upper right, and cairo_arc joins each to the one
    // before with a straight line, which makes the window's sides. The order therefore matters. In
    // a 100 by 100 box the inset is 7 and the corner radius 14.
    cairo_arc(c, x1 - ri, y0 + ri, ri, -M_PI / 2.0, 0.0);
    cairo_arc(c, x1 - ri, y1 - ri, ri, 0.0, M_PI / 2.0);
    cairo_arc(c, x0 + ri, y1 - ri, ri, M_PI / 2.0, M_PI);
    cairo_arc(c, x0 + ri, y0 + ri, ri, M_PI, 1.5 * M_PI);
    cairo_close_path(c);
    p.fillVertical(lighter(pic.a, 0.3), pic.a, 0, h, true);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
    // The path is kept by the fill, so one stroke outlines both the outer edge and the window. The
    // ribbon comes next and covers the lower part of the window, from 72 % of the height on.
    p.stroke(darker(pic.a, 0.4), 2);
    p.roundRect(w * 0.04, h * 0.72, w * 0.92, h * 0.24, h * 0.1);
    p.blob(rgb(0xff6b9a), h * 0.72, h * 0.96, 2);
    p.text(pic.label, w / 2, h * 0.84, h * 0.16, kWhite, true, false, w * 0.8);
}

// The blank face: opaque inside a rounded face shape, transparent outside. Its alpha is the mask that
// cuts the player's photo into a head picture, so keep it a clean shape.
void facePath(Painter& p, double w, double h) {
    // Only builds the path; the caller paints it. The left half mirrors the right, with x becoming
    // w - x (0.98 and 0.02, 0.94 and 0.06), so change control points in pairs to keep the face
    // even.
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, w / 2, h * 0.02);
    cairo_curve_to(c, w * 0.98, h * 0.02, w * 0.99, h * 0.5, w * 0.94, h * 0.66);
    cairo_curve_to(c, w * 0.86, h * 0.92, w * 0.66, h * 0.99, w / 2, h * 0.99);
    cairo_curve_to(c, w * 0.34, h * 0.99, w * 0.14, h * 0.92, w * 0.06, h * 0.66);
    cairo_curve_to(c, w * 0.01, h * 0.5, w * 0.02, h * 0.02, w / 2, h * 0.02);
    cairo_close_path(c);
}

void face(Painter& p, const Picture& pic, double w, double h) {
    facePath(p, w, h);
    p.fillRadial(lighter(pic.a, 0.35), pic.a, w * 0.45, h * 0.4, h * 0.6, true);
    p.stroke(darker(pic.a, 0.25), 3);
}

void digit(Painter& p, const Picture& pic, double w, double h) {
    p.text(std::to_string(pic.variant), w / 2, h / 2, h * 0.8, pic.a, true, true);
}

void countBg(Painter& p, const Picture& pic, double w, double h) {
    p.ellipse(w / 2, h * 0.55, w * 0.44, h * 0.42);
    p.blob(pic.a, h * 0.12, h * 0.98, 5);
    p.ellipse(w / 2, h * 0.55, w * 0.34, h * 0.32);
    p.fill(kWhite);
    p.ellipse(w * 0.2, h * 0.14, w * 0.12, h * 0.1);
    p.blob(pic.b, 0, h * 0.25, 3);
    p.ellipse(w * 0.8, h * 0.14, w * 0.12, h * 0.1);
    p.blob(pic.b, 0, h * 0.25, 3);
}

void smiley(Painter& p, const Picture& pic, double w, double h) {
    if (pic.variant >= 2) {
        // Variants 2 and 3: the smile or the tear in the upper band of a wide box.
        Picture face = pic;
        // Variants 2 and 3 become 0 and 1 and the function calls itself once, in a square half as
        // high as the box. For a box of 300 by 200 the face is 100 wide and starts at (100, 8). It
        // ends at 54 % of the height, above the words that bigWord puts round 76 %.
        face.variant -= 2;
        const double side = h * 0.5;
        cairo_save(p.cr());
        cairo_translate(p.cr(), (w - side) / 2, h * 0.04);
        smiley(p, face, side, side);
        cairo_restore(p.cr());
        return;
    }
    p.ellipse(w / 2, h / 2, w * 0.45, h * 0.45);
    p.blob(pic.a, 0, h, 3);
    faceFeatures(p, w / 2, h / 2, w * 0.8, pic.variant == 1 ? 2 : 0, kInk);
    if (pic.variant == 1) {
        p.ellipse(w * 0.3, h * 0.6, w * 0.05, h * 0.08);
        p.fill(rgb(0x5ac8ff));
    }
}

void bigWord(Painter& p, const Picture& pic, double w, double h) {
    if (pic.variant == 1) {
        // The words in the lower band of a tall box (a face goes above them).
        const double y = h * 0.76;
        const double size = h * 0.26;
        // The dark copy, moved right and down, must come first to lie behind the word as its
        // shadow. Both copies have the same size and the same width limit, so a long label is
        // fitted alike in both.
        p.text(pic.label, w / 2 + 3, y + 4, size, darker(pic.a, 0.6), true, false, w * 0.94);
        p.text(pic.label, w / 2, y, size, pic.a, true, true, w * 0.94);
        return;
    }
    p.text(pic.label, w / 2 + 4, h / 2 + 5, h * 0.7, darker(pic.a, 0.6), true, false, w * 0.94);
    p.text(pic.label, w / 2, h / 2, h * 0.7, pic.a, true, true, w * 0.94);
}

void appIcon(Painter& p, const Picture& pic, double w, double h) {
    p.roundRect(0, 0, w, h, w * 0.2);
    p.fillVertical(lighter(pic.a, 0.3), pic.a, 0, h);
    Picture cake = part(Art::Cupcake, pic.b, rgb(0x5ac8ff), 2);
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.12, h * 0.1);
    cupcake(p, cake, w * 0.76, h * 0.8);
    cairo_restore(p.cr());
}

void iconBar(Painter& p, const Picture& pic, double w, double h) {
    p.roundRect(4, 4, w - 8, h - 8, 30);
    p.fill(pic.a, 0.92, true);
    p.stroke(pic.b, 5);
    p.roundRect(14, 14, w - 28, h - 28, 22);
    p.stroke(kWhite, 2, 0.6);
}

void icon(Painter& p, const Picture& pic, double w, double h) {
    // A round-cornered tile with the item drawn inside it.
    p.roundRect(3, 3, w - 6, h - 6, std::min(w, h) * 0.22);
    p.fillVertical(kWhite, pic.b, 0, h, true);
    p.stroke(darker(pic.b, 0.3), 3);
    Picture item = pic;
    // The item goes back through drawArt with the art named by inner, so inner must not be Icon:
    // the copy keeps its inner, and the calls would never end. The label is cleared because the
    // tile writes it under the item; the item would otherwise show it a second time.
    item.art = pic.inner;
    item.label.clear();
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.1, h * 0.08);
    // The listed scenes fill their whole box and have fixed-size details, so they need the clip
    // and the scaling below. A new background kind must be added here, or its icon is drawn
    // straight into the small box.
    const bool scene = item.art == Art::BgTheme || item.art == Art::BgKitchen || item.art == Art::BgParty ||
                       item.art == Art::BgShop || item.art == Art::BgStudio;
    if (scene) {
        // Scenes are drawn at full size and scaled down, so their fixed-size details keep their places.
        p.roundRect(0, 0, w * 0.8, h * 0.72, 8);
        // The clip gives the scene rounded corners and stops what sticks out of it. It can only be
        // lifted by the restore after the item, which also undoes the scaling, so the label is
        // written after that.
        cairo_clip(p.cr());
        // Width and height are scaled separately, from 720 by 1000 to 0.8 w by 0.72 h. In a tile
        // of 144 by 144 that is 0.16 across and about 0.1 down, so the scene is squeezed in
        // height.
        cairo_scale(p.cr(), w * 0.8 / 720.0, h * 0.72 / 1000.0);
        drawArt(p, item, 720, 1000);
    } else {
        drawArt(p, item, w * 0.8, h * 0.72);
    }
    cairo_restore(p.cr());
    // The size is an eighth of the width, held between 8 and 16: a tile of 100 gets 12.5, one of
    // 200 gets 16.
    p.text(pic.label, w / 2, h * 0.88, std::clamp(w / 8.0, 8.0, 16.0), kInk, true, true, w * 0.9);
}

void checkMark(Painter& p, const Picture& pic, double w, double h) {
    p.roundRect(3, 3, w - 6, h - 6, std::min(w, h) * 0.22);
    p.stroke(pic.a, 8);
    p.ellipse(w * 0.82, h * 0.18, w * 0.14, h * 0.14);
    p.blob(pic.a, 0, h * 0.32, 2);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), w * 0.75, h * 0.18);
    cairo_line_to(p.cr(), w * 0.8, h * 0.24);
    cairo_line_to(p.cr(), w * 0.9, h * 0.12);
    p.stroke(kWhite, 3);
}

void namePlate(Painter& p, const Picture& pic, double w, double h) {
    p.roundRect(4, 4, w - 8, h - 8, (h - 8) / 2);
    p.blob(pic.a, 4, h - 4, 4);
    p.text(pic.label, w / 2, h / 2, h * 0.45, kWhite, true, false, w - 40);
}

void flavorCard(Painter& p, const Picture& pic, double w, double h) {
    // The carousel page: a card with the flavour's cupcake.
    p.roundRect(6, 6, w - 12, h - 12, 40);
    p.fillVertical(kWhite, lighter(pic.a, 0.6), 0, h, true);
    p.stroke(darker(pic.a, 0.2), 8);
    // Passes a as the cream and b as the paper cup, the way cupcake reads them, and the variant as
    // the cup's pattern. The card itself is tinted from a, so one flavour colour sets the card,
    // the cream and the words.
    Picture cake = part(Art::Cupcake, pic.a, pic.b, pic.variant);
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.1, h * 0.1);
    cupcake(p, cake, w * 0.8, h * 0.7);
    cairo_restore(p.cr());
    p.text(pic.label, w / 2, h * 0.88, h * 0.07, darker(pic.a, 0.5), true, true, w - 50);
}

void particle(Painter& p, const Picture& pic, double w, double h) {
    // The variant is taken as it is, without wrapping; numbers not listed give a plain disc. The
    // shapes use colour a alone.
    switch (pic.variant) {
        case 0: p.star(w / 2, h / 2, w * 0.48, w * 0.2, 5); p.fill(pic.a); break;
        case 1: {  // soft dot
            p.ellipse(w / 2, h / 2, w * 0.5, h * 0.5);
            cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w * 0.5);
            cairo_pattern_add_color_stop_rgba(g, 0.0, pic.a.r, pic.a.g, pic.a.b, 1.0);
            cairo_pattern_add_color_stop_rgba(g, 1.0, pic.a.r, pic.a.g, pic.a.b, 0.0);
            cairo_set_source(p.cr(), g);
            cairo_fill(p.cr());
            cairo_pattern_destroy(g);
            break;
        }
        case 2: p.heart(w / 2, h / 2, w * 0.9); p.fill(pic.a); break;
        case 3: p.roundRect(w * 0.2, h * 0.35, w * 0.6, h * 0.3, 3); p.fill(pic.a); break;  // confetti
        case 4: {  // smoke puff
            for (int i = 0; i < 3; ++i) {
                // The three discs overlap at 60 % opacity, so the puff is denser in the middle
                // than at its edges.
                p.ellipse(w * (0.35 + 0.15 * i), h * (0.5 - 0.08 * (i % 2)), w * 0.25, h * 0.25);
                p.fill(pic.a, 0.6);
            }
            break;
        }
        default: p.ellipse(w / 2, h / 2, w * 0.4, h * 0.4); p.fill(pic.a); break;
    }
}

// Character parts. variant: 0 torso, 1 leg, 2 arm, 3 head back (hair or ears), 4 eye, 5 brow, 6 mouth,
// 7 cheek, 8 button badge, 9 nose, 10 ear with an inner colour, 11 fringe. a is the skin or fur colour,
// b the clothes or hair colour.
void bodyPart(Painter& p, const Picture& pic, double w, double h) {
    // The pictures are hung on the bones of Armatures.cpp by anchors given as shares of the
    // picture, so a part's joint must stay where it is in its box. The leg, for one, starts at the
    // very top of its box, and its anchor is (0.5, 1.0). Numbers not listed draw nothing.
    switch (pic.variant) {
        case 0:
            // A shirt with a round collar, a heart on the chest and a hem.
            p.roundRect(w * 0.06, h * 0.04, w * 0.88, h * 0.92, w * 0.3);
            p.blob(pic.b, 0, h, 4);
            p.polygon({w * 0.3, h * 0.04, w * 0.5, h * 0.2, w * 0.38, h * 0.26, w * 0.24, h * 0.1});
            p.fill(kWhite, 1.0, true);
            p.stroke(darker(pic.b, 0.3), 2);
            p.polygon({w * 0.7, h * 0.04, w * 0.5, h * 0.2, w * 0.62, h * 0.26, w * 0.76, h * 0.1});
            p.fill(kWhite, 1.0, true);
            p.stroke(darker(pic.b, 0.3), 2);
            p.heart(w * 0.5, h * 0.52, w * 0.22);
            p.fill(kWhite, 0.85);
            p.roundRect(w * 0.1, h * 0.8, w * 0.8, h * 0.1, 8);
            p.fill(darker(pic.b, 0.15));
            p.gloss(w * 0.25, h * 0.4, w * 0.06, h * 0.12, 0.3);
            break;
        case 1:
            p.roundRect(w * 0.2, 0, w * 0.6, h * 0.8, w * 0.25);
            p.blob(darker(pic.b, 0.25), 0, h * 0.8, 3);
            // The shoe is drawn after the leg and covers its lower end: it starts at 72 % of the
            // height and the leg goes on to 80 %. The hand does the same for the sleeve.
            p.ellipse(w / 2, h * 0.85, w * 0.48, h * 0.13);
            p.blob(rgb(0x5a3a2a), h * 0.72, h, 3);
            break;
        case 2:
            p.roundRect(w * 0.14, 0, w * 0.72, h * 0.8, w * 0.36);
            p.blob(pic.b, 0, h * 0.8, 3);
            p.ellipse(w / 2, h * 0.84, w * 0.42, w * 0.42);
            p.blob(pic.a, h * 0.84 - w * 0.42, h, 3);
            break;
        case 3: {
            const int style = static_cast<int>(pic.b.r * 10) % 3;
            (void)style;
            p.ellipse(w / 2, h * 0.5, w * 0.46, h * 0.46);
            p.blob(pic.b, 0, h, 4);
            break;
        }
        case 11: {
            // A scalloped fringe: a band across the top with rounded locks hanging from it.
            cairo_t* c = p.cr();
            cairo_new_path(c);
            cairo_move_to(c, w * 0.02, h * 0.55);
            cairo_curve_to(c, w * 0.1, h * 0.02, w * 0.9, h * 0.02, w * 0.98, h * 0.55);
            // The band above ends at the right side, so the five locks are added from right to
            // left: i 4 starts at 0.98 w and i 0 ends at 0.02 w, where the path began. Counting
            // upwards would draw lines across the fringe. Each lock is 0.192 w wide and hangs down
            // to about 87 % of the height.
            for (int i = 4; i >= 0; --i) {
                const double x0 = w * (0.02 + 0.192 * (i + 1));
                const double x1 = w * (0.02 + 0.192 * i);
                cairo_curve_to(c, x0 - w * 0.02, h * 0.98, x1 + w * 0.02, h * 0.98, x1, h * 0.55);
            }
            cairo_close_path(c);
            p.blob(pic.b, 0, h, 3);
            p.gloss(w * 0.35, h * 0.3, w * 0.12, h * 0.06, 0.3);
            break;
        }
        case 10:
            p.ellipse(w / 2, h * 0.5, w * 0.46, h * 0.46);
            p.blob(pic.b, 0, h, 4);
            p.ellipse(w / 2, h * 0.52, w * 0.26, h * 0.32);
            p.fill(kPink, 0.8);
            break;
        case 4:
            p.ellipse(w / 2, h / 2, w * 0.42, h * 0.45);
            p.fill(kWhite, 1.0, true);
            p.stroke(kInk, 2);
            p.ellipse(w * 0.55, h * 0.55, w * 0.28, h * 0.32);
            p.fill(kInk);
            // The glint goes on last and partly over the pupil, up and left of its centre.
            p.ellipse(w * 0.45, h * 0.4, w * 0.1, h * 0.1);
            p.fill(kWhite);
            break;
        case 5:
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), w * 0.1, h * 0.7);
            cairo_curve_to(p.cr(), w * 0.3, h * 0.1, w * 0.7, h * 0.1, w * 0.9, h * 0.7);
            p.stroke(darker(pic.b, 0.4), h * 0.35);
            break;
        case 6:
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), w * 0.08, h * 0.2);
            cairo_curve_to(p.cr(), w * 0.2, h * 1.0, w * 0.8, h * 1.0, w * 0.92, h * 0.2);
            cairo_close_path(p.cr());
            p.fill(rgb(0xc0304a), 1.0, true);
            p.stroke(kInk, 3);
            p.ellipse(w / 2, h * 0.7, w * 0.2, h * 0.14);
            p.fill(rgb(0xff8fa0));
            break;
        case 7:
            p.ellipse(w / 2, h / 2, w * 0.46, h * 0.4);
            p.fill(kPink, 0.55);
            break;
        case 8:
            p.star(w / 2, h / 2, w * 0.46, w * 0.22, 5);
            p.blob(rgb(0xffd43b), 0, h, 3);
            break;
        case 9:
            p.ellipse(w / 2, h / 2, w * 0.45, h * 0.4);
            p.blob(darker(pic.a, 0.3), 0, h, 2);
            break;
        default: break;
    }
}

// The logo's parts. variant: 0 badge, 1 word, 2 star, 3 ribbon.
void logoPart(Painter& p, const Picture& pic, double w, double h) {
    // The badge, star and word are separate pictures because logo in Armatures.cpp moves each on
    // its own bone. The badge's face is drawn in white by faceFeatures, a little below the middle.
    switch (pic.variant) {
        case 0:
            p.ellipse(w / 2, h / 2, w * 0.47, h * 0.47);
            p.blob(pic.a, 0, h, 6);
            p.ellipse(w / 2, h / 2, w * 0.38, h * 0.38);
            p.stroke(kWhite, 4, 0.7);
            faceFeatures(p, w / 2, h * 0.52, w * 0.5, 0, kWhite);
            break;
        case 1: bigWord(p, pic, w, h); break;
        case 2: p.star(w / 2, h / 2, w * 0.47, w * 0.2, 5); p.blob(pic.a, 0, h, 3); break;
        default:
            p.roundRect(w * 0.02, h * 0.2, w * 0.96, h * 0.6, h * 0.2);
            p.blob(pic.a, h * 0.2, h * 0.8, 3);
            p.text(pic.label, w / 2, h / 2, h * 0.32, kWhite, true, false, w * 0.85);
            break;
    }
}

}  // namespace

// Paints one picture into the box from (0, 0) to (w, h) of the current cairo coordinates; a caller
// that wants it elsewhere moves the context first. pourBottle and icon call it again from inside a
// drawer, and the save and restore pair nests with them.
void drawArt(Painter& p, const Picture& pic, double w, double h) {
    cairo_save(p.cr());
    // There is no default, so an Art value without a case draws nothing, and a compiler that
    // checks switches over enums can report it. A new kind needs its drawer above and a case here.
    switch (pic.art) {
        case Art::BgKitchen: bgKitchen(p, pic, w, h); break;
        case Art::BgShop: bgShop(p, pic, w, h); break;
        case Art::BgStudio: bgStudio(p, pic, w, h); break;
        case Art::BgParty: bgParty(p, pic, w, h); break;
        case Art::BgTheme: bgTheme(p, pic, w, h); break;
        case Art::Counter: counter(p, pic, w, h); break;
        case Art::Bowl: bowl(p, pic, w, h); break;
        case Art::HandMixer: handMixer(p, pic, w, h); break;
        case Art::Whisk: whisk(p, pic, w, h); break;
        case Art::StandMixer: standMixer(p, pic, w, h); break;
        case Art::FlourBag: flourBag(p, pic, w, h); break;
        case Art::Bottle: bottle(p, pic, w, h); break;
        case Art::PourBottle: pourBottle(p, pic, w, h); break;
        case Art::Stream: stream(p, pic, w, h); break;
        case Art::Mound: mound(p, pic, w, h); break;
        case Art::Puddle: puddle(p, pic, w, h); break;
        case Art::Yolk: yolk(p, pic, w, h); break;
        case Art::EggCrack: eggCrack(p, pic, w, h); break;
        case Art::Egg: egg(p, pic, w, h); break;
        case Art::EggDish: eggDish(p, pic, w, h); break;
        case Art::Plate: plate(p, pic, w, h); break;
        case Art::PowderBox: powderBox(p, pic, w, h); break;
        case Art::Butter: butter(p, pic, w, h); break;
        case Art::SugarBowl: sugarBowl(p, pic, w, h); break;
        case Art::SugarPile: sugarPile(p, pic, w, h); break;
        case Art::Spoon: spoon(p, pic, w, h); break;
        case Art::MuffinPan: muffinPan(p, pic, w, h); break;
        case Art::PaperCup: paperCup(p, pic, w, h); break;
        case Art::Tray: tray(p, pic, w, h); break;
        case Art::BatterTop: batterTop(p, pic, w, h); break;
        case Art::BatterInBowl: batterInBowl(p, pic, w, h); break;
        case Art::PouringBowl: pouringBowl(p, pic, w, h); break;
        case Art::PouringBatter: pouringBatter(p, pic, w, h); break;
        case Art::PouringStream: pouringStream(p, pic, w, h); break;
        case Art::BatterInCup: batterInCup(p, pic, w, h); break;
        case Art::Oven: oven(p, pic, w, h); break;
        case Art::Knob: knob(p, pic, w, h); break;
        case Art::OvenInner: ovenInner(p, pic, w, h); break;
        case Art::OvenLight: ovenLight(p, pic, w, h); break;
        case Art::OvenGlass: ovenGlass(p, pic, w, h); break;
        case Art::OvenBurnt: ovenBurnt(p, pic, w, h); break;
        case Art::BlinkLight: blinkLight(p, pic, w, h); break;
        case Art::Splash: splash(p, pic, w, h); break;
        case Art::Expression: expression(p, pic, w, h); break;
        case Art::BakedCupcake: bakedCupcake(p, pic, w, h); break;
        case Art::CakeTop: cakeTop(p, pic, w, h); break;
        case Art::CreamSwirl: creamSwirl(p, pic, w, h); break;
        case Art::PipingBag: pipingBag(p, pic, w, h); break;
        case Art::Cupcake: cupcake(p, pic, w, h); break;
        case Art::Candy: candy(p, pic, w, h); break;
        case Art::Fruit: fruit(p, pic, w, h); break;
        case Art::Sprinkle: sprinkle(p, pic, w, h); break;
        case Art::Topper: topper(p, pic, w, h); break;
        case Art::Topping: topping(p, pic, w, h); break;
        case Art::Bar: bar(p, pic, w, h); break;
        case Art::Finger: finger(p, pic, w, h); break;
        case Art::Incline: incline(p, pic, w, h); break;
        case Art::RoundButton: roundButton(p, pic, w, h); break;
        case Art::TextButton: textButton(p, pic, w, h); break;
        case Art::Tip: tip(p, pic, w, h); break;
        case Art::PanelBox: panelBox(p, pic, w, h); break;
        case Art::Logo: logo(p, pic, w, h); break;
        case Art::TipFrame: tipFrame(p, pic, w, h); break;
        // Draws nothing on purpose, which leaves the picture as transparent as it was.
        case Art::Clear: break;
        case Art::Highlight: highlight(p, pic, w, h); break;
        case Art::MaskRounded: maskRounded(p, pic, w, h); break;
        case Art::MaskCircle: maskCircle(p, pic, w, h); break;
        case Art::RingFrame: ringFrame(p, pic, w, h); break;
        case Art::MoreFrame: moreFrame(p, pic, w, h); break;
        case Art::PhotoFrame: photoFrame(p, pic, w, h); break;
        case Art::Face: face(p, pic, w, h); break;
        case Art::Digit: digit(p, pic, w, h); break;
        case Art::CountBg: countBg(p, pic, w, h); break;
        case Art::Smiley: smiley(p, pic, w, h); break;
        case Art::BigWord: bigWord(p, pic, w, h); break;
        case Art::AppIcon: appIcon(p, pic, w, h); break;
        case Art::IconBar: iconBar(p, pic, w, h); break;
        case Art::Icon: icon(p, pic, w, h); break;
        case Art::CheckMark: checkMark(p, pic, w, h); break;
        case Art::NamePlate: namePlate(p, pic, w, h); break;
        case Art::FlavorCard: flavorCard(p, pic, w, h); break;
        case Art::Particle: particle(p, pic, w, h); break;
        case Art::BodyPart: bodyPart(p, pic, w, h); break;
        case Art::LogoPart: logoPart(p, pic, w, h); break;
    }
    // Undoes whatever a drawer has left changed: position, scale, clip, dash or fill rule. The
    // current path is not part of the state that cairo saves, so an unpainted path would survive
    // this call.
    cairo_restore(p.cr());
}

}  // namespace assetgen
