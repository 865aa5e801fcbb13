/*
 * Parses the generated JSON and paints it with cairo into PNG files. One picture cache serves the
 * layouts, two fixed stacking scenes and the armatures, so a picture used in several places is
 * drawn once. The drawing space is flipped so that y runs upwards, and paintUp() turns each image
 * upright again within it. Widgets and bones are drawn by recursion: a parent leaves its transform
 * in the cairo context while its children draw, and matching save and restore calls undo it
 * afterwards.
 */
#include "Preview.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

// Review pictures: each layout drawn over its screen's background, and each armature in its setup pose, by
// reading the generated files back the way docs/formats.md says a loader reads them. They are for looking
// at, not for the game.

namespace assetgen {
namespace {

using Json = nlohmann::json;

// Keeps pointers into the table it is given, so that table must outlive this object and must not
// be resized meanwhile. Surfaces handed out by get() belong to the cache and must not be destroyed
// by the caller.
class Pictures {
public:
    explicit Pictures(const std::vector<Picture>& table) {
        // If two entries share a path, the later one wins.
        for (const Picture& p : table) byPath[p.path] = &p;
    }
    ~Pictures() {
        for (auto& [path, s] : cache) cairo_surface_destroy(s);
    }
    /// The picture's surface (drawn on first use), or null for an unknown path.
    cairo_surface_t* get(const std::string& path) {
        auto c = cache.find(path);
        if (c != cache.end()) return c->second;
        auto it = byPath.find(path);
        if (it == byPath.end()) return nullptr;
        const Picture& pic = *it->second;
        Painter painter(pic.w, pic.h, pic.opaque);
        drawArt(painter, pic, pic.w, pic.h);
        // The extra reference lets the surface outlive the local painter; the destructor gives it
        // back.
        cairo_surface_t* s = cairo_surface_reference(painter.surface());
        cache[path] = s;
        return s;
    }

private:
    std::map<std::string, const Picture*> byPath;
    std::map<std::string, cairo_surface_t*> cache;
};

// Paints `s` so that it fills the y-up rectangle (x, y, w, h) in the current y-up user space.
void paintUp(cairo_t* c, cairo_surface_t* s, double x, double y, double w, double h, double alpha = 1.0) {
    if (!s) return;
    const int sw = cairo_image_surface_get_width(s);
    const int sh = cairo_image_surface_get_height(s);
    if (sw == 0 || sh == 0) return;
    cairo_save(c);
    // Image rows run downwards, so the origin goes to the top edge and the y scale is negative. A
    // 100 by 50 surface painted at y = 10 with h = 50 starts at y = 60 with scale -1, and its last
    // row ends at y = 10.
    cairo_translate(c, x, y + h);
    cairo_scale(c, w / sw, -h / sh);
    cairo_set_source_surface(c, s, 0, 0);
    cairo_paint_with_alpha(c, alpha);
    cairo_restore(c);
}

// The contains() test must come first, because operator[] on a const object requires the key to
// exist. A value of another type, such as null, also gives the default.
double num(const Json& j, const char* k, double d) { return j.contains(k) && j[k].is_number() ? j[k].get<double>() : d; }

void widget(cairo_t* c, const Json& w, Pictures& pics) {
    // Returning here hides the children too, since they are drawn only from this call.
    if (w.value("visible", true) == false) return;
    const std::string kind = w.value("kind", "");
    // These two kinds are placed by their lower-left corner unless the data gives an anchor; other
    // kinds are placed by their centre.
    const bool originAnchor = kind == "Panel" || kind == "ScrollView";
    const double px = w["position"][0], py = w["position"][1];
    const double ax = w.contains("anchor") ? w["anchor"][0].get<double>() : (originAnchor ? 0.0 : 0.5);
    const double ay = w.contains("anchor") ? w["anchor"][1].get<double>() : (originAnchor ? 0.0 : 0.5);
    double sw = 0, sh = 0;
    std::string main;
    // The first key present wins, so an image is preferred to a normal state, and that to a
    // background.
    for (const char* k : {"image", "normal", "background"}) {
        if (w.contains(k)) { main = w[k]; break; }
    }
    // An explicit size stretches the picture to fit, otherwise the picture's own size is used.
    // With neither, the box stays 0 by 0.
    if (w.contains("size")) {
        sw = w["size"][0];
        sh = w["size"][1];
    } else if (cairo_surface_t* s = pics.get(main)) {
        sw = cairo_image_surface_get_width(s);
        sh = cairo_image_surface_get_height(s);
    }
    cairo_save(c);
    cairo_translate(c, px, py);
    // A positive cairo angle turns counter-clockwise in this y-up space, so the sign is changed to
    // make positive rotations in the data turn clockwise.
    cairo_rotate(c, -num(w, "rotation", 0.0) * M_PI / 180.0);
    if (w.contains("scale")) {
        if (w["scale"].is_array()) cairo_scale(c, w["scale"][0].get<double>(), w["scale"][1].get<double>());
        else cairo_scale(c, w["scale"].get<double>(), w["scale"].get<double>());
    }
    // Moves the origin from the anchor to the lower-left corner of the box. Coming after the
    // rotation and scale, it makes both pivot on the anchor: a 200 by 100 box with anchor 0.5, 0.5
    // shifts by -100, -50. Children are then placed from that corner.
    cairo_translate(c, -ax * sw, -ay * sh);
    if (kind == "Panel" && w.contains("color")) {
        cairo_rectangle(c, 0, 0, sw, sh);
        cairo_set_source_rgba(c, w["color"][0].get<double>() / 255, w["color"][1].get<double>() / 255,
                              w["color"][2].get<double>() / 255, num(w, "opacity", 255) / 255);
        cairo_fill(c);
    }
    if (!main.empty()) paintUp(c, pics.get(main), 0, 0, sw, sh);
    // A thin outline and the name, so the review shows what each widget is.
    cairo_rectangle(c, 0, 0, sw, sh);
    cairo_set_source_rgba(c, 0.1, 0.3, 0.9, 0.5);
    cairo_set_line_width(c, 1.5);
    cairo_stroke(c);
    std::vector<Json> kids;
    if (w.contains("children")) kids.assign(w["children"].begin(), w["children"].end());
    // The stable sort keeps the file order among children of equal z, so later ones cover earlier
    // ones.
    std::stable_sort(kids.begin(), kids.end(), [](const Json& a, const Json& b) {
        return a.value("z", 0) < b.value("z", 0);
    });
    cairo_save(c);
    if (kind == "ScrollView") {
        cairo_rectangle(c, 0, 0, sw, sh);
        cairo_clip(c);
        // The content is at least as tall as the view, and shifting it by sh - ih lines up the two
        // top edges. With a view of 300 and content of 800 the shift is -500, so a child at y =
        // 800 appears at the view's top, y = 300.
        const double ih = w.contains("innerSize") ? std::max(sh, w["innerSize"][1].get<double>()) : sh;
        cairo_translate(c, 0, sh - ih);
    }
    for (const Json& k : kids) widget(c, k, pics);
    // Drops the clip and the scroll shift before the label is drawn, so the label sits on the
    // widget's own box.
    cairo_restore(c);
    const std::string name = w.value("name", "");
    if (!name.empty() && kind != "Panel") {
        cairo_save(c);
        // Text would come out upside down in y-up space, so y is flipped once more. The top edge
        // of the box is then at -sh, with the label's 16-unit strip just below it.
        cairo_scale(c, 1, -1);
        cairo_set_font_size(c, 13);
        cairo_text_extents_t e;
        cairo_text_extents(c, name.c_str(), &e);
        cairo_rectangle(c, 0, -sh, e.width + 6, 16);
        cairo_set_source_rgba(c, 1, 1, 1, 0.8);
        cairo_fill(c);
        cairo_set_source_rgb(c, 0.1, 0.2, 0.7);
        cairo_move_to(c, 3, -sh + 12);
        cairo_show_text(c, name.c_str());
        cairo_restore(c);
    }
    cairo_restore(c);
}

// Children are indexes into the same vector of bones, which stay valid when the vector grows, as
// pointers would not.
struct BoneNode {
    Json data;
    std::vector<size_t> children;
};

// Draws a bone and everything below it. Children with negative z come first, then the bone's own
// picture, then the others, so z decides whether a child lies behind or in front of its parent.
void bone(cairo_t* c, std::vector<BoneNode>& bones, size_t i, Pictures& pics) {
    const Json& b = bones[i].data;
    cairo_save(c);
    cairo_translate(c, num(b, "x", 0), num(b, "y", 0));
    cairo_rotate(c, -num(b, "rotation", 0) * M_PI / 180.0);
    cairo_scale(c, num(b, "scaleX", 1), num(b, "scaleY", 1));
    // Sorts a copy, leaving the order stored in the tree as it was.
    std::vector<size_t> kids = bones[i].children;
    std::stable_sort(kids.begin(), kids.end(), [&](size_t a, size_t d) {
        return bones[a].data.value("z", 0) < bones[d].data.value("z", 0);
    });
    for (size_t k : kids) if (bones[k].data.value("z", 0) < 0) bone(c, bones, k, pics);
    // An index of -1, also used when the key is absent, means the bone shows nothing, though its
    // children are still drawn.
    const int index = b.value("displayIndex", -1);
    if (index >= 0 && b.contains("displays") && index < static_cast<int>(b["displays"].size())) {
        const Json& d = b["displays"][static_cast<size_t>(index)];
        if (d.value("type", "") == "image") {
            cairo_surface_t* s = pics.get(d["image"]);
            if (s) {
                const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
                const double ax = d.contains("anchor") ? d["anchor"][0].get<double>() : 0.5;
                const double ay = d.contains("anchor") ? d["anchor"][1].get<double>() : 0.5;
                // The display's x and y place its anchor in bone space. An 80 by 40 picture at 0,
                // 0 with the default anchor has its lower-left corner at -40, -20.
                paintUp(c, s, num(d, "x", 0) - ax * w, num(d, "y", 0) - ay * h, w, h);
            }
        }
    }
    for (size_t k : kids) if (bones[k].data.value("z", 0) >= 0) bone(c, bones, k, pics);
    cairo_restore(c);
}

}  // namespace

// The directory must already exist, since cairo's PNG writer creates no folders.
void writePreviews(const std::vector<Picture>& table, const std::vector<LayoutFile>& layouts,
                   const std::vector<ArmatureFile>& armatures, const std::string& dir) {
    Pictures pics(table);
    const std::map<std::string, std::string> backgrounds = {
        {"trellisUi/home.json", "PNG/Cake shop/background.jpg"},
        {"trellisUi/select.json", "PNG/Cake choice/background.jpg"},
        {"trellisUi/make.json", "PNG/Cake production/background.jpg"},
        {"trellisUi/choose cup.json", "PNG/loading/background.png"},
        {"trellisUi/bake a cake.json", "PNG/bake/background.jpg"},
        {"trellisUi/cream.json", "PNG/bake/background.jpg"},
        {"trellisUi/decoration.json", "PNG/bake/background.jpg"},
        {"trellisUi/tap.json", "PNG/bake/background.jpg"},
        {"trellisUi/share.json", "PNG/Kitchen/background.jpg"},
        {"trellisUi/photo.json", "PNG/photographic/photographic.jpg"},
    };
    for (const LayoutFile& l : layouts) {
        const Json doc = Json::parse(l.text);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960);
        cairo_t* c = cairo_create(s);
        cairo_set_source_rgb(c, 0.5, 0.5, 0.5);
        cairo_paint(c);
        // From here on y = 0 is the bottom edge of the picture and y = 960 the top.
        cairo_translate(c, 0, 960);
        cairo_scale(c, 1, -1);
        auto bg = backgrounds.find(l.path);
        // The 720 by 1136 background is centred on the 640 by 960 canvas, which gives the offsets
        // (640 - 720) / 2 = -40 and (960 - 1136) / 2 = -88. A layout not in the map keeps the
        // plain grey.
        if (bg != backgrounds.end()) paintUp(c, pics.get(bg->second), -40, -88, 720, 1136);
        // The part of the design that every frame from 3:4 to 9:16 shows.
        cairo_rectangle(c, 50, 53.5, 540, 853);
        cairo_set_source_rgba(c, 1, 0, 0, 0.6);
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
        widget(c, doc["root"], pics);
        // The context can go first because s holds its own reference to the surface.
        cairo_destroy(c);
        // Drops the folder part, so "trellisUi/choose cup.json" is written as
        // "layout_choose_cup.json.png". Without a slash, npos + 1 wraps to 0 and the whole path is
        // kept.
        std::string name = l.path.substr(l.path.find('/') + 1);
        std::replace(name.begin(), name.end(), ' ', '_');
        cairo_surface_write_to_png(s, (dir + "/layout_" + name + ".png").c_str());
        cairo_surface_destroy(s);
    }
    // How the stacked pictures meet, at the offsets the game uses: the oven tray (cups, batter, baked tops)
    // and the decorated cupcake (cup, cake, cream).
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 420);
        cairo_t* c = cairo_create(s);
        cairo_set_source_rgb(c, 0.93, 0.95, 1.0);
        cairo_paint(c);
        cairo_translate(c, 0, 420);
        cairo_scale(c, 1, -1);
        // Paints a picture at its natural size around x, y and skips unknown paths. It captures c
        // by reference, so once c is reassigned below, the same lambda draws into the second
        // scene.
        auto centred = [&](const std::string& path, double x, double y) {
            cairo_surface_t* p = pics.get(path);
            if (!p) return;
            const double w = cairo_image_surface_get_width(p), h = cairo_image_surface_get_height(p);
            paintUp(c, p, x - w / 2, y - h / 2, w, h);
        };
        // Tray: back row first (it is further away), then the front row; left half batter, right half baked.
        centred("PNG/loading/plate.png", 320, 200);
        // Row 1 uses cups 3 to 5 at y = 243.5 and row 0 uses cups 0 to 2 at y = 173.5, so the
        // front row overlaps the back one. In each row the first two cups hold batter and the
        // third a baked top, set 8 higher.
        for (int row = 1; row >= 0; --row) {
            for (int i = 0; i < 3; ++i) {
                const double x = 20 + (row ? 126 + 169 * i : 126 + 174 * i);
                const double y = 60 + (row ? 183.5 : 113.5);
                centred("PNG/loading/Paper cups/paper-cups_" + std::to_string(i + 3 * row) + ".png", x, y);
                if (i < 2) centred("PNG/loading/flavor/Chocolate/cup_" + std::to_string(2 - row) + ".png", x, y);
                else centred("PNG/bake/cake/Chocolate.png", x, y + 8);
            }
        }
        centred("PNG/decoration/Paper cups/paper-cups_1.png", 900, 170);
        // The sums come to y = 251 for the cake, 317 for the cream and 387 for the topper, above a
        // cup centred at 170. Each is painted over the one before.
        centred("PNG/decoration/cake/Strawberry.png", 900 - 158 + 158, 170 - 113 + 194);
        centred("PNG/decoration/cream/cream_2.png", 900 - 158 + 158, 170 - 113 + 260);
        centred("PNG/decoration/topper/topper_1.png", 900 + 40, 170 - 113 + 330);
        cairo_destroy(c);
        cairo_surface_write_to_png(s, (dir + "/stack_tray_and_cupcake.png").c_str());
        cairo_surface_destroy(s);
        // The mixing bowl at (320, 337): back, flour risen into place, the batter 40 higher, the front;
        // and the stirred batter of stage 2 beside it, then the blender's steel bowl.
        s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 400);
        c = cairo_create(s);
        cairo_set_source_rgb(c, 0.93, 0.95, 1.0);
        cairo_paint(c);
        // The added 137 slides the view up: y = 137 lies on the bottom edge of the 400-high
        // canvas, and the bowls' y = 337 falls in the middle.
        cairo_translate(c, 0, 400 + 137);
        cairo_scale(c, 1, -1);
        centred("PNG/Cake production/bowl/basin1_1.png", 220, 337);
        centred("PNG/Cake production/bowl/flour.png", 220, 337);
        centred("PNG/Cake production/bowl/egg.png", 250, 377);
        centred("PNG/Cake production/bowl/basin1.png", 220, 337);
        centred("PNG/Cake production/bowl/basin1_1.png", 640, 337);
        centred("PNG/Cake production/flavor/Strawberry/down_butter.png", 640, 377);
        centred("PNG/Cake production/stir/1/impeller1_1.png", 680, 420);
        centred("PNG/Cake production/flavor/Strawberry/on_butter.png", 640, 377);
        centred("PNG/Cake production/bowl/basin1.png", 640, 337);
        centred("PNG/Cake production/bowl/basin2_1.png", 1060, 337);
        centred("PNG/Cake production/flavor/KeyLime/down_2.png", 1060, 377);
        centred("PNG/Cake production/bowl/basin2.png", 1060, 337);
        cairo_destroy(c);
        cairo_surface_write_to_png(s, (dir + "/stack_bowl.png").c_str());
        cairo_surface_destroy(s);
    }
    for (const ArmatureFile& a : armatures) {
        const Json doc = Json::parse(a.text);
        std::vector<BoneNode> bones;
        std::map<std::string, size_t> index;
        for (const Json& b : doc["armatures"][0]["bones"]) {
            // The index is taken before the push, so it equals the position the bone is about to
            // get.
            index[b["name"]] = bones.size();
            bones.push_back({b, {}});
        }
        std::vector<size_t> roots;
        // Linking needs its own pass because a bone may name a parent that is listed after it. The
        // data is not const, so a missing parent key reads as null and makes the bone a root. A
        // parent name must match a listed bone, since the map gives 0 for an unknown name.
        for (size_t i = 0; i < bones.size(); ++i) {
            const Json& p = bones[i].data["parent"];
            if (p.is_null()) roots.push_back(i);
            else bones[index[p.get<std::string>()]].children.push_back(i);
        }
        std::stable_sort(roots.begin(), roots.end(), [&](size_t x, size_t y) {
            return bones[x].data.value("z", 0) < bones[y].data.value("z", 0);
        });
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 700, 800);
        cairo_t* c = cairo_create(s);
        cairo_set_source_rgb(c, 0.93, 0.95, 1.0);
        cairo_paint(c);
        // The armature's origin stands on the ground line drawn below, with 700 pixels above it
        // and 100 beneath.
        cairo_translate(c, 350, 700);
        cairo_scale(c, 1, -1);
        cairo_set_source_rgb(c, 0.6, 0.6, 0.7);
        cairo_move_to(c, -340, 0);
        cairo_line_to(c, 340, 0);
        cairo_stroke(c);
        for (size_t r : roots) bone(c, bones, r, pics);
        cairo_destroy(c);
        cairo_surface_write_to_png(s, (dir + "/armature_" + a.armature + ".png").c_str());
        cairo_surface_destroy(s);
    }
}

}  // namespace assetgen
