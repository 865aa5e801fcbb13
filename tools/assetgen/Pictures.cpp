/*
 * Builds the list of pictures to generate as records of path, pixel size, art kind, colours,
 * label, variant and requirement; nothing is drawn here. pictureTable() makes one Table and passes
 * it in turn to a function per area of the game, which append fixed entries and entries looped
 * over flavors() and categories(). A variant is a plain number here, given its meaning by the
 * drawing code of its art kind. Many pictures are stacked at fixed offsets, so their sizes depend
 * on one another, even across functions. Categories are partly found by position: index 7 must be
 * the creams and index 8 the paper cups.
 */
#include "Catalogue.h"
#include "Picture.h"

#include <string>

// The picture table: every picture the game names, with its size and look. Sizes that the game's offsets
// depend on carry a `why`, which docs/assets.md repeats.

namespace assetgen {
namespace {

// The colours below are set by calls to rgb() during static initialisation, in the order written.
// A static initialiser in another source file could run before them and read zeros, so
// pictureTable() should be called once main() has started.
const Rgb kWhite = rgb(0xffffff);
const Rgb kPink = rgb(0xff8fb8);
const Rgb kHotPink = rgb(0xff5a8a);
const Rgb kMint = rgb(0x7be0b0);
const Rgb kSky = rgb(0x5ac8ff);
const Rgb kSun = rgb(0xffd43b);
const Rgb kOrange = rgb(0xff9a3c);
const Rgb kGreen = rgb(0x5bd16b);
const Rgb kRed = rgb(0xff5a5a);
const Rgb kPurple = rgb(0xb57bff);
const Rgb kBrown = rgb(0x8a5a3a);
const Rgb kWood = rgb(0xc98a4b);
const Rgb kSteel = rgb(0xb8c4cc);
const Rgb kCream = rgb(0xfff4dc);
const Rgb kInk = rgb(0x4a2a1a);
const Rgb kSkin = rgb(0xffd9b8);

// Read with % 8, so longer lists wrap round: cup 8 gets the colour of cup 0. A change in the
// number of entries needs the same change in the index expressions that use this array.
const Rgb kCupColours[] = {rgb(0xff8fb8), rgb(0x5ac8ff), rgb(0xffd43b), rgb(0x7be07b),
                           rgb(0xb57bff), rgb(0xff9a3c), rgb(0xff5a5a), rgb(0x7be0d8)};
// Runs in step with kCreamNames: icing() reads both with one index, so entry 2 is the brown that
// is called chocolate. Add, remove or reorder entries in both arrays together, along with the % 8
// in icing().
const Rgb kCreamColours[] = {rgb(0xfff4e8), rgb(0xffb3cf), rgb(0x8a5230), rgb(0xc8f0a0),
                             rgb(0xb0dcff), rgb(0xfff0a0), rgb(0xd8b8ff), rgb(0xffc8a0)};
// Read with % 6. decoration() takes its second colour two entries after the first, which with six
// entries can't land on the same one.
const Rgb kAccents[] = {rgb(0xff5a8a), rgb(0x5ac8ff), rgb(0xffd43b), rgb(0x7be07b), rgb(0xb57bff),
                         rgb(0xff9a3c)};
const char* const kCreamNames[] = {"vanilla", "strawberry", "chocolate", "mint",
                                   "blueberry", "lemon", "grape", "peach"};

// Collects entries in call order. It doesn't look for a path that is already present: adding one
// twice leaves two entries, so paths have to be kept unique by hand.
struct Table {
    std::vector<Picture> pics;

    // The returned reference points into `pics` and stays good until the next add(), which may
    // reallocate the vector. Callers therefore set extra fields on it at once, as in `.opaque =
    // true`, and don't keep it.
    Picture& add(const std::string& path, int w, int h, Art art, Rgb a, Rgb b, const std::string& label,
                 int variant = 0, const std::string& why = "") {
        Picture p;
        p.path = path;
        p.w = w;
        p.h = h;
        p.art = art;
        p.a = a;
        p.b = b;
        p.label = label;
        p.variant = variant;
        p.why = why;
        // Compares the last four characters exactly, so "background.jpg" is opaque while
        // "table.png" or "x.JPG" is not; a PNG without alpha needs the flag set by its caller. The
        // length test comes first because size() - 4 would wrap round to a huge number for a
        // shorter path.
        p.opaque = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
        pics.push_back(p);
        return pics.back();
    }
    // The entry's own kind is Art::Icon, and `inner` names the art shown inside the tile. There is
    // a single `variant` field, so callers that want the icon to match a piece pass the number the
    // piece itself has, as the cup and cream icons do.
    Picture& icon(const std::string& path, int w, int h, Art inner, Rgb a, Rgb b, const std::string& label,
                  int variant = 0, const std::string& why = "") {
        Picture& p = add(path, w, h, Art::Icon, a, b, label, variant, why);
        p.inner = inner;
        return p;
    }
    // A button is square, has no label and uses one colour for both slots; its glyph number
    // travels in `variant`. Numbers are reused by role: the close buttons pass 10 and the back
    // buttons 1, so a button with an existing role should take the number already used for it.
    void button(const std::string& path, int size, Rgb c, int glyph, const std::string& why = "") {
        add(path, size, size, Art::RoundButton, c, c, "", glyph, why);
    }
};

void backgrounds(Table& t) {
    const std::string full = "opaque, at least 720 x 1136 so it covers 3:4 to 9:16 frames";
    t.add("PNG/Cake shop/background.jpg", 720, 1136, Art::BgShop, rgb(0xffe3ee), kHotPink, "cake shop", 0, full);
    t.add("PNG/Cake shop/background_1.jpg", 720, 1136, Art::BgShop, rgb(0xfff0c8), kOrange, "cake shop 1", 0, full);
    t.add("PNG/Cake shop/background_2.jpg", 720, 1136, Art::BgShop, rgb(0xe0f4ff), kSky, "cake shop 2", 0, full);
    t.add("PNG/cake store/background.png", 720, 1136, Art::BgShop, rgb(0xf0e6ff), kPurple, "cake store", 0, full)
        .opaque = true;
    t.add("PNG/Cake choice/background.jpg", 720, 1136, Art::BgParty, rgb(0xffe6f0), rgb(0xf5d0a0), "flavour room", 0,
          full);
    t.add("PNG/Cake production/background.jpg", 720, 1136, Art::BgKitchen, rgb(0xbfe8ff), rgb(0xe8c9a0),
          "kitchen", 0, full);
    t.add("PNG/Cake production/table.png", 720, 360, Art::Counter, kWood, rgb(0xffb3cf), "counter", 0,
          "loaded as RGB565, so fully opaque; as wide as the widest visible area").opaque = true;
    t.add("PNG/loading/background.png", 720, 1136, Art::BgKitchen, rgb(0xfff0c8), rgb(0xe8c9a0), "pouring kitchen",
          0, full).opaque = true;
    t.add("PNG/bake/background.jpg", 720, 1136, Art::BgKitchen, rgb(0xffd8c8), rgb(0xd8b890), "bakery", 0,
          full + "; also the decoration screen's default background");
    // The same size and art as the production table above, but `opaque` stays false: the area
    // above the table's edge must let the background through. Setting the flag here would turn
    // that area solid.
    t.add("PNG/bake/table.png", 720, 360, Art::Counter, kWood, kSky, "table", 1,
          "anchored (0.5, 0) at the background's bottom; as wide as the visible area; transparent above its top "
          "edge");
    t.add("PNG/Kitchen/background.jpg", 720, 1136, Art::BgParty, rgb(0xd8f0ff), rgb(0xf0d8b0), "party kitchen", 0,
          full);
    t.add("PNG/photographic/photographic.jpg", 720, 1136, Art::BgStudio, rgb(0xff9fc8), rgb(0xc88a5a),
          "photo studio", 0, full);
    t.add("bg(1).jpg", 720, 1136, Art::BgStudio, rgb(0x9fd8ff), rgb(0x8ac8a0), "photo backdrop", 0,
          "any size; scaled to cover 459 x 491");
}

void mixing(Table& t) {
    const std::string d = "PNG/Cake production/";
    const Rgb bowlColour = rgb(0xfff4f8);
    const Rgb blenderBowl = rgb(0xdde6ee);
    // Bowls come in pairs of one size. Variant 0 is the bowl whose alpha clips the batter, variant
    // 1 the front wall laid over it. Changing 420 x 300 for one picture of a pair alone would put
    // the wall out of line.
    t.add(d + "bowl/basin1_1.png", 420, 300, Art::Bowl, bowlColour, kPink, "", 0,
          "the bowl; its alpha is the stencil that clips the stirred batter");
    t.add(d + "bowl/basin1.png", 420, 300, Art::Bowl, bowlColour, kPink, "bowl", 1,
          "front wall, same size as basin1_1 so the two overlay");
    t.add(d + "bowl/basin2_1.png", 420, 300, Art::Bowl, blenderBowl, kSky, "", 0,
          "the blender's bowl; its alpha is the stencil that clips the stirred batter");
    t.add(d + "bowl/basin2.png", 420, 300, Art::Bowl, blenderBowl, kSky, "steel bowl", 1, "front wall");

    t.add(d + "stir/1/blender1_1.png", 233, 193, Art::HandMixer, kMint, kRed, "hand mixer", 0,
          "233 x 193: the target anchor (63/233, -50/193) puts the stirring point next to the beater at (66, -71)");
    // File numbers start at 1 but the variants at 0: impeller1_1 is variant 0 and impeller1_3 is
    // variant 2. The stream and sugar loops further down pass the file number itself instead.
    for (int i = 1; i <= 3; ++i) {
        t.add(d + "stir/1/impeller1_" + std::to_string(i) + ".png", 70, 120, Art::Whisk, kSteel, kSteel, "", i - 1,
              "three frames of one size");
    }
    // With h = 420 the on-button comes out at y 420 - 353 = 67 and the beater at 420 - 267 = 153.
    // Both are measured from the top edge, so a new height shifts them relative to the picture's
    // bottom and the drawing has to follow.
    t.add(d + "stir/2/blender2.png", 440, 420, Art::StandMixer, kHotPink, kWhite, "blender", 0,
          "at least 320 x 400: the on-button sits at (109, h - 353) and the beater at (274.5, h - 267); 440 wide "
          "so that the button stands left of the bowl");
    t.add(d + "stir/2/on.png", 72, 72, Art::Knob, kGreen, kGreen, "", 1);
    t.add(d + "stir/Under the/Stir before.png", 360, 130, Art::BatterTop, rgb(0xf6e8c8), kWhite, "", 0,
          "the unstirred batter under the tool, centred 40 above the bowl's centre");
    t.add(d + "stir/on/Stir before.png", 360, 130, Art::BatterTop, rgb(0xf6e8c8), kWhite, "", 1,
          "the unstirred batter's front edge over the tool");

    t.add(d + "ingredients/flour.png", 160, 200, Art::FlourBag, rgb(0xf4ecdc), rgb(0x5a8adf), "Flour");
    t.add(d + "ingredients/Soda water.png", 100, 220, Art::Bottle, rgb(0x9fdcff), kSky, "Soda");
    t.add(d + "ingredients/vanilla.png", 90, 180, Art::Bottle, rgb(0x9a6a3a), kInk, "Vanilla");
    t.add(d + "pour/soda.png", 220, 120, Art::PourBottle, rgb(0x9fdcff), kSky, "Soda");
    t.add(d + "pour/vanilla.png", 200, 110, Art::PourBottle, rgb(0x9a6a3a), kInk, "Vanilla");
    // Three substances with three frames each make nine pictures. `name` goes straight into the
    // path, giving pour/flour_1.png to pour/flour_3.png. The widths differ but the height is 220
    // throughout, so the frames of one stream can replace each other in place.
    const struct { const char* name; Rgb c; int w; } streams[] = {
        {"flour", rgb(0xfaf4e8), 80}, {"soda", rgb(0xbfe8ff), 50}, {"vanilla", rgb(0x8a5a2a), 40}};
    for (const auto& s : streams) {
        for (int i = 1; i <= 3; ++i) {
            t.add(d + "pour/" + s.name + "_" + std::to_string(i) + ".png", s.w, 220, Art::Stream, s.c, s.c, "", i);
        }
    }
    t.add(d + "bowl/flour.png", 230, 90, Art::Mound, rgb(0xfaf4e8), rgb(0xd8c8b0), "flour");
    t.add(d + "bowl/soda.png", 220, 80, Art::Puddle, rgb(0xbfe8ff), kWhite, "soda");
    t.add(d + "bowl/Vanilla.png", 120, 50, Art::Puddle, rgb(0x8a5a2a), kWhite, "vanilla");
    t.add(d + "bowl/baking powder.png", 160, 70, Art::Mound, rgb(0xffffff), rgb(0xd0d8e8), "powder");
    t.add(d + "bowl/sugar.png", 160, 70, Art::Mound, rgb(0xf8fbff), rgb(0xb0c8e0), "sugar");
    t.add(d + "bowl/egg.png", 90, 80, Art::Yolk, kSun, kSun, "", 0, "the yolk; anchored (0.5, 1)");
    t.add(d + "bowl/egg2.png", 100, 120, Art::EggCrack, kCream, kCream, "", 1);
    t.add(d + "bowl/egg3.png", 100, 120, Art::EggCrack, kCream, kCream, "", 2);
    // The front wall takes 27 % of 140, about 38 pixels from the bottom. The eggs' middles are 25
    // below the centre, at 70 - 25 = 45, so they stay just above the wall. A lower picture would
    // lose that margin: at 120 high the wall ends at 32 but the middles sit at 35.
    t.add(d + "ingredients/bowl2_2.png", 200, 140, Art::EggDish, rgb(0xbfe8ff), kWhite, "eggs", 0,
          "at least 130 wide: the eggs sit at the centre +/- 30 and -25; 140 high so that its low front wall, drawn "
          "in the bottom 27 %, lies below the eggs' middles and above the sugar bowl");
    t.add(d + "ingredients/egg1.png", 48, 60, Art::Egg, rgb(0xfff1dc), kWhite, "", 0,
          "48 x 60: the front egg's top stays below the sugar spoon's box");
    t.add(d + "ingredients/The plate.png", 220, 70, Art::Plate, kWhite, kSky, "plate");
    t.add(d + "ingredients/baking powder.png", 130, 110, Art::PowderBox, rgb(0xff6b6b), kWhite, "Powder");
    t.add(d + "ingredients/butter.png", 130, 80, Art::Butter, rgb(0xffe680), kWhite, "Butter");
    t.add(d + "ingredients/bowl1_2.png", 170, 200, Art::SugarBowl, rgb(0x9fdcff), kWhite, "", 0,
          "the sugar bowl; its bounding box is the scoop area: 200 high so that it reaches above the spoon's scoop "
          "point at rest; the bowl is drawn low in it, in front of the egg dish and clear of the eggs");
    t.add(d + "ingredients/bowl1_1.png", 170, 200, Art::SugarBowl, rgb(0x9fdcff), kWhite, "sugar", 1,
          "its front, the same size");
    // Shares 170 x 200 with both sugar bowl pictures, so one centre position serves them and
    // changing the pile's frame doesn't move it. Resize the five pictures together.
    for (int i = 1; i <= 3; ++i) {
        t.add(d + "ingredients/sugar_" + std::to_string(i) + ".png", 170, 200, Art::SugarPile, kWhite, kWhite, "", i,
              "the pile at the start, after one and after two scoops; the sugar bowl's size, centred on it");
    }
    // Half of 36 is 18, which leaves 5.5 pixels before the touch area of the eggs begins at 23.5
    // from the centre. The target works out at 0.824 * 140 = 115.4 across and 0.2061 * 36 = 7.4
    // up, so resizing the picture also moves the point that has to be in the spoon's bowl.
    t.add(d + "ingredients/spoon_1.png", 140, 36, Art::Spoon, kSteel, kWhite, "", 0,
          "140 x 36, the same as spoon.png: it swallows touches over the egg dish, so it is less than 47 high and "
          "the eggs at 23.5 and more below its centre stay free; the target (0.824, 0.2061) is in the spoon's bowl");
    t.add(d + "ingredients/spoon.png", 140, 36, Art::Spoon, kSteel, kWhite, "", 1, "the same size as spoon_1.png");

    t.add("ui/make/progress-bar1_bg.png", 500, 64, Art::Bar, rgb(0xffe0ec), kPink, "", 0);
    t.add("ui/make/progress-bar1.png", 479, 44, Art::Bar, kHotPink, kPink, "", 1,
          "width 479 exactly: the stencil starts at x -159 and its right edge must meet the fill's left edge; "
          "its alpha is the stencil");
    t.add("ui/public/finger.png", 90, 110, Art::Finger, kSkin, kSky, "", 0,
          "anchored (0, 0): the finger tip is at its lower left");
    t.add("ui/make/icon_blender_bg.png", 130, 130, Art::RoundButton, kSun, kSun, "", -1);
    // These two buttons repeat the colours of the mixers they share a number with: mint for
    // blender1_1.png and hot pink for blender2.png. Recolour a mixer and its button together.
    t.add("ui/make/blender1.png", 100, 100, Art::RoundButton, kMint, kMint, "", 18);
    t.add("ui/make/blender2.png", 100, 100, Art::RoundButton, kHotPink, kHotPink, "", 17);
    t.add("ui/choose cup/incline.png", 200, 200, Art::Incline, kPurple, kOrange, "tilt", 1);
    t.add("ui/choose cup/incline 2.png", 200, 200, Art::Incline, kPurple, kOrange, "tilt", 2);
}

// Adds 25 pictures for a flavour, or 31 if hasJuice() is true. The paths come from the Flavor
// itself, so a flavour added to the catalogue gets its pictures without a change here.
void flavourPictures(Table& t) {
    for (size_t i = 0; i < flavors().size(); ++i) {
        const Flavor& f = flavors()[i];
        const int n = static_cast<int>(i);
        // The pages stand 290 apart, and a neighbour at scale 0.71 is 213 wide, so its near edge
        // is 290 - 106.5 = 183.5 from the middle. In a view 640 wide that shows 320 - 183.5 =
        // 136.5 of its 213 pixels. Widening the page pushes the neighbours out of view.
        t.add(f.choosePath(), 300, 440, Art::FlavorCard, f.batter, kCupColours[i % 8], f.title, n % 4,
              "a carousel page (the carousel is 700 high): the pages stand their width less 10 apart, so 300 wide "
              "leaves the neighbours, at scale 0.71, two thirds in view beside the centred one");
        t.add(f.choosePoint(), 360, 100, Art::NamePlate, darker(f.batter, 0.25), kWhite, f.title, 0,
              "shown at scale 0.5 at the page's bottom centre");
        t.add(f.downButter(), 360, 130, Art::BatterTop, f.batter, kWhite, f.title + " batter", 0);
        t.add(f.onButter(), 360, 130, Art::BatterTop, f.batter, kWhite, "", 1);
        // The variant packs two values: the tens hold the stirring frame k, the units the layer, 0
        // for the batter under the tool and 1 for the edge over it. Frame 2 gives 20 and 21. The
        // unstirred pair above is the same scheme with frame 0.
        for (int k = 1; k <= 3; ++k) {
            t.add(formatPath(f.downFlavor(), k), 360, 130, Art::BatterTop, f.batter, kWhite,
                  f.title + " batter " + std::to_string(k), 10 * k,
                  "clipped by the bowl's alpha");
            t.add(formatPath(f.onFlavor(), k), 360, 130, Art::BatterTop, f.batter, kWhite, "", 10 * k + 1);
        }
        t.add(f.boneParticle(), 32, 32, Art::Particle, f.batter, kWhite, "", 9,
              "texture of particle/boneParticle.plist");
        // Flavours without juice get none of these six entries, so nothing else may refer to their
        // juice pictures. The bottle, the pouring bottle and the puddle mirror the sizes used for
        // the soda in mixing(), give or take a few pixels.
        if (f.hasJuice()) {
            t.add(f.juicePath(), 100, 210, Art::Bottle, f.juice, darker(f.juice), f.juiceName);
            t.add(f.juiceRotePath(), 220, 120, Art::PourBottle, f.juice, darker(f.juice), f.juiceName);
            for (int k = 1; k <= 3; ++k) {
                t.add(formatPath(f.juiceFallPath(), k), 50, 220, Art::Stream, f.juice, f.juice, "", k);
            }
            t.add(f.juiceinBowlPath(), 200, 80, Art::Puddle, f.juice, kWhite, "");
        }
        for (int k = 1; k <= 6; ++k) {
            t.add(formatPath(f.pourInbowlPath(), k), 420, 420, Art::PouringBatter, f.batter, kWhite, "", k,
                  "centred at (133.5, 129) in the pouring bowl, drawn tipped 51.45 degrees to the right where the "
                  "bowl's hollow is, 140 right of its centre");
        }
        for (int k = 1; k <= 4; ++k) {
            t.add(formatPath(f.pourFallPath(), k), 130, 220, Art::PouringStream, f.batter, f.batter, "", k,
                  "centred 80 above the cup: it leans from the tipped bowl's lip, 40 right of the centre, down into "
                  "the cup");
        }
        // The batter, the baked top below and the tray cups in pansAndCups() are all 116 x 100.
        // They are laid over each other by their centres, so a change to one size alone would lift
        // the batter out of the cup's mouth.
        for (int k = 1; k <= 2; ++k) {
            t.add(formatPath(f.pourInpanPath(), k), 116, 100, Art::BatterInCup, f.batter, kWhite, "", k,
                  "1: a first layer, 2: a full cup; centred on a tray cup of the same size, so the batter is "
                  "drawn in the cup's mouth");
        }
        t.add(f.bakeEndCake(), 116, 100, Art::BakedCupcake, f.cake, kWhite, "", 0,
              "takes the place of the full-cup batter over a tray cup (moved up 8): only the baked top");
        // Centred at (158, 194), the cake covers x 10 to 306 and y 124 to 264 of a cup 226 high,
        // so it rises 38 above the rim and leaves 10 free at either side.
        Picture& top = t.add(f.decCake(), 296, 140, Art::CakeTop, f.cake, kWhite, f.title + " cake", n,
                             "centred at (158, 194) of the 316 x 226 cup; real transparency (bitten away)");
        (void)top;
    }
}

void pansAndCups(Table& t) {
    // The front holes are 138 apart and 116 wide, which leaves 22 pixels of metal between them;
    // the back ones are 132 apart, which leaves 16. The cups are placed by these numbers and not
    // by looking at the picture, so the drawing must match them.
    t.add("PNG/Mold choice/pan.png", 444, 180, Art::MuffinPan, rgb(0xc8d0d8), kSteel, "", 0,
          "444 x 180: holes at x 84|222|360, y 58.5 (front) and x 87|219|351, y 106 (back), each 116 x 41");
    // For i = 0, 1, 2 the first row's cups have their centres at x 126, 300 and 474. A cup is 116
    // wide, so the last one ends at 474 + 58 = 532, inside the 560 given as the minimum.
    t.add("PNG/loading/plate.png", 600, 280, Art::Tray, rgb(0xd8dfe6), kSteel, "tray", 0,
          "at least 560 x 260: cups sit at (126 + 174 i, 113.5) and (126 + 169 j, 183.5)");
    t.add("PNG/loading/bowl1_2.png", kPourBowlW, kPourBowlH, Art::PouringBowl, rgb(0xfff4f8), kPink, "", 0,
          "at least 270 x 260: the batter sits at (133.5, 129); drawn tipped 56.45 degrees to the right, pouring, "
          "its lip at the leaning stream's top, well right of the centre, so that while it waits, turned back, "
          "the bowl stands in view by the left edge");
    t.add("PNG/loading/bowl1_1.png", kPourBowlW, kPourBowlH, Art::PouringBowl, rgb(0xfff4f8), kPink, "", 1);
    t.add("PNG/loading/bowl2_2.png", kPourBowlW, kPourBowlH, Art::PouringBowl, rgb(0xdde6ee), kSky, "", 0);
    t.add("PNG/loading/bowl2_1.png", kPourBowlW, kPourBowlH, Art::PouringBowl, rgb(0xdde6ee), kSky, "", 1);
    // Taken by position, whereas decoration() leaves the same category out by its key,
    // "cupcakePan". Both must mean the same category: if the catalogue's order changes, the cups'
    // pictures would be missing and another category's would be added twice.
    const Category& pans = categories()[8];
    for (int k = pans.startIndex; k <= pans.endIndex; ++k) {
        const Rgb c = kCupColours[k % 8];
        const std::string n = "cup " + std::to_string(k);
        t.add(formatPath(pans.decPath, k), 116, 100, Art::PaperCup, c, kWhite, n, k,
              "numbered by list position from 0; centred on a pan hole (116 x 41) or a tray spot");
        // The same cup at the decoration screen's size. This path is built from k here and not
        // from the category's own pattern, so its numbering has to stay in step with decPath and
        // iconPath by hand.
        t.add("PNG/decoration/Paper cups/paper-cups_" + std::to_string(k) + ".png", 316, 226, Art::PaperCup, c,
              kWhite, n, k,
              "316 x 226: the cake sits at (158, 194) and the cream at (w/2, 260); numbered by list position");
        t.icon(formatPath(pans.iconPath, k), 96, 96, Art::PaperCup, c, lighter(c, 0.6), n, k,
               "list icon, at most 104 high");
    }
}

void baking(Table& t) {
    // Made with add() instead of icon(), so `inner` has to be set separately; left out, it would
    // stay Art::Clear and the tile would have no oven in it.
    t.add("ui/bake a cake/icon_oven_2.png", 100, 100, Art::Icon, kOrange, rgb(0xffe8c8), "oven 2").inner = Art::Oven;
    t.add("ui/bake a cake/icon_oven_.png", 100, 100, Art::Icon, kRed, rgb(0xffe0e0), "oven 1").inner = Art::Oven;
    const std::string d = "PNG/bake/";
    t.add(d + "microwave-oven_1.png", 520, 420, Art::Oven, rgb(0xff8fb8), kSun, "oven", 0,
          "at least 480 x 400: the switch sits at (436, 197) and the light at (199, 260)");
    t.add(d + "on.png", 64, 64, Art::Knob, kGreen, kGreen, "", 1);
    t.add(d + "off.png", 64, 64, Art::Knob, kRed, kRed, "", 0);
    // Placed by its centre at (260, 259), the picture covers x 47 to 473 and y 76 to 442. The
    // window's centre (213, 223) is therefore at (166, 147) within it, left of and below its own
    // middle. The oven ends at y 420, so the top 22 pixels stick out above it, which is why that
    // strip must stay clear.
    t.add(d + "microwave-oven_2.png", 426, 366, Art::OvenInner, kInk, kInk, "", 1,
          "centred on the first oven's window (213, 223) when placed at (w/2, 259); its top strip is clear");
    t.add(d + "light.png", 320, 240, Art::OvenLight, rgb(0xffd060), kSun, "", 0);
    // At scale 1.05 the picture measures about 643 x 521. Centred at (199, 260) its right edge
    // falls at 520 and its bottom at 0, the same edges as the 520 x 420 oven it replaces. Size,
    // scale and position have to be changed together to keep that fit.
    t.add(d + "icrowave-oven_3.png", 612, 496, Art::OvenGlass, rgb(0xff8fb8), kSun, "oven", 1,
          "the first oven's body with an open window, for (199, 260) at scale 1.05: it stands in for the oven "
          "picture, which is transparent while the tray is inside");
    // Centred at (193, 256.5) it spans x -9 to 395 and y 76 to 437. Its right and bottom edges
    // coincide exactly with the window's, so there is no slack there: a smaller picture would
    // leave a strip of the window uncovered.
    t.add(d + "icrowave-oven_2.png", 404, 361, Art::OvenBurnt, kInk, kInk, "burnt", 1,
          "at least 260 x 200: splashes at (99, 190.5), (241, 174.5), (185, 92.5); at (193, 256.5) it covers "
          "the first oven's window (31..395 x 76..370)");
    t.add(d + "locked oven/microwave-oven2_1.png", 440, 360, Art::Oven, rgb(0x7ab8ff), kSun, "big oven", 1,
          "at least 400 x 340: the switch sits at (355, 299)");
    t.add(d + "locked oven/on.png", 64, 64, Art::Knob, kGreen, kGreen, "", 1);
    t.add(d + "locked oven/off.png", 64, 64, Art::Knob, kRed, kRed, "", 0);
    t.add(d + "locked oven/microwave-oven2_4.png", 48, 48, Art::BlinkLight, kRed, kRed, "", 0);
    t.add(d + "locked oven/microwave-oven2_5.png", 290, 230, Art::OvenGlass, rgb(0x7ab8ff), kWhite, "", 0);
    // A splash is 70 x 70, so the one at x 241 reaches 276 of the 290 pixels and the one at y
    // 190.5 reaches 225.5 of the 230. Larger splashes or a smaller picture would let them spill
    // over the edge.
    t.add(d + "locked oven/microwave-oven2_6.png", 290, 230, Art::OvenBurnt, kInk, kInk, "burnt", 0,
          "at least 260 x 200: the same splash offsets");
    t.add(d + "splash.png", 70, 70, Art::Splash, rgb(0x2a1a10), kInk, "");
    for (int i = 1; i <= 3; ++i) {
        t.add("ui/bake a cake/expression_" + std::to_string(i) + ".png", 80, 80, Art::Expression, kSun, kSun, "", i);
    }
    // The track and its fill must keep one width. The fill is a stencil that is measured by the
    // track widget's content width, so a difference would make the bar look full too early or too
    // late.
    t.add("trellisUi/studio_ui/bake a cake/progress-bar2_bg.png", 390, 50, Art::Bar, rgb(0xfff0d8), kOrange, "", 0,
          "the same width as progress-bar2.png; 390 wide so that it and the face at its right end fit between the "
          "home button and the right edge of a 9:16 frame");
    t.add("trellisUi/studio_ui/bake a cake/progress-bar2.png", 390, 50, Art::Bar, kOrange, kOrange, "", 1,
          "a stencil; its width equals the content width of the widget progress-bar2_bg");
}

void icing(Table& t) {
    // The icons' colours follow the bags below: Pastry-Bag2 is sky like piping-bag_2, Pastry-Bag1
    // hot pink like piping-bag_1. A player picks a bag by its icon, so keep each pair alike.
    t.add("ui/cream/Pastry-Bag2.png", 100, 100, Art::Icon, kSky, rgb(0xe0f4ff), "bag 2").inner = Art::PipingBag;
    t.add("ui/cream/Pastry-Bag1.png", 100, 100, Art::Icon, kHotPink, rgb(0xffe0ec), "bag 1").inner = Art::PipingBag;
    // The nozzle at (0.1, 0.1) is 20 pixels across and 26 up in this size. Touches are tested
    // against the picture's alpha, so a shadow or glow around the bag would enlarge the area that
    // reacts.
    t.add("PNG/decoration/piping-bag_1.png", 200, 260, Art::PipingBag, kHotPink, kWhite, "", 0,
          "pixel-exact touch test: opaque bag, transparent around it; the nozzle at (0.1, 0.1)");
    t.add("PNG/decoration/piping-bag_2.png", 200, 260, Art::PipingBag, kSky, kWhite, "", 0,
          "pixel-exact touch test: opaque bag, transparent around it; the nozzle at (0.1, 0.1)");
    // Taken by position like the paper cups, while decoration() skips it by the key "cream"; the
    // two must stay in agreement.
    const Category& cream = categories()[7];
    for (int k = cream.startIndex; k <= cream.endIndex; ++k) {
        // Paths use k, but colours and names use the distance from startIndex, so the first cream
        // is vanilla whatever number the list begins with. After eight creams the looks repeat
        // under new paths.
        const int i = (k - cream.startIndex) % 8;
        // The swirl covers x 18 to 298 and y 165 to 355 of the cup. The cake's top is at y 264, so
        // the two overlap by 99 pixels and no gap shows between them. Enlarging the picture also
        // enlarges the area in which piping counts.
        t.add(formatPath(cream.decPath, k), 280, 190, Art::CreamSwirl, kCreamColours[i], kAccents[i % 6],
              std::string(kCreamNames[i]) + " cream", i,
              "centred at (158, 260) of the cup; its bounding box is the piping area; real transparency (bitten "
              "away)");
        t.icon(formatPath(cream.iconPath, k), 96, 96, Art::CreamSwirl, kCreamColours[i], lighter(kCreamColours[i], 0.5),
               kCreamNames[i], i, "list icon, at most 104 high");
    }
}

void decoration(Table& t) {
    // The visible and the hidden frame have the same size, so exchanging one for the other leaves
    // the corner buttons and the piece where they are.
    t.add("controlTip_bg.png", 254, 254, Art::TipFrame, kHotPink, kHotPink, "", 0,
          "254 x 254: the piece is centred at (127, 127), zoom at (254, 0), close at (0, 254); transparent inside");
    t.add("controlTip_bg_Clear.png", 254, 254, Art::Clear, kWhite, kWhite, "", 0,
          "the same 254 x 254, fully transparent (the hidden frame)");
    t.button("ui/decoration/dec_btn_close.png", 60, kRed, 10);
    t.button("ui/decoration/dec_btn_zoom.png", 60, kSky, 14, "the zoom box centred on the frame corner is its hit area");
    t.add("icon_bg_u.png", 130, 130, Art::Highlight, kSun, kSun, "", 0, "highlight behind a tapped icon");
    for (size_t ci = 0; ci < categories().size(); ++ci) {
        const Category& c = categories()[ci];
        // Without this test both categories' paths would enter the table a second time, with the
        // wrong sizes and colours.
        if (c.key == "cream" || c.key == "cupcakePan") continue;  // drawn with the icing and pan pictures
        for (int k = c.startIndex; k <= c.endIndex; ++k) {
            const int i = k - c.startIndex;
            // The name follows the position in the list, but the fallback flavour follows the file
            // number k. Testing for an empty list first also keeps the remainder by names.size()
            // from dividing by zero. The fixed % 9 needs flavors() to have at least nine entries.
            const std::string name = c.names.empty() ? flavors()[static_cast<size_t>(k) % 9].title
                                                     : c.names[static_cast<size_t>(i) % c.names.size()];
            // Adding the category's index shifts the colours, so neighbouring categories don't
            // start alike. For ci = 1 and i = 5 the main colour is entry 0 and the accent entry 2.
            const Rgb a = kAccents[(i + ci) % 6];
            const Rgb b = kAccents[(i + ci + 2) % 6];
            if (c.art == Art::BgTheme) {
                t.add(formatPath(c.decPath, k), 720, 1136, Art::BgTheme, rgb(0xffe6f0), rgb(0xe8c9a0),
                      name, i, "a decoration background: opaque, full screen (at least 720 x 1136)");
                t.icon(formatPath(c.iconPath, k), 120, 120, Art::BgTheme, rgb(0xffe6f0), rgb(0xfff0f6), name, i,
                       "list icon, at most 154 high");
                continue;
            }
            // Batter and paper cup wrap at different lengths, 9 and 8, so the pairs take 72 pieces
            // to repeat: number 9 has the batter of number 0 but the next cup colour.
            if (c.art == Art::Cupcake) {
                const Flavor& f = flavors()[static_cast<size_t>(k) % 9];
                t.add(formatPath(c.decPath, k), 200, 200, Art::Cupcake, f.batter, kCupColours[k % 8], "", i);
                t.icon(formatPath(c.iconPath, k), 120, 120, Art::Cupcake, f.batter, lighter(f.batter, 0.6), f.title, i,
                       "list icon, at most 154 high");
                continue;
            }
            // The placed piece has no label, since its name would otherwise be drawn on the
            // cupcake; the name goes on the list icon instead. decSize must stay within the 254 x
            // 254 control frame that is put around the piece.
            t.add(formatPath(c.decPath, k), c.decSize, c.decSize, c.art, a, b, "", i,
                  "a placed piece: real transparency, at most 254 x 254");
            t.icon(formatPath(c.iconPath, k), 120, 120, c.art, a, lighter(a, 0.7), name, i,
                   "list icon in the 600 x 154 list, at most 154 high");
        }
    }
}

void eating(Table& t) {
    t.add("ui/eat/count down/count_bg.png", 150, 150, Art::CountBg, kSky, kRed, "", 0);
    // Runs to 10 inclusive, which makes eleven pictures: the count starts at 10 and also shows 0.
    for (int i = 0; i <= 10; ++i) {
        t.add("ui/eat/count down/count_" + std::to_string(i) + ".png", 90, 80, Art::Digit, kHotPink, kWhite, "", i,
              "shown from 10 down to 0");
    }
    // The words and faces below are 380 x 240, which leaves 40 pixels at the sides and 30 above
    // and below when they are centred on this panel. The words pass variant 1 here, whereas the
    // free-standing "Ready?" and "GO!" pass 0.
    t.add("ui/eat/tips/tips_bg.png", 460, 300, Art::PanelBox, rgb(0xfff4dc), kHotPink, "", 0);
    // The panel's words and face are both centred on it: the words fill the lower band, the face the upper one.
    t.add("ui/eat/tips/tips_txt1.png", 380, 240, Art::BigWord, kHotPink, kWhite, "Eat it all up!", 1);
    t.add("ui/eat/tips/tips_txt2.png", 380, 240, Art::BigWord, kGreen, kWhite, "Yummy! You did it!", 1);
    t.add("ui/eat/tips/tips_txt3.png", 380, 240, Art::BigWord, kOrange, kWhite, "Time is up!", 1);
    t.add("ui/eat/tips/smile.png", 380, 240, Art::Smiley, kSun, kSun, "", 2);
    t.add("ui/eat/tips/cry.png", 380, 240, Art::Smiley, rgb(0x9fd0ff), kSky, "", 3);
    t.add("ui/eat/ready.png", 320, 140, Art::BigWord, kSun, kWhite, "Ready?", 0);
    t.add("ui/eat/go.png", 240, 140, Art::BigWord, kGreen, kWhite, "GO!", 0);
}

void photos(Table& t) {
    // characters() repeats this size for the parts named face.png. A photo face takes the place of
    // that skin, so a size changed here has to be changed there as well, or the head would no
    // longer fit the character.
    t.add("takePhoto/photo/face.png", 240, 280, Art::Face, kSkin, kSkin, "", 0,
          "240 x 280 (at most 346 x 396): opaque face shape, transparent outside; the size of every head picture "
          "and of the characters' face_1 skin");
    t.button("takePhoto/photo/take_btn_delete.png", 64, kRed, 16);
    t.button("takePhoto/photo/take_btn_add.png", 64, kGreen, 15);
    t.add("mask.png", 300, 300, Art::MaskCircle, kWhite, kWhite, "", 0,
          "the favourite picture's size; its alpha (threshold 0.1) cuts the picture");
    t.add("favorite_bg.png", 300, 300, Art::RingFrame, kPink, kHotPink, "", 0,
          "the same size as mask.png, transparent centre");
}

void rootAndTitle(Table& t) {
    t.add("icon_114_1016.png", 114, 114, Art::AppIcon, kSky, kPink, "", 0, "the packaged more-games icon");
    // Must match the icon's 114 x 114, because the stencil cuts whatever lies outside it. The
    // frame home_btn_more.png in layoutPictures() is 114 wide too.
    t.add("ui/mask.png", 114, 114, Art::MaskRounded, kWhite, kWhite, "", 0,
          "stencil of the more-games icon (alpha > 0.05 passes)");
    t.add("ui02_btn_yes.png", 180, 80, Art::TextButton, kGreen, kWhite, "Yes");
    t.add("ui02_btn_no.png", 180, 80, Art::TextButton, kRed, kWhite, "No");
    t.add("ui02_btn_ok.png", 180, 80, Art::TextButton, kSky, kWhite, "OK");
}

// The layouts' own pictures (trellisUi/studio_ui/...); Layouts.cpp places them.
void layoutPictures(Table& t) {
    const std::string u = "trellisUi/studio_ui/";
    t.button(u + "public/public_btn_next.png", 110, kGreen, 0);
    t.button(u + "public/public_btn_back.png", 100, kOrange, 1);
    t.button(u + "public/public_btn_home.png", 90, kSky, 2);
    t.button(u + "public/public_btn_reste.png", 100, kPurple, 3);
    t.button(u + "public/public_btn_share.png", 120, kHotPink, 4);
    t.add(u + "home/home_logo.png", 520, 300, Art::Logo, kHotPink, kPink, "Cupcake Party", 0,
          "the logo slides in to its layout position");
    t.add(u + "home/home_btn_play.png", 260, 120, Art::TextButton, kGreen, kWhite, "Play");
    // At 114 wide the icon's scale is (114 - 10) / 114, about 0.91, so it shows 104 pixels wide
    // and its edges are hidden under the frame.
    t.add(u + "home/home_btn_more.png", 114, 114, Art::MoreFrame, kSky, kWhite, "MORE", 0,
          "a frame with a transparent window: the more-games icon shows through it from below; its content "
          "width sets the icon's scale, (w - 10) / icon width");
    t.button(u + "home/home_rate.png", 100, kSun, 6);
    t.add(u + "select/select_tips.png", 460, 110, Art::Tip, kWhite, kHotPink, "Pick a flavour!");
    t.add(u + "make/make_tips1.png", 500, 110, Art::Tip, kWhite, kHotPink, "Drag it into the bowl!");
    t.add(u + "make/make_tips2.png", 500, 110, Art::Tip, kWhite, kHotPink, "Stir until smooth!");
    t.add(u + "choose cup/choose-cup_tips.png", 500, 110, Art::Tip, kWhite, kHotPink, "Tilt to fill the cups!");
    // The 600 x 104 list leaves 10 pixels free at the sides and 8 above and below. Its icons are
    // 96 high, so they fit within the list's 104.
    t.add(u + "choose cup/icon_bar.png", 620, 120, Art::IconBar, rgb(0xfff4dc), kHotPink, "", 0,
          "the 600 x 104 cup list is centred on it");
    t.add(u + "cream/cream_tips.png", 500, 110, Art::Tip, kWhite, kHotPink, "Pick a cream and pipe it!");
    t.add(u + "cream/icon_bar.png", 620, 120, Art::IconBar, rgb(0xfff4dc), kSky, "", 0,
          "the 600 x 104 cream list is centred on it");
    t.add(u + "decoration/icon_bar.png", 630, 170, Art::IconBar, rgb(0xfff4dc), kHotPink, "", 0,
          "the tray: at least 600 x 154, the item list is centred on it");
    t.add(u + "decoration/dec_strip.png", 640, 170, Art::IconBar, rgb(0xffe0ec), kHotPink, "", 0);
    t.add(u + "decoration/dec_icon_selected.png", 130, 130, Art::CheckMark, kSun, kSun, "", 0);
    t.button(u + "decoration/dec_btn_back.png", 64, kOrange, 1);
    t.button(u + "decoration/dec_btn_next.png", 64, kOrange, 0);
    // Goes by position with categories(): entry 7 is the cream swirl and entry 8 the paper cup, as
    // icing() and pansAndCups() also assume. The loop runs to categories().size() with no check
    // against this array, so a tenth category needs a tenth entry here, or the read goes past the
    // end.
    const Art catArt[] = {Art::Candy, Art::Fruit, Art::Sprinkle, Art::Topper, Art::Topping,
                          Art::BgTheme, Art::Cupcake, Art::CreamSwirl, Art::PaperCup};
    for (size_t i = 0; i < categories().size(); ++i) {
        const Category& c = categories()[i];
        const Rgb a = kAccents[i % 6];
        // The two states of a check box differ only in the second colour: a light tint for the
        // normal one, the full accent for the other. Size, art and label are the same, so the box
        // doesn't jump when it is switched.
        t.icon(c.categoryIcon(), 130, 130, catArt[i], a, lighter(a, 0.6), c.title, 0, "a category check box");
        t.icon(c.categoryIconH(), 130, 130, catArt[i], a, a, c.title, 0);
    }
    t.add(u + "tap/tap_tips.png", 500, 110, Art::Tip, kWhite, kHotPink, "Tap to take a bite!");
    t.add(u + "tap/tap_eat-again.png", 240, 100, Art::TextButton, kOrange, kWhite, "Eat again");
    t.button(u + "photo/photo_btn_take.png", 100, kHotPink, 7);
    t.button(u + "photo/photo_btn_album.png", 90, kSky, 8);
    t.button(u + "photo/photo_btn_share.png", 90, kPurple, 4);
    t.add(u + "photo/photo_frame.png", 480, 530, Art::PanelBox, rgb(0xfff4dc), kHotPink, "", 0);
    t.button(u + "take photo/take_btn_reversal.png", 100, kSky, 11);
    t.button(u + "take photo/take_btn_photo.png", 130, kHotPink, 7);
    t.button(u + "take photo/take_btn_close.png", 90, kRed, 10);
    t.button(u + "adjust photo/adjust_btn_yes.png", 110, kGreen, 12);
    t.button(u + "adjust photo/adjust_btn_reset.png", 100, kPurple, 3);
    t.button(u + "adjust photo/adjust_btn_close.png", 90, kRed, 10);
    // The variant is the frame's border: 512 - 2 * 24 = 464 and 558 - 2 * 24 = 510, the window's
    // size. Change the outer size and this number together to keep the window where the photo is.
    t.add(u + "album/album_bg.png", 512, 558, Art::PhotoFrame, rgb(0xfff4dc), kHotPink, "", 24,
          "a frame whose transparent 464 x 510 window lies over the share screens' picture window");
    t.button(u + "album/album_btn_album.png", 120, kSky, 8);
    t.button(u + "album/album_btn_email.png", 120, kOrange, 9);
    t.button(u + "album/album_btn_close.png", 80, kRed, 10);
}

// The characters' parts: npcN/parts/... Armatures.cpp assembles them.
struct Look {
    Rgb skin;
    Rgb clothes;
    Rgb hair;
};
// Entry n - 1 belongs to npcN, so the order decides which character gets which colours.
// characters() loops over three of them and needs an entry for each.
const Look kLooks[] = {
    {kSkin, kHotPink, rgb(0x8a4a2a)},           // a girl with a pink dress
    {rgb(0xc8905a), kSky, rgb(0x9a6030)},       // a bear cub in a blue shirt
    {rgb(0xf4f0f0), kGreen, rgb(0xf0e0e8)},     // a bunny in green
};

void characters(Table& t) {
    for (int n = 1; n <= 3; ++n) {
        const Look& l = kLooks[n - 1];
        const std::string d = "npc" + std::to_string(n) + "/parts/";
        t.add(d + "face.png", 240, 280, Art::Face, l.skin, l.skin, "", 0,
              "the face_1 skin: the size of takePhoto/photo/face.png");
        // For Art::BodyPart the variant selects the part. The first colour is the skin throughout;
        // the second is the clothes for torso, arm and leg, and the hair for the rest, apart from
        // the bunny's ear.
        t.add(d + "head.png", 320, 330, Art::BodyPart, l.skin, l.hair, "", 3);
        // The ears depend on the character. The first has 90 x 100 ears in the hair colour with
        // variant 3, the same as its head; the bear has 90 x 100 ones in the hair colour with
        // variant 10; the bunny has them 200 high, in its skin colour, with variant 10.
        t.add(d + "ear.png", 90, n == 3 ? 200 : 100, Art::BodyPart, l.skin, n == 3 ? l.skin : l.hair, "", n == 1 ? 3 : 10);
        t.add(d + "torso.png", 210, 200, Art::BodyPart, l.skin, l.clothes, "", 0);
        t.add(d + "arm.png", 60, 150, Art::BodyPart, l.skin, l.clothes, "", 2);
        t.add(d + "leg.png", 70, 130, Art::BodyPart, l.skin, l.clothes, "", 1);
        t.add(d + "eye.png", 44, 54, Art::BodyPart, l.skin, l.hair, "", 4);
        t.add(d + "brow.png", 52, 18, Art::BodyPart, l.skin, l.hair, "", 5);
        t.add(d + "mouth.png", 80, 44, Art::BodyPart, l.skin, l.hair, "", 6);
        t.add(d + "cheek.png", 40, 26, Art::BodyPart, l.skin, l.hair, "", 7);
        t.add(d + "nose.png", 30, 22, Art::BodyPart, l.skin, l.hair, "", 9);
        t.add(d + "btn.png", 64, 64, Art::BodyPart, l.skin, l.hair, "", 8);
        // Made for npc1 alone, so an armature for another character can't use a bangs.png.
        if (n == 1) t.add(d + "bangs.png", 250, 90, Art::BodyPart, l.skin, l.hair, "", 11);
    }
    // The party opening: a big cupcake and confetti.
    t.add("npc4/parts/cupcake.png", 300, 300, Art::Cupcake, kPink, kSky, "", 2);
    // Banner and ribbon share variant 3, and the two stars variant 2, so a change to one of those
    // shapes shows both in the party opening and in the studio logo.
    t.add("npc4/parts/banner.png", 420, 110, Art::LogoPart, kHotPink, kWhite, "Party time!", 3);
    t.add("npc4/parts/star.png", 70, 70, Art::LogoPart, kSun, kSun, "", 2);
    t.add("npc4/parts/balloon.png", 90, 110, Art::Smiley, kSky, kSky, "", 0);
    // The studio logo.
    t.add("bwick/parts/badge.png", 300, 300, Art::LogoPart, kHotPink, kWhite, "", 0);
    t.add("bwick/parts/word.png", 440, 130, Art::LogoPart, kSky, kWhite, "BWICK", 1);
    t.add("bwick/parts/star.png", 90, 90, Art::LogoPart, kSun, kSun, "", 2);
    t.add("bwick/parts/ribbon.png", 400, 90, Art::LogoPart, kPurple, kWhite, "games for kids", 3);
}

void particleTextures(Table& t) {
    // White leaves a colour that is multiplied onto the texture unchanged, so one file can serve
    // for several tints. The smoke is light grey instead, and the flavours' own particle textures
    // carry the batter's colour.
    t.add("particle/star.png", 32, 32, Art::Particle, kWhite, kWhite, "", 0);
    t.add("particle/dot.png", 32, 32, Art::Particle, kWhite, kWhite, "", 1);
    t.add("particle/heart.png", 32, 32, Art::Particle, kWhite, kWhite, "", 2);
    t.add("particle/confetti.png", 24, 24, Art::Particle, kWhite, kWhite, "", 3);
    t.add("particle/smoke.png", 64, 64, Art::Particle, rgb(0xd0d0d0), kWhite, "", 4);
}

}  // namespace

// Builds a new table on each call from constants and the catalogue, so repeated calls give equal
// lists as long as the catalogue doesn't change. A new area's function has to be called here, or
// its pictures never reach the table.
std::vector<Picture> pictureTable() {
    Table t;
    backgrounds(t);
    mixing(t);
    flavourPictures(t);
    pansAndCups(t);
    baking(t);
    icing(t);
    decoration(t);
    eating(t);
    photos(t);
    rootAndTitle(t);
    layoutPictures(t);
    characters(t);
    particleTextures(t);
    return t.pics;
}

}  // namespace assetgen
