#include "DataFiles.h"

#include <nlohmann/json.hpp>

#include <cstdio>

// The armatures, in the format of docs/formats.md, section 2: bone tables (setup pose) and movement tables
// (key frames relative to the setup pose). The characters face right; the screens mirror them.

namespace assetgen {
namespace {

using Json = nlohmann::ordered_json;

// Movement lengths and key positions count these frames: 24 last one second, 48 two.
constexpr int kFrameRate = 24;

// The tables fill this by position, so the order of the fields matters and trailing ones may be
// left out. Position and rotation are relative to the parent. Each table here lists a parent
// before its children.
struct Bone {
    std::string name;
    std::string parent;  // empty: a root bone
    double x = 0.0;
    double y = 0.0;
    double rotation = 0.0;
    int z = 0;
    std::string image;   // empty: no display
    double ax = 0.5;     // display anchor
    double ay = 0.5;
    double scaleX = 1.0;
};

// Also filled by position. The defaults mean no change from the setup pose, so a key needs to set
// only what moves.
struct Key {
    int frame = 0;
    double x = 0.0;
    double y = 0.0;
    double rotation = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    int opacity = 255;
};

struct Timeline {
    std::string bone;
    std::vector<Key> keys;
};

// The duration is in frames. Each timeline in this file has a key at frame 0 and another at the
// duration, so a change of length must move the last keys too.
struct Movement {
    std::string name;
    int duration = 24;
    bool loop = true;
    std::string easing = "linear";
    std::vector<Timeline> timelines;
};

Json boneJson(const Bone& b) {
    Json j;
    j["name"] = b.name;
    // A root is written as null, not as an empty name.
    j["parent"] = b.parent.empty() ? Json(nullptr) : Json(b.parent);
    j["x"] = b.x;
    j["y"] = b.y;
    j["rotation"] = b.rotation;
    j["scaleX"] = b.scaleX;
    // Bone has no vertical scale; vertical stretching comes from key frames alone.
    j["scaleY"] = 1.0;
    j["z"] = b.z;
    j["displays"] = Json::array();
    // The index has to agree with the list: 0 for the single picture, -1 when the list is empty.
    if (!b.image.empty()) {
        Json d;
        d["type"] = "image";
        d["image"] = b.image;
        d["anchor"] = Json::array({b.ax, b.ay});
        j["displays"].push_back(d);
        j["displayIndex"] = 0;
    } else {
        j["displayIndex"] = -1;
    }
    return j;
}

// Key frames never carry displayIndex: no movement changes what a bone shows, so the game's face and
// button changes survive every movement.
Json movementJson(const Movement& m) {
    Json j;
    j["name"] = m.name;
    j["duration"] = m.duration;
    j["loop"] = m.loop;
    j["durationTo"] = 4;
    j["tweenEasing"] = m.easing;
    j["bones"] = Json::array();
    for (const Timeline& t : m.timelines) {
        Json tl;
        tl["name"] = t.bone;
        tl["frames"] = Json::array();
        for (const Key& k : t.keys) {
            Json f;
            f["frame"] = k.frame;
            f["x"] = k.x;
            f["y"] = k.y;
            f["rotation"] = k.rotation;
            f["scaleX"] = k.scaleX;
            f["scaleY"] = k.scaleY;
            f["opacity"] = k.opacity;
            tl["frames"].push_back(f);
        }
        j["bones"].push_back(tl);
    }
    return j;
}

// Writes one armature and one animation entry under the same name, which ties the two together.
ArmatureFile makeFile(const std::string& path, const std::string& name, const std::vector<Bone>& bones,
                      const std::vector<Movement>& movements) {
    Json doc;
    doc["version"] = 1;
    doc["frameRate"] = kFrameRate;
    Json arm;
    arm["name"] = name;
    arm["bones"] = Json::array();
    for (const Bone& b : bones) arm["bones"].push_back(boneJson(b));
    // Json::array makes it a one-element list for certain; bare braces around a single value may
    // be read as the value itself.
    doc["armatures"] = Json::array({arm});
    Json anim;
    anim["armature"] = name;
    anim["movements"] = Json::array();
    for (const Movement& m : movements) anim["movements"].push_back(movementJson(m));
    doc["animations"] = Json::array({anim});

    ArmatureFile f;
    f.path = path;
    // An ordered_json keeps the order in which keys were added, so the same tables give the same
    // text.
    f.text = doc.dump(2) + "\n";
    f.armature = name;
    for (const Bone& b : bones) {
        f.bones.push_back(b.name);
        // One entry per bone with a picture, so a shared one such as leg.png is listed twice.
        if (!b.image.empty()) f.pictures.push_back(b.image);
    }
    for (const Movement& m : movements) f.movements.push_back(m.name);
    return f;
}

// Key frames of one value, evenly spaced over the movement.
Timeline keyed(const std::string& bone, int duration, const std::vector<double>& values, double Key::*field) {
    Timeline t{bone, {}};
    // The number of gaps between keys, used as a divisor below, so a timeline needs at least two
    // values.
    const int n = static_cast<int>(values.size()) - 1;
    for (int i = 0; i <= n; ++i) {
        Key k;
        // Five values over 12 frames land on 0, 3, 6, 9 and 12. Integer division rounds down when
        // the gaps don't come out even, but the last key always hits the duration.
        k.frame = duration * i / n;
        // The member pointer picks the one field that moves; the others keep the setup pose.
        k.*field = values[static_cast<size_t>(i)];
        t.keys.push_back(k);
    }
    return t;
}

Timeline swing(const std::string& bone, int duration, std::vector<double> angles) {
    return keyed(bone, duration, angles, &Key::rotation);
}

Timeline bob(const std::string& bone, int duration, std::vector<double> ys) {
    return keyed(bone, duration, ys, &Key::y);
}

/// How far the characters' origin sits above their feet: less than half their height, so that the group
/// picture (the three at 0.5, their origins 150 and 125 above the window's foot) shows them whole. The girl,
/// who stands in front, a little lower, so that her head stays clear of the characters behind her in the
/// photo corner's line-up.
double originLift(int n) { return n == 1 ? 290.0 : 230.0; }
/// The button mark's height above the origin, the same for all three: the line-up's places put it where a
/// finger finds it, at the side of the head.
constexpr double kButtonY = 230.0;

ArmatureFile character(int n) {
    const std::string d = "npc" + std::to_string(n) + "/parts/";
    // The origin is the middle of the figure (feet at about -330, the top of the head at about +340),
    // so a character placed at a point stands centred on it: the screens put the main one at
    // mid-height behind the bowl and the celebrating ones higher up, scaled 0.6 to 0.76.
    // The head is big (the face skin is the photo face's size, 240 x 280).
    std::vector<Bone> bones = {
        {"body", "", 0, 230 - originLift(n), 0, 0, d + "torso.png"},
        {"leg_l", "body", -50, -95, 0, -1, d + "leg.png", 0.5, 1.0},
        {"leg_r", "body", 50, -95, 0, -1, d + "leg.png", 0.5, 1.0},
        {"arm_l", "body", -100, 80, 15, 1, d + "arm.png", 0.5, 0.92},
        {"arm_r", "body", 100, 80, -15, 1, d + "arm.png", 0.5, 0.92},
        // The hair or fur sits a little high, so the chin shows below it.
        {"head", "body", 0, 245, 0, 2, d + "head.png", 0.5, 0.42},
    };
    // Ears: a girl's pigtails at the sides, a bear's round ears, a bunny's tall ears.
    if (n == 1) {
        bones.push_back({"ear_l", "head", -165, 30, -20, -1, d + "ear.png"});
        bones.push_back({"ear_r", "head", 165, 30, 20, -1, d + "ear.png"});
        // A fringe over the forehead, in front of the face (and of a head picture that replaces it).
        bones.push_back({"bangs", "head", 0, 118, 0, 3, d + "bangs.png"});
    } else if (n == 2) {
        bones.push_back({"ear_l", "head", -120, 135, -20, -1, d + "ear.png"});
        bones.push_back({"ear_r", "head", 120, 135, 20, -1, d + "ear.png"});
    } else {
        bones.push_back({"ear_l", "head", -70, 170, -12, -1, d + "ear.png", 0.5, 0.15});
        bones.push_back({"ear_r", "head", 70, 170, 12, -1, d + "ear.png", 0.5, 0.15});
    }
    const std::vector<Bone> face = {
        {"face_1", "head", 0, -15, 0, 1, d + "face.png"},
        {"brow_l", "face_1", -52, 72, -8, 1, d + "brow.png"},
        {"brow_r", "face_1", 52, 72, 8, 1, d + "brow.png"},
        {"eye_l", "face_1", -52, 22, 0, 1, d + "eye.png"},
        {"eye_r", "face_1", 52, 22, 0, 1, d + "eye.png"},
        {"nose", "face_1", 0, -22, 0, 1, d + "nose.png"},
        {"cheek_l", "face_1", -86, -40, 0, 1, d + "cheek.png"},
        {"cheek_r", "face_1", 86, -40, 0, 1, d + "cheek.png"},
        {"mouth", "face_1", 0, -72, 0, 1, d + "mouth.png"},
        // The button mark at the top right of the head, in front of everything (near enough for the
        // line-up's front place, x 530 at 0.75, to keep it on screen).
        {"btn", "", 118, kButtonY, 0, 10, d + "btn.png"},
    };
    bones.insert(bones.end(), face.begin(), face.end());

    std::vector<Movement> moves;
    moves.push_back({"1_s", 48, true, "easeInOut",
                     {bob("body", 48, {0, 6, 0}), swing("head", 48, {0, 3, 0, -3, 0}),
                      swing("arm_l", 48, {0, 5, 0}), swing("arm_r", 48, {0, -5, 0})}});
    moves.push_back({"2", 24, true, "easeInOut",
                     {swing("arm_r", 24, {-140, -170, -140, -170, -140}), swing("head", 24, {0, 5, 0, 5, 0}),
                      bob("body", 24, {0, 4, 0})}});
    moves.push_back({"3", 12, true, "linear",
                     {swing("leg_l", 12, {0, 25, 0, -25, 0}), swing("leg_r", 12, {0, -25, 0, 25, 0}),
                      swing("arm_l", 12, {0, -30, 0, 30, 0}), swing("arm_r", 12, {0, 30, 0, -30, 0}),
                      bob("body", 12, {0, 10, 0, 10, 0})}});
    {
        Movement jump{"4", 20, true, "easeOut", {}};
        Timeline body{"body", {}};
        body.keys.push_back({0, 0, 0, 0, 1.0, 1.0, 255});
        body.keys.push_back({3, 0, -6, 0, 1.08, 0.9, 255});
        body.keys.push_back({10, 0, 80, 0, 0.96, 1.05, 255});
        body.keys.push_back({17, 0, 0, 0, 1.06, 0.93, 255});
        body.keys.push_back({20, 0, 0, 0, 1.0, 1.0, 255});
        jump.timelines.push_back(body);
        jump.timelines.push_back(swing("arm_l", 20, {0, 150, 150, 150, 0}));
        jump.timelines.push_back(swing("arm_r", 20, {0, -150, -150, -150, 0}));
        jump.timelines.push_back(swing("leg_l", 20, {0, -15, 0, 0, 0}));
        jump.timelines.push_back(swing("leg_r", 20, {0, 15, 0, 0, 0}));
        moves.push_back(jump);
    }
    {
        Movement dance{"5", 24, true, "easeInOut", {}};
        Timeline body{"body", {}};
        const double rot[] = {0, 6, 0, -6, 0};
        const double ys[] = {0, 5, 10, 5, 0};
        for (int i = 0; i < 5; ++i) body.keys.push_back({6 * i, 0, ys[i], rot[i], 1.0, 1.0, 255});
        dance.timelines.push_back(body);
        dance.timelines.push_back(swing("head", 24, {0, -8, 0, 8, 0}));
        dance.timelines.push_back(swing("arm_l", 24, {0, 100, 0, 100, 0}));
        dance.timelines.push_back(swing("arm_r", 24, {0, -100, 0, -100, 0}));
        moves.push_back(dance);
    }
    const std::string name = "NewAnimation" + std::to_string(n);
    return makeFile("npc" + std::to_string(n) + "/" + name + ".ExportJson", name, bones, moves);
}

// The other three bones hang from the badge and so grow and turn with it. The movement plays once.
ArmatureFile logo() {
    const std::vector<Bone> bones = {
        {"badge", "", 0, 60, 0, 0, "bwick/parts/badge.png"},
        {"star", "badge", 130, 120, 0, 1, "bwick/parts/star.png"},
        {"word", "badge", 0, -200, 0, 2, "bwick/parts/word.png"},
        {"ribbon", "badge", 0, -300, 0, 1, "bwick/parts/ribbon.png"},
    };
    Movement m{"start", 48, false, "easeOut", {}};
    // Grows past full size to 1.15 at frame 12 and settles at 18; the equal keys at 18 and 48 hold
    // it there.
    m.timelines.push_back({"badge",
                           {{0, 0, 0, -30, 0.1, 0.1, 0},
                            {12, 0, 0, 0, 1.15, 1.15, 255},
                            {18, 0, 0, 0, 1.0, 1.0, 255},
                            {48, 0, 0, 0, 1.0, 1.0, 255}}});
    // Two equal keys keep the word hidden 300 below its place until frame 12; it then rises and
    // fades in by 24.
    m.timelines.push_back({"word",
                           {{0, 0, -300, 0, 1, 1, 0},
                            {12, 0, -300, 0, 1, 1, 0},
                            {24, 0, 0, 0, 1, 1, 255},
                            {48, 0, 0, 0, 1, 1, 255}}});
    // Ends on 360, a full turn, which is the setup angle again.
    m.timelines.push_back({"star",
                           {{0, 0, 0, 0, 0.0, 0.0, 255},
                            {20, 0, 0, 180, 1.2, 1.2, 255},
                            {48, 0, 0, 360, 1.0, 1.0, 255}}});
    // Stays at zero width until the word has arrived at frame 24, then opens sideways by 36.
    m.timelines.push_back({"ribbon",
                           {{0, 0, 0, 0, 0.0, 1.0, 0},
                            {24, 0, 0, 0, 0.0, 1.0, 0},
                            {36, 0, 0, 0, 1.0, 1.0, 255},
                            {48, 0, 0, 0, 1.0, 1.0, 255}}});
    return makeFile("bwick/bwick.ExportJson", "bwick", bones, {m});
}

// All bones are roots, so their positions count from the armature's origin and the growing cupcake
// doesn't scale its neighbours.
ArmatureFile partyOpening() {
    const std::vector<Bone> bones = {
        {"cupcake", "", 0, 150, 0, 0, "npc4/parts/cupcake.png"},
        {"banner", "", 0, 380, 0, 2, "npc4/parts/banner.png"},
        {"star_1", "", -190, 240, 0, 1, "npc4/parts/star.png"},
        {"star_2", "", 190, 270, 0, 1, "npc4/parts/star.png"},
        {"star_3", "", -120, 480, 0, 1, "npc4/parts/star.png"},
        {"star_4", "", 140, 490, 0, 1, "npc4/parts/star.png"},
        {"balloon_1", "", -260, 310, 0, -1, "npc4/parts/balloon.png"},
        {"balloon_2", "", 260, 350, 0, -1, "npc4/parts/balloon.png"},
    };
    // Loops, and the cupcake and banner begin hidden, so each round of 96 frames plays their
    // entrance again.
    Movement m{"Animation4", 96, true, "easeOut", {}};
    m.timelines.push_back({"cupcake",
                           {{0, 0, 0, 0, 0.0, 0.0, 0},
                            {12, 0, 0, 0, 1.15, 1.15, 255},
                            {20, 0, 0, 0, 1.0, 1.0, 255},
                            {96, 0, 0, 0, 1.0, 1.0, 255}}});
    // Waits 400 above its place until frame 16, after the cupcake's overshoot at 12, then drops in
    // by 30.
    m.timelines.push_back({"banner",
                           {{0, 0, 400, 0, 1, 1, 0},
                            {16, 0, 400, 0, 1, 1, 0},
                            {30, 0, 0, 0, 1, 1, 255},
                            {96, 0, 0, 0, 1, 1, 255}}});
    // Builds the names star_1 to star_4, which must match the bones above. A quarter turn every 24
    // frames ends on 360, the same angle as 0, so the spin has no seam.
    for (int i = 1; i <= 4; ++i) {
        m.timelines.push_back(swing("star_" + std::to_string(i), 96, {0, 90, 180, 270, 360}));
    }
    m.timelines.push_back(bob("balloon_1", 96, {0, 20, 0, 20, 0}));
    // Starts at 20 where the first balloon starts at 0, so one rises while the other sinks.
    m.timelines.push_back(bob("balloon_2", 96, {20, 0, 20, 0, 20}));
    return makeFile("npc4/NewAnimation4.ExportJson", "NewAnimation4", bones, {m});
}

}  // namespace

std::vector<ArmatureFile> armatureFiles(const PictureSizes& sizes) {
    std::vector<ArmatureFile> files = {logo(), character(1), character(2), character(3), partyOpening()};
    for (const ArmatureFile& f : files) {
        for (const std::string& p : f.pictures) {
            // A missing picture is only reported, once for each bone that uses it; the file is
            // still returned.
            if (!sizes.count(p)) std::fprintf(stderr, "assetgen: armature picture %s is not in the table\n", p.c_str());
        }
    }
    return files;
}

}  // namespace assetgen
