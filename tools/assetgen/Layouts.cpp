#include "Layouts.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>

// The UI layouts, one per screen, in the format of docs/formats.md. Positions are design points (640 x 960,
// y up). The common places: next at the bottom right, back at the bottom left, home at the top left, tips
// near the top. Everything sits inside the area that stays visible from 3:4 to 9:16 frames
// (x 50..590, y 53..907).

namespace assetgen {
namespace {

using Json = nlohmann::ordered_json;

const char* const kUi = "trellisUi/studio_ui/";

struct Builder {
    const PictureSizes& sizes;

    Json size(const std::string& path) const {
        auto it = sizes.find(path);
        if (it == sizes.end()) {
            std::fprintf(stderr, "assetgen: layout picture %s is not in the picture table\n", path.c_str());
            return Json::array({0, 0});
        }
        return Json::array({it->second.first, it->second.second});
    }

    Json base(const char* kind, const std::string& name, double x, double y) const {
        Json w;
        w["kind"] = kind;
        w["name"] = name;
        w["tag"] = -1;
        w["position"] = Json::array({x, y});
        return w;
    }

    Json image(const std::string& name, const std::string& path, double x, double y, bool visible = true) const {
        Json w = base("ImageView", name, x, y);
        w["anchor"] = Json::array({0.5, 0.5});
        w["size"] = size(path);
        w["visible"] = visible;
        w["image"] = path;
        return w;
    }

    Json button(const std::string& name, const std::string& path, double x, double y) const {
        Json w = base("Button", name, x, y);
        w["anchor"] = Json::array({0.5, 0.5});
        w["size"] = size(path);
        w["normal"] = path;
        w["pressed"] = path;
        w["disabled"] = path;
        w["pressedZoom"] = true;
        return w;
    }

    Json checkBox(const std::string& name, const std::string& background, const std::string& mark, double x,
                  double y) const {
        Json w = base("CheckBox", name, x, y);
        w["anchor"] = Json::array({0.5, 0.5});
        w["size"] = size(background);
        w["background"] = background;
        w["selectedMark"] = mark;
        w["selected"] = false;
        return w;
    }

    Json panel(const std::string& name, double x, double y, double w, double h) const {
        Json p = base("Panel", name, x, y);
        p["anchor"] = Json::array({0, 0});
        p["size"] = Json::array({w, h});
        p["children"] = Json::array();
        return p;
    }

    Json root(const std::string& name) const { return panel(name, 0, 0, 640, 960); }

    void shared(Json& root, bool next, bool back, bool home) const {
        const std::string p = std::string(kUi) + "public/";
        if (back) root["children"].push_back(button("public_btn_back", p + "public_btn_back.png", 105, 100));
        if (next) root["children"].push_back(button("public_btn_next", p + "public_btn_next.png", 530, 100));
        if (home) root["children"].push_back(button("public_btn_home", p + "public_btn_home.png", 90, 862));
    }
};

std::string document(const Json& root) {
    Json doc;
    doc["version"] = 1;
    doc["designSize"] = Json::array({640, 960});
    doc["root"] = root;
    return doc.dump(2) + "\n";
}

void collectNames(const Json& w, std::vector<std::string>& names) {
    if (w.contains("name") && !w["name"].get<std::string>().empty()) names.push_back(w["name"]);
    if (w.contains("children")) {
        for (const Json& c : w["children"]) collectNames(c, names);
    }
}

}  // namespace

std::vector<LayoutFile> layoutFiles(const PictureSizes& sizes) {
    Builder b{sizes};
    const std::string u = kUi;
    std::vector<std::pair<std::string, Json>> roots;

    {   // Title: the logo slides in to its place, play in the middle, more games and rating at the bottom.
        Json r = b.root("home_root");
        r["children"].push_back(b.image("home_logo", u + "home/home_logo.png", 320, 690));
        r["children"].push_back(b.button("home_btn_play", u + "home/home_btn_play.png", 320, 330));
        r["children"].push_back(b.button("home_btn_more", u + "home/home_btn_more.png", 105, 105));
        r["children"].push_back(b.button("home_rate", u + "home/home_rate.png", 535, 105));
        roots.emplace_back("trellisUi/home.json", r);
    }
    {   // Flavour choice: the carousel fills the middle; the tip slides in from the right above it.
        Json r = b.root("select_root");
        r["children"].push_back(b.image("select_tips", u + "select/select_tips.png", 370, 880, false));
        b.shared(r, true, true, true);
        roots.emplace_back("trellisUi/select.json", r);
    }
    {   // Mixing: the progress bar is at y 800, the tips just under it; from x 320 a tip that leaves to the
        // left by the scene's centre plus half its width ends just off screen.
        Json r = b.root("make_root");
        r["children"].push_back(b.image("make_tips1", u + "make/make_tips1.png", 320, 700, false));
        r["children"].push_back(b.image("make_tips2", u + "make/make_tips2.png", 320, 700, false));
        b.shared(r, true, true, true);
        roots.emplace_back("trellisUi/make.json", r);
    }
    {   // Paper cups and pouring: the cup list's bar sits below the pan's lowest drop rectangle (y 283); the tip
        // is centred, so that leaving by the scene's half width plus its own it ends just out of sight.
        Json r = b.root("choose_cup_root");
        r["children"].push_back(b.image("choose-cup_tips", u + "choose cup/choose-cup_tips.png", 320, 770, false));
        r["children"].push_back(b.image("icon_bar", u + "choose cup/icon_bar.png", 320, 212));
        b.shared(r, true, true, true);
        roots.emplace_back("trellisUi/choose cup.json", r);
    }
    {   // Oven: the bar frame holds the stencilled bar (same width) at its centre, in the home button's row right
        // of it, above the main character's head behind the oven: the screen puts the baking faces (80 high) on
        // the frame too, at its thirds, and they must not cover the face.
        Json r = b.root("bake_root");
        Json bg = b.image("progress-bar2_bg", u + "bake a cake/progress-bar2_bg.png", 350, 858);
        bg["children"] = Json::array();
        bg["children"].push_back(b.image("progress-bar2", u + "bake a cake/progress-bar2.png", 195, 25, false));
        r["children"].push_back(bg);
        b.shared(r, true, true, true);
        roots.emplace_back("trellisUi/bake a cake.json", r);
    }
    {   // Icing: the cream list bar slides in from the bottom to its place.
        Json r = b.root("cream_root");
        r["children"].push_back(b.image("cream_tips", u + "cream/cream_tips.png", 330, 770, false));
        r["children"].push_back(b.image("icon_bar", u + "cream/icon_bar.png", 320, 212));
        b.shared(r, true, true, true);
        roots.emplace_back("trellisUi/cream.json", r);
    }
    {   // Decoration: the category strip owns the bottom edge and the item tray rises above it, so the
        // shared buttons and reset sit along the top.
        Json r = b.root("decoration_root");
        r["children"].push_back(b.image("icon_bar", u + "decoration/icon_bar.png", 320, 300));
        r["children"].push_back(b.image("dec_strip_bg", u + "decoration/dec_strip.png", 320, 125));
        Json strip = b.base("ScrollView", "dec_Scroll", 12, 48);
        strip["anchor"] = Json::array({0, 0});
        strip["size"] = Json::array({616, 154});
        strip["z"] = 1;
        strip["direction"] = "horizontal";
        strip["innerSize"] = Json::array({924, 154});
        strip["bounce"] = true;
        strip["clip"] = true;
        strip["children"] = Json::array();
        // One 154-wide cell per category that the screen offers, in catalogue order.
        const char* const boxes[] = {"dec_icon_candy", "dec_icon_friut", "dec_icon_sprinkle", "dec_icon_material",
                                     "dec_icon_h-decorate", "CheckBox_8"};
        for (int i = 0; i < 6; ++i) {
            const std::string key = boxes[i];
            strip["children"].push_back(b.checkBox(key, u + "decoration/" + key + ".png",
                                                   u + "decoration/dec_icon_selected.png", 77 + 154 * i, 77));
        }
        r["children"].push_back(strip);
        // The paging arrows sit on the strip's outer edges, clear of the first and last boxes' centres.
        Json back = b.button("dec_btn_back", u + "decoration/dec_btn_back.png", 28, 125);
        back["z"] = 2;
        Json next = b.button("dec_btn_next", u + "decoration/dec_btn_next.png", 612, 125);
        next["z"] = 2;
        r["children"].push_back(back);
        r["children"].push_back(next);
        r["children"].push_back(b.button("public_btn_home", u + "public/public_btn_home.png", 90, 856));
        r["children"].push_back(b.button("public_btn_back", u + "public/public_btn_back.png", 200, 856));
        r["children"].push_back(b.button("public_btn_reste", u + "public/public_btn_reste.png", 425, 856));
        r["children"].push_back(b.button("public_btn_next", u + "public/public_btn_next.png", 532, 852));
        roots.emplace_back("trellisUi/decoration.json", r);
    }
    {   // Eating: the eat-again button drops in to its place above the bottom row.
        Json r = b.root("tap_root");
        r["children"].push_back(b.image("tap_tips", u + "tap/tap_tips.png", 330, 770, false));
        r["children"].push_back(b.button("tap_eat-again", u + "tap/tap_eat-again.png", 320, 220));
        b.shared(r, true, true, true);
        roots.emplace_back("trellisUi/tap.json", r);
    }
    {   // Party: share in the middle of the bottom row.
        Json r = b.root("share_root");
        r["children"].push_back(b.button("public_btn_share", u + "public/public_btn_share.png", 320, 130));
        b.shared(r, true, false, true);
        roots.emplace_back("trellisUi/share.json", r);
    }
    {   // Photo corner: the photo window is x 90..554, y 206..716; its buttons share the bottom row.
        Json r = b.root("photo_root");
        r["children"].push_back(b.button("photo_btn_album", u + "photo/photo_btn_album.png", 212, 100));
        r["children"].push_back(b.button("photo_btn_take", u + "photo/photo_btn_take.png", 320, 100));
        r["children"].push_back(b.button("photo_btn_share", u + "photo/photo_btn_share.png", 428, 100));
        b.shared(r, true, true, true);
        roots.emplace_back("trellisUi/photo.json", r);
    }
    {   // Camera overlay: a transparent full-screen panel that takes every touch.
        Json r = b.root("take_photo_root");
        r["touchEnabled"] = true;
        r["children"].push_back(b.button("take_btn_close", u + "take photo/take_btn_close.png", 540, 850));
        r["children"].push_back(b.button("take_btn_reversal", u + "take photo/take_btn_reversal.png", 140, 110));
        r["children"].push_back(b.button("take_btn_photo", u + "take photo/take_btn_photo.png", 320, 110));
        roots.emplace_back("trellisUi/take photo.json", r);
    }
    {   // Face adjusting: every button outside the photo window.
        Json r = b.root("adjust_photo_root");
        r["children"].push_back(b.button("adjust_btn_close", u + "adjust photo/adjust_btn_close.png", 540, 850));
        r["children"].push_back(b.button("adjust_btn_reset", u + "adjust photo/adjust_btn_reset.png", 170, 120));
        r["children"].push_back(b.button("adjust_btn_yes", u + "adjust photo/adjust_btn_yes.png", 470, 120));
        roots.emplace_back("trellisUi/adjust photo.json", r);
    }
    {   // Save or send: a frame around the picture window (x 85..549, y 250..760), the two buttons under it
        // and close on its top right corner. The screens dim what lies below and take the touches themselves.
        Json r = b.root("album_root");
        r["children"].push_back(b.image("album_bg", u + "album/album_bg.png", 317, 505));
        r["children"].push_back(b.button("album_btn_album", u + "album/album_btn_album.png", 220, 150));
        r["children"].push_back(b.button("album_btn_email", u + "album/album_btn_email.png", 420, 150));
        r["children"].push_back(b.button("album_btn_close", u + "album/album_btn_close.png", 562, 772));
        roots.emplace_back("trellisUi/album.json", r);
    }

    std::vector<LayoutFile> files;
    for (const auto& [path, root] : roots) {
        LayoutFile f;
        f.path = path;
        f.text = document(root);
        collectNames(root, f.widgetNames);
        std::function<void(const Json&)> pictures = [&](const Json& w) {
            for (const char* k : {"image", "normal", "pressed", "disabled", "background", "selectedMark"}) {
                if (w.contains(k)) f.pictures.push_back(w[k]);
            }
            if (w.contains("children")) {
                for (const Json& c : w["children"]) pictures(c);
            }
        };
        pictures(root);
        files.push_back(std::move(f));
    }
    return files;
}

}  // namespace assetgen
