/*
 * Holds two fixed tables, one of flavours and one of decoration categories, and turns each into
 * the text of an XML property list. The plist functions walk their table in order and write one
 * nested dictionary per row, keyed by the row's name or key. Flavour paths are built on demand
 * from the flavour's name, while category rows spell out their item formats. Numbered paths go
 * into the lists with their "%d" unfilled, and formatPath() is the separate step that puts a
 * number in.
 */
#include "Catalogue.h"

#include "Plist.h"

#include <algorithm>
#include <cstdio>

namespace assetgen {

// Compares whole strings with case, so only an exact "showJuice" counts, and an empty showAdd
// gives false. flavorPlist() relies on the answer to decide whether a flavour gets its juice keys.
bool Flavor::hasJuice() const {
    return std::find(showAdd.begin(), showAdd.end(), "showJuice") != showAdd.end();
}

// The ingredient orders cover every sub-step and mix lists of four, five and six, with and without juice,
// eggs and sugar.
const std::vector<Flavor>& flavors() {
    // Built on the first call and kept until the program exits, so callers may hold the returned
    // reference. Values fill the fields of Flavor in declaration order: batter, cake, juice, then
    // juiceName. Rows without juice pass {} and "" to keep those places filled. Moving a row
    // changes the flavour's number.
    static const std::vector<Flavor> table = {
        {"Chocolate", "Chocolate", {"showFlour", "showPowder", "showEggs", "showSugar", "showButter"},
         rgb(0x7a4a2a), rgb(0x6b3a1f), {}, ""},
        {"KeyLime", "Key Lime", {"showFlour", "showSugar", "showEggs", "showJuice"},
         rgb(0xc8e68a), rgb(0xd8e8a0), rgb(0x9ad84a), "lime juice"},
        {"Vanilla", "Vanilla", {"showFlour", "showPowder", "showButter", "showEggs", "showSugar", "showVanilla"},
         rgb(0xf6e2a8), rgb(0xf0cf86), {}, ""},
        {"Strawberry", "Strawberry", {"showFlour", "showButter", "showJuice", "showWater"},
         rgb(0xf7a6b8), rgb(0xf08aa0), rgb(0xe8384f), "berry juice"},
        {"RedVelvent", "Red Velvet", {"showFlour", "showPowder", "showEggs", "showButter", "showWater", "showVanilla"},
         rgb(0xc0304a), rgb(0xa82038), {}, ""},
        {"Cinnamon", "Cinnamon", {"showFlour", "showSugar", "showButter", "showPowder"},
         rgb(0xd8a070), rgb(0xc48850), {}, ""},
        {"chocolatePeanut", "Choco Peanut", {"showPowder", "showFlour", "showEggs", "showWater", "showSugar"},
         rgb(0x9a6a40), rgb(0x8a5a30), {}, ""},
        {"PinkLemonade", "Pink Lemonade", {"showFlour", "showEggs", "showJuice", "showSugar", "showWater"},
         rgb(0xffc0d8), rgb(0xffb0c8), rgb(0xff7fb0), "pink lemonade"},
        {"TieDyeCupcake", "Tie-Dye", {"showButter", "showSugar", "showFlour", "showEggs", "showVanilla", "showJuice"},
         rgb(0xb8a0ff), rgb(0xa8d8ff), rgb(0x8a6aff), "rainbow juice"},
    };
    return table;
}

const std::vector<Category>& categories() {
    // Fields are again matched by position: in the candy row 1 and 10 are the index range, the 10
    // after the two paths is zorder, and 150 is decSize. The "flavor" row runs from 0 to 8, the
    // first and last positions in flavors(), so a change in the number of flavours must be made
    // here too. That row also leaves names empty, so code that cycles through labels has to allow
    // for a size of zero.
    static const std::vector<Category> table = {
        {"dec_icon_candy", 1, 10, "ui/decoration/icon/candy_%d.png", "PNG/decoration/candy/candy_%d.png", 10,
         "320,607", "Candy", Art::Candy, 150,
         {"sweet", "lollipop", "gum drop", "heart candy", "choco button"}},
        {"dec_icon_friut", 1, 10, "ui/decoration/icon/fruit_%d.png", "PNG/decoration/fruit/fruit_%d.png", 11,
         "320,620", "Fruit", Art::Fruit, 180, {"strawberry", "cherry", "orange", "kiwi", "blueberry"}},
        {"dec_icon_sprinkle", 1, 8, "ui/decoration/icon/sprinkle_%d.png",
         "PNG/decoration/sprinkle/sprinkle_%d.png", 12, "320,600", "Sprinkles", Art::Sprinkle, 150,
         {"sprinkles", "dots", "stars", "hearts"}},
        {"dec_icon_material", 1, 8, "ui/decoration/icon/topper_%d.png", "PNG/decoration/topper/topper_%d.png", 13,
         "320,680", "Toppers", Art::Topper, 200,
         {"star", "heart", "flag", "crown", "sign", "rainbow", "flower", "bunny"}},
        {"dec_icon_h-decorate", 1, 8, "ui/decoration/icon/topping_%d.png",
         "PNG/decoration/topping/topping_%d.png", 14, "320,640", "Toppings", Art::Topping, 200,
         {"drizzle", "wafer", "marshmallow", "choco chunks", "cookie"}},
        {"CheckBox_8", 1, 6, "ui/decoration/icon/bg_%d.png", "PNG/decoration/bg/bg_%d.jpg", 0, "320,480",
         "Scenes", Art::BgTheme, 0, {"kitchen", "garden", "beach", "night", "candy land", "party"}},
        {"flavor", 0, 8, "ui/decoration/icon/flavor_%d.png", "PNG/decoration/flavor/flavor_%d.png", 5, "320,560",
         "Flavours", Art::Cupcake, 200, {}},
        {"cream", 1, 8, "ui/cream/icon/cream_%d.png", "PNG/decoration/cream/cream_%d.png", 6, "320,607",
         "Cream", Art::CreamSwirl, 0, {"cream"}},
        {"cupcakePan", 0, 7, "ui/choose cup/icon/cup_%d.png", "PNG/loading/Paper cups/paper-cups_%d.png", 4,
         "320,400", "Cups", Art::PaperCup, 0, {"cup"}},
    };
    return table;
}

// The format must contain exactly one int conversion, since the compiler can't check a runtime
// string against n. For example, "ui/decoration/icon/candy_%d.png" with 3 gives
// "ui/decoration/icon/candy_3.png".
std::string formatPath(const std::string& format, int n) {
    char buf[512];
    // Output is cut at 511 characters plus the terminator, so a longer path comes back shortened
    // without an error.
    std::snprintf(buf, sizeof buf, format.c_str(), n);
    return buf;
}

std::string flavorPlist() {
    Plist p;
    p.beginDict();
    for (const Flavor& f : flavors()) {
        // The name is both the dictionary key and a part of the paths below, so renaming a flavour
        // moves its pictures as well.
        p.key(f.name);
        p.beginDict();
        p.key("showAdd");
        p.beginArray();
        for (const std::string& s : f.showAdd) p.string(s);
        p.endArray();
        // Flavours without juice omit these four keys altogether instead of writing empty strings,
        // so a reader must treat them as optional.
        if (f.hasJuice()) {
            p.key("juicePath"); p.string(f.juicePath());
            p.key("juiceRotePath"); p.string(f.juiceRotePath());
            p.key("juiceFallPath"); p.string(f.juiceFallPath());
            p.key("juiceinBowlPath"); p.string(f.juiceinBowlPath());
        }
        p.key("down_butter"); p.string(f.downButter());
        p.key("on_butter"); p.string(f.onButter());
        p.key("down_flavor"); p.string(f.downFlavor());
        p.key("on_flavor"); p.string(f.onFlavor());
        p.key("boneParticle"); p.string(f.boneParticle());
        p.key("pourInbowlPath"); p.string(f.pourInbowlPath());
        p.key("pourFallPath"); p.string(f.pourFallPath());
        p.key("pourInpanPath"); p.string(f.pourInpanPath());
        p.key("bakeEndCake"); p.string(f.bakeEndCake());
        p.key("decCake"); p.string(f.decCake());
        p.key("choosePath"); p.string(f.choosePath());
        p.key("choosePoint"); p.string(f.choosePoint());
        p.endDict();
    }
    p.endDict();
    return p.finish();
}

// Writes only the index range, paths, zorder and position; title, art, decSize and names stay out
// of the list because they describe how pictures are drawn.
std::string decorationPlist() {
    Plist p;
    p.beginDict();
    for (const Category& c : categories()) {
        p.key(c.key);
        p.beginDict();
        p.key("startIndex"); p.integer(c.startIndex);
        p.key("endIndex"); p.integer(c.endIndex);
        p.key("iconPath"); p.string(c.iconPath);
        p.key("decPath"); p.string(c.decPath);
        p.key("categoryIcon"); p.string(c.categoryIcon());
        p.key("categoryIcon_h"); p.string(c.categoryIconH());
        p.key("zorder"); p.integer(c.zorder);
        p.key("position"); p.string(c.position);
        p.endDict();
    }
    p.endDict();
    return p.finish();
}

}  // namespace assetgen
