/*
 * Turns the text of an armature file into plain skeleton and movement records, without building
 * any nodes. A set of small typed readers looks up one key each and returns a fallback when the
 * key is absent or has the wrong type, so the code above them never handles a JSON type error
 * itself. parseArmatureFile checks the document as a whole first, then walks the skeletons and
 * after them the movements, each through its own reader. Nothing is shared between calls apart
 * from one constant empty array.
 */
#include "engine/armature/detail/ArmatureFileParser.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "engine/base/Log.h"

namespace engine::detail {

namespace {

using Json = nlohmann::json;

// A field of the wrong JSON type counts as absent, so every read checks the type.
const Json* field(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // Points into the parsed document rather than at a copy, so the result is valid only while
    // that document lives.
    return it == object.end() ? nullptr : &*it;
}

float number(const Json& object, const char* key, float fallback) {
    const Json* v = field(object, key);
    return v && v->is_number() ? v->get<float>() : fallback;
}

int integer(const Json& object, const char* key, int fallback) {
    const Json* v = field(object, key);
    if (!v || !v->is_number()) return fallback;
    const double d = v->get<double>();
    // Casting a double outside the int range is undefined behaviour, so such a value takes the
    // fallback. Fractions are cut towards zero: 2.9 gives 2.
    if (d < -2147483648.0 || d > 2147483647.0) return fallback;
    return static_cast<int>(d);
}

bool boolean(const Json& object, const char* key, bool fallback) {
    const Json* v = field(object, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string text(const Json& object, const char* key) {
    const Json* v = field(object, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

// Writes `out` only when the value is an array of exactly two numbers; otherwise the caller's
// default stays in place.
bool pair(const Json& object, const char* key, Vec2& out) {
    const Json* v = field(object, key);
    if (!v || !v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) return false;
    out = Vec2{(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
}

// Returns a reference in both cases, so callers can loop over the result without a null check. The
// empty array is static because the reference must outlive the call.
const Json& array(const Json& object, const char* key) {
    static const Json kEmpty = Json::array();
    const Json* v = field(object, key);
    return v && v->is_array() ? *v : kEmpty;
}

// Yields an entry even for a broken display. Dropping one would shift the positions of those after
// it, and displayIndex values in bones and key frames refer to positions.
DisplayData readDisplay(const Json& j, const std::string& source, const std::string& bone) {
    DisplayData d;
    const std::string type = text(j, "type");
    if (type == "image") {
        d.type = DisplayData::Type::IMAGE;
        d.image = text(j, "image");
        if (d.image.empty()) {
            log("armature: %s: bone \"%s\" has an image display without a picture", source.c_str(), bone.c_str());
        }
    } else if (type != "empty") {
        log("armature: %s: bone \"%s\" has a display of unknown type \"%s\"; shown as empty", source.c_str(),
            bone.c_str(), type.c_str());
    }
    // The result is ignored on purpose: without a valid pair the anchor keeps its default of (0.5,
    // 0.5).
    pair(j, "anchor", d.anchor);
    d.offset = Vec2{number(j, "x", 0.0f), number(j, "y", 0.0f)};
    return d;
}

// Works in one pass and accepts a bone only when its parent was accepted before it. This gives the
// parents-first order that ArmatureData promises and rules out cycles, since a bone naming itself
// or a later bone as parent is dropped.
ArmatureData readArmature(const Json& j, const std::string& source) {
    ArmatureData a;
    a.name = text(j, "name");
    std::map<std::string, int> known;  // bone name → its level (1 for a root)
    std::set<std::string> dropped;
    bool loggedDepth = false;
    for (const Json& b : array(j, "bones")) {
        BoneData bone;
        bone.name = text(b, "name");
        const Json* parent = field(b, "parent");
        // A parent that is missing or not a string leaves the name empty, which makes the bone a
        // root.
        if (parent && parent->is_string()) bone.parent = parent->get<std::string>();
        if (bone.name.empty()) {
            log("armature: %s: a bone of \"%s\" has no name; dropped", source.c_str(), a.name.c_str());
            continue;
        }
        if (known.count(bone.name)) {
            log("armature: %s: bone \"%s\" is listed twice; the second is dropped", source.c_str(),
                bone.name.c_str());
            continue;
        }
        if (!bone.parent.empty() && !known.count(bone.parent)) {
            // Descendants of a dropped bone go quietly: the one line names the cause.
            if (!dropped.count(bone.parent)) {
                log("armature: %s: bone \"%s\" names no earlier parent \"%s\"; dropped with its children",
                    source.c_str(), bone.name.c_str(), bone.parent.c_str());
            }
            dropped.insert(bone.name);
            continue;
        }
        // The lookup cannot insert a new entry, because an unknown parent was turned away above. A
        // root has level 1 and its child level 2; with a limit of 64, a child of a level 64 bone
        // gets 65 and is dropped.
        const int depth = bone.parent.empty() ? 1 : known[bone.parent] + 1;
        if (depth > kMaxBoneDepth) {
            if (!loggedDepth) {
                log("armature: %s: bones of \"%s\" nested deeper than %d levels are dropped with their children",
                    source.c_str(), a.name.c_str(), kMaxBoneDepth);
                loggedDepth = true;
            }
            // Remembering the name keeps the bone's children from logging an unknown parent of
            // their own.
            dropped.insert(bone.name);
            continue;
        }
        bone.position = Vec2{number(b, "x", 0.0f), number(b, "y", 0.0f)};
        bone.rotation = number(b, "rotation", 0.0f);
        bone.scaleX = number(b, "scaleX", 1.0f);
        bone.scaleY = number(b, "scaleY", 1.0f);
        bone.z = integer(b, "z", 0);
        for (const Json& d : array(b, "displays")) bone.displays.push_back(readDisplay(d, source, bone.name));
        // Without an explicit index the first display shows, or nothing when the list is empty.
        // With three displays, 0 to 2 are kept and 3 becomes -1.
        bone.displayIndex = integer(b, "displayIndex", bone.displays.empty() ? -1 : 0);
        if (bone.displayIndex < -1 || bone.displayIndex >= static_cast<int>(bone.displays.size())) {
            bone.displayIndex = -1;
        }
        // Must come before the push, which moves the bone and its name away.
        known[bone.name] = depth;
        a.bones.push_back(std::move(bone));
    }
    return a;
}

TweenEasing readEasing(const std::string& name) {
    if (name == "easeIn") return TweenEasing::EASE_IN;
    if (name == "easeOut") return TweenEasing::EASE_OUT;
    if (name == "easeInOut") return TweenEasing::EASE_IN_OUT;
    return TweenEasing::LINEAR;
}

bool readMovement(const Json& j, const std::string& source, MovementData& m) {
    m.name = text(j, "name");
    // The fallback of 0 makes a missing duration fail the check below.
    m.duration = integer(j, "duration", 0);
    if (m.name.empty() || m.duration < 1) {
        log("armature: %s: a movement without a name or a duration of at least 1 frame is dropped (\"%s\")",
            source.c_str(), m.name.c_str());
        return false;
    }
    m.loop = boolean(j, "loop", true);
    m.durationTo = integer(j, "durationTo", 0);
    if (m.durationTo < 0) m.durationTo = 0;
    m.easing = readEasing(text(j, "tweenEasing"));
    for (const Json& b : array(j, "bones")) {
        MovementBoneData timeline;
        timeline.name = text(b, "name");
        if (timeline.name.empty()) continue;
        for (const Json& f : array(b, "frames")) {
            const Json* at = field(f, "frame");
            // A key without a numeric frame is skipped rather than taken as frame 0.
            if (!at || !at->is_number()) continue;
            FrameData key;
            key.frame = integer(f, "frame", 0);
            // Out-of-order or out-of-range keys would make sampling divide by zero or run backwards.
            if (key.frame < 0 || key.frame > m.duration ||
                (!timeline.frames.empty() && key.frame <= timeline.frames.back().frame)) {
                // The comparison is with the last key kept, and the duration itself is a valid
                // frame. With a duration of 10, keys at 0, 5, 5, 10, 12 leave 0, 5 and 10.
                log("armature: %s: movement \"%s\", bone \"%s\": key frame %d out of order or range; dropped",
                    source.c_str(), m.name.c_str(), timeline.name.c_str(), key.frame);
                continue;
            }
            key.x = number(f, "x", 0.0f);
            key.y = number(f, "y", 0.0f);
            key.rotation = number(f, "rotation", 0.0f);
            key.scaleX = number(f, "scaleX", 1.0f);
            key.scaleY = number(f, "scaleY", 1.0f);
            key.opacity = number(f, "opacity", 255.0f);
            if (key.opacity < 0.0f) key.opacity = 0.0f;
            if (key.opacity > 255.0f) key.opacity = 255.0f;
            // When the field is absent the key keeps kNoDisplayChange and leaves the display
            // alone.
            const Json* display = field(f, "displayIndex");
            if (display && display->is_number()) {
                // Any index below −1 means "nothing", like −1 itself.
                const int index = integer(f, "displayIndex", -1);
                // Without this clamp a -2 in the file would be read as kNoDisplayChange instead of
                // hiding the display.
                key.displayIndex = index < -1 ? -1 : index;
            }
            timeline.frames.push_back(key);
        }
        // Every stored timeline therefore has at least one key, and findBone gives null for a bone
        // whose keys were all dropped.
        if (!timeline.frames.empty()) m.bones.push_back(std::move(timeline));
    }
    return true;
}

}  // namespace

bool parseArmatureFile(const std::string& source_text, const std::string& source, ArmatureFileContents& out) {
    // Each failure below returns before anything is filled in, so a failed call leaves `out` with
    // its default contents.
    out = ArmatureFileContents{};
    // The last argument turns exceptions off; a syntax error then gives a discarded value, tested
    // next.
    Json doc = Json::parse(source_text, nullptr, false);
    if (doc.is_discarded()) {
        log("armature: %s is not valid JSON", source.c_str());
        return false;
    }
    if (!doc.is_object()) {
        log("armature: %s: the root is not an object", source.c_str());
        return false;
    }
    if (integer(doc, "version", 0) != 1) {
        log("armature: %s: unsupported or missing version (want 1)", source.c_str());
        return false;
    }
    const Json* armatures = field(doc, "armatures");
    if (!armatures || !armatures->is_array()) {
        log("armature: %s: no \"armatures\" array", source.c_str());
        return false;
    }
    out.frameRate = number(doc, "frameRate", 24.0f);
    // Written as a negation so that NaN would also fall back to 24, along with zero and negative
    // rates.
    if (!(out.frameRate > 0.0f)) out.frameRate = 24.0f;
    for (const Json& a : *armatures) {
        ArmatureData data = readArmature(a, source);
        if (data.name.empty()) {
            log("armature: %s: an armature without a name is dropped", source.c_str());
            continue;
        }
        out.armatures.push_back(std::move(data));
    }
    for (const Json& group : array(doc, "animations")) {
        AnimationData anim;
        anim.armature = text(group, "armature");
        anim.frameRate = out.frameRate;
        if (anim.armature.empty()) continue;
        for (const Json& m : array(group, "movements")) {
            MovementData movement;
            if (readMovement(m, source, movement)) anim.movements.push_back(std::move(movement));
        }
        // Groups are kept even when no movement survived, and the armature name is not matched
        // against the skeletons read above.
        out.animations.push_back(std::move(anim));
    }
    return true;
}

}  // namespace engine::detail
