/*
 * Turns JSON layout text into a tree of widgets. The text passes a series of checks (nesting,
 * syntax, version, design size, root), and the first that fails is logged and gives null. Builder
 * then works recursively: create picks the class from the kind, loadKind applies the fields of
 * that kind, and build sets the shared fields and attaches the children. A mistyped field counts
 * as absent and a bad child is skipped, but widgets nested too deep make the whole load fail.
 */
#include "engine/ui/LayoutReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/detail/Picture.h"

namespace engine::ui {

namespace {

using json = nlohmann::json;

// Deepest bracket nesting of JSON text, strings skipped; stops counting past `limit`.
int jsonDepth(const std::string& text, int limit) {
    // Works on the raw text, so an over-deep document is refused before any JSON tree is built.
    // For example, {"a":[1]} gives 2, while {"a":"[["} gives 1 because brackets inside strings do
    // not count.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            // Surplus closing brackets can take this below zero; such text is malformed and is
            // refused later by the parser.
            --depth;
        }
    }
    return deepest;
}

// Field readers: a field of the wrong type counts as absent.
const json* field(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

bool hasNumber(const json& obj, const char* key) {
    const json* v = field(obj, key);
    return v && v->is_number();
}

float number(const json& obj, const char* key, float fallback) {
    const json* v = field(obj, key);
    return v && v->is_number() ? v->get<float>() : fallback;
}

// Fractions are cut towards zero, so 2.9 reads as 2. The value is tested as a double before the
// cast, since converting one outside the int range is undefined; 3000000000 therefore gives the
// fallback.
int integer(const json& obj, const char* key, int fallback) {
    const json* v = field(obj, key);
    if (!v || !v->is_number()) return fallback;
    double d = v->get<double>();
    if (!(d >= -2147483648.0 && d <= 2147483647.0)) return fallback;
    return static_cast<int>(d);
}

bool boolean(const json& obj, const char* key, bool fallback) {
    const json* v = field(obj, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

bool hasString(const json& obj, const char* key) {
    const json* v = field(obj, key);
    return v && v->is_string();
}

std::string string(const json& obj, const char* key, const std::string& fallback) {
    const json* v = field(obj, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

// Writes both numbers or neither. Callers can reuse the same two variables for several fields as
// long as they read them only after a true result.
bool pair(const json& obj, const char* key, float& a, float& b) {
    const json* v = field(obj, key);
    if (!v || !v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) return false;
    a = (*v)[0].get<float>();
    b = (*v)[1].get<float>();
    return true;
}

// Needs exactly three numbers and leaves out untouched otherwise, so a caller can preset its
// default there and ignore the result. Channels are clamped: [300, -5, 128] becomes 255, 0, 128.
bool color(const json& obj, const char* key, Color3B& out) {
    const json* v = field(obj, key);
    if (!v || !v->is_array() || v->size() != 3) return false;
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        if (!(*v)[i].is_number()) return false;
        parts[i] = std::clamp(static_cast<int>((*v)[i].get<double>()), 0, 255);
    }
    out = Color3B(static_cast<uint8_t>(parts[0]), static_cast<uint8_t>(parts[1]), static_cast<uint8_t>(parts[2]));
    return true;
}

uint8_t opacity(const json& obj, const char* key, uint8_t fallback) {
    if (!hasNumber(obj, key)) return fallback;
    // Clamping comes after the int conversion: 300 becomes 255 and -5 becomes 0, but a number
    // outside the int range gives the fallback.
    return static_cast<uint8_t>(std::clamp(integer(obj, key, fallback), 0, 255));
}

// Holds the state of one load. source is kept by reference for the log lines and must outlive the
// builder. tooDeep, once set, stays set and ends the recursion at each level.
class Builder {
public:
    explicit Builder(const std::string& source) : source(source) {}

    bool failed() const { return tooDeep; }

    Widget* build(const json& node, int depth) {
        // The root counts as level 1, so a widget at level kMaxDepth is still built and its
        // children are not.
        if (depth > LayoutReader::kMaxDepth) {
            if (!tooDeep) log("ui: %s: widgets nested deeper than %d levels", source.c_str(), LayoutReader::kMaxDepth);
            tooDeep = true;
            return nullptr;
        }
        if (!node.is_object()) {
            log("ui: %s: a widget that is not an object; skipped", source.c_str());
            return nullptr;
        }
        // Read before the kind, so that the messages about a bad kind can name the widget.
        std::string name = string(node, "name", "");
        const json* kindField = field(node, "kind");
        std::string kind = kindField && kindField->is_string() ? kindField->get<std::string>() : "";
        Widget* widget = create(kind);
        if (!widget) {
            if (kind.empty()) {
                log("ui: %s: widget \"%s\" has no kind; skipped", source.c_str(), name.c_str());
            } else {
                log("ui: %s: unknown widget kind \"%s\" (widget \"%s\"); skipped", source.c_str(), kind.c_str(),
                    name.c_str());
            }
            return nullptr;
        }
        // Must come before loadKind, which reads the name back for its messages; the picture
        // loaders also pass getName() along.
        widget->setName(name);
        widget->setTag(integer(node, "tag", Node::kInvalidTag));

        float x = 0.0f;
        float y = 0.0f;
        bool containerKind = kind == "Panel" || kind == "ScrollView";
        // Containers default to the bottom-left anchor and the other kinds to the middle; a valid
        // anchor field overrides either.
        Vec2 anchor = containerKind ? Vec2::ANCHOR_BOTTOM_LEFT : Vec2::ANCHOR_MIDDLE;
        if (pair(node, "anchor", x, y)) anchor = Vec2(x, y);
        widget->setAnchorPoint(anchor);

        Size size;
        bool sized = pair(node, "size", x, y);
        if (sized) size = Size(x, y);
        // Other kinds may omit the size and then keep whatever loadKind left them with. A
        // container without one is given the empty size explicitly.
        if (!sized && containerKind) {
            log("ui: %s: %s \"%s\" has no size; using 0 x 0", source.c_str(), kind.c_str(), name.c_str());
            sized = true;
        }
        // Pictures first, so that an explicit size stretches them.
        loadKind(kind, *widget, node);
        if (sized) widget->setContentSize(size);
        if (auto* view = dynamic_cast<ScrollView*>(widget)) {
            // The inner container is as large as the view unless innerSize says otherwise, so
            // content that should scroll needs that field.
            Size innerSize = size;
            if (pair(node, "innerSize", x, y)) innerSize = Size(x, y);
            view->setInnerContainerSize(innerSize);
        }

        if (pair(node, "position", x, y)) widget->setPosition(x, y);
        const json* scale = field(node, "scale");
        // A single number scales both axes alike, while [2, 1] doubles only the width. With
        // anything else the scale is left alone.
        if (scale && scale->is_number()) {
            widget->setScale(scale->get<float>());
        } else if (pair(node, "scale", x, y)) {
            widget->setScale(x, y);
        }
        widget->setRotation(number(node, "rotation", 0.0f));
        widget->setVisible(boolean(node, "visible", true));
        widget->setEnabled(boolean(node, "enabled", true));
        // The fallback is the widget's own state after init, so buttons and check boxes stay
        // touchable when the field is absent.
        widget->setTouchEnabled(boolean(node, "touchEnabled", widget->isTouchEnabled()));

        const json* children = field(node, "children");
        if (children && children->is_array()) {
            for (const json& child : *children) {
                Widget* built = build(child, depth + 1);
                // Stops the remaining siblings as well. The partly built widget is returned here,
                // and the caller learns of the failure from failed(), not from null.
                if (tooDeep) return widget;
                // A skipped child is null and does not affect its siblings. Its z is read from the
                // child's own object but applied here, because the parent takes it when adding.
                if (built) widget->addChild(built, integer(child, "z", 0));
            }
        }
        return widget;
    }

private:
    // Kinds are matched exactly, with case. A new kind needs a line here and, if it has fields of
    // its own, a branch in loadKind.
    static Widget* create(const std::string& kind) {
        if (kind == "Panel") return Layout::create();
        if (kind == "ImageView") return ImageView::create();
        if (kind == "Button") return Button::create();
        if (kind == "CheckBox") return CheckBox::create();
        if (kind == "ScrollView") return ScrollView::create();
        if (kind == "Text") return Text::create();
        if (kind == "LoadingBar") return LoadingBar::create();
        return nullptr;
    }

    // A required picture that is absent from the file is reported like a missing one.
    void requiredPicture(const json& node, const char* key, const std::string& name) {
        if (!hasString(node, key)) {
            log("ui: %s: widget \"%s\" has no \"%s\" picture", source.c_str(), name.c_str(), key);
        }
    }

    // The casts below rely on create having made the widget from this same kind string. If the two
    // disagreed on a class, a static_cast would give a reference to the wrong type.
    void loadKind(const std::string& kind, Widget& widget, const json& node) {
        const std::string& name = widget.getName();
        if (kind == "Panel") {
            auto& panel = static_cast<Layout&>(widget);
            Color3B fill;
            // The fill depends on color: an opacity without a valid color has no effect.
            if (color(node, "color", fill)) panel.setBackGroundColor(fill, opacity(node, "opacity", 255));
            if (hasString(node, "image")) panel.setBackGroundImage(string(node, "image", ""));
            panel.setClippingEnabled(boolean(node, "clip", false));
        } else if (kind == "ImageView") {
            requiredPicture(node, "image", name);
            if (hasString(node, "image")) static_cast<ImageView&>(widget).loadTexture(string(node, "image", ""));
        } else if (kind == "Button") {
            auto& button = static_cast<Button&>(widget);
            requiredPicture(node, "normal", name);
            if (hasString(node, "normal")) button.loadTextureNormal(string(node, "normal", ""));
            if (hasString(node, "pressed")) button.loadTexturePressed(string(node, "pressed", ""));
            if (hasString(node, "disabled")) button.loadTextureDisabled(string(node, "disabled", ""));
            button.setPressedActionEnabled(boolean(node, "pressedZoom", false));
            // A title that is not an object is ignored. With an empty text the later setters only
            // store their values, and no label is made.
            const json* title = field(node, "title");
            if (title && title->is_object()) {
                button.setTitleText(string(*title, "text", ""));
                button.setTitleFontSize(number(*title, "fontSize", Button::kDefaultTitleFontSize));
                Color3B c = Color3B::WHITE;
                // The result is ignored on purpose: c keeps its preset white when the field is
                // absent or malformed.
                color(*title, "color", c);
                button.setTitleColor(c);
                button.setTitleFontName(string(*title, "font", Text::kDefaultFont));
            }
        } else if (kind == "CheckBox") {
            auto& box = static_cast<CheckBox&>(widget);
            requiredPicture(node, "background", name);
            requiredPicture(node, "selectedMark", name);
            if (hasString(node, "background")) box.loadTextureBackGround(string(node, "background", ""));
            if (hasString(node, "selectedMark")) box.loadTextureFrontCross(string(node, "selectedMark", ""));
            box.setSelected(boolean(node, "selected", false));
        } else if (kind == "ScrollView") {
            auto& view = static_cast<ScrollView&>(widget);
            // An absent or unknown direction scrolls vertically.
            std::string direction = string(node, "direction", "vertical");
            if (direction == "horizontal") {
                view.setDirection(ScrollView::Direction::HORIZONTAL);
            } else if (direction == "both") {
                view.setDirection(ScrollView::Direction::BOTH);
            } else {
                view.setDirection(ScrollView::Direction::VERTICAL);
            }
            view.setBounceEnabled(boolean(node, "bounce", true));
            view.setClippingEnabled(boolean(node, "clip", true));
        } else if (kind == "Text") {
            auto& text = static_cast<Text&>(widget);
            text.setFontName(string(node, "font", Text::kDefaultFont));
            text.setFontSize(number(node, "fontSize", Text::kDefaultFontSize));
            Color3B c = Color3B::BLACK;
            color(node, "color", c);
            text.setTextColor(c);
            std::string align = string(node, "align", "center");
            // Words other than left and right, such as a misspelt one, centre the text.
            text.setTextHorizontalAlignment(align == "left"    ? Text::Alignment::LEFT
                                            : align == "right" ? Text::Alignment::RIGHT
                                                               : Text::Alignment::CENTER);
            text.setString(string(node, "text", ""));
        } else if (kind == "LoadingBar") {
            auto& bar = static_cast<LoadingBar&>(widget);
            requiredPicture(node, "image", name);
            // Only the exact word right selects that direction; anything else gives left.
            bar.setDirection(string(node, "direction", "left") == "right" ? LoadingBar::Direction::RIGHT
                                                                          : LoadingBar::Direction::LEFT);
            bar.setPercent(number(node, "percent", 100.0f));
            if (hasString(node, "image")) bar.loadTexture(string(node, "image", ""));
        }
    }

    const std::string& source;
    bool tooDeep = false;
};

}  // namespace

// The path doubles as the source name, so log lines about the contents point back to the file.
Widget* LayoutReader::widgetFromJsonFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        log("ui: cannot open layout %s", path.c_str());
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    // FileUtils writes its own line when the read fails.
    if (!files->readFile(path, bytes)) return nullptr;
    return widgetFromJsonString(std::string(bytes.begin(), bytes.end()), path);
}

Widget* LayoutReader::widgetFromJsonString(const std::string& text, const std::string& source) {
    if (jsonDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        log("ui: %s: JSON nested deeper than %d levels", source.c_str(), kMaxJsonDepth);
        return nullptr;
    }
    // Exceptions are switched off by the last argument; a syntax error comes back as a discarded
    // value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        log("ui: %s: not valid JSON", source.c_str());
        return nullptr;
    }
    if (!doc.is_object()) {
        log("ui: %s: the top value is not an object", source.c_str());
        return nullptr;
    }
    const json* version = field(doc, "version");
    // The version must be written as an integer, since a number with a decimal point is not an
    // integer to the parser. The type is tested before the value is read, because get would throw
    // on a string.
    if (!version || !version->is_number_integer() || version->get<long long>() != kFormatVersion) {
        log("ui: %s: unsupported or missing version (expected %d)", source.c_str(), kFormatVersion);
        return nullptr;
    }
    float w = 0.0f;
    float h = 0.0f;
    if (!pair(doc, "designSize", w, h)) {
        log("ui: %s: missing designSize", source.c_str());
        return nullptr;
    }
    const json* root = field(doc, "root");
    if (!root || !root->is_object()) {
        log("ui: %s: missing root widget", source.c_str());
        return nullptr;
    }
    // Stays alive until the function returns, so it spans the picture loads made during build.
    detail::LoadContext context(source);
    Builder builder(source);
    Widget* widget = builder.build(*root, 1);
    // The tree is auto-released; a failed load simply drops it.
    if (builder.failed()) return nullptr;
    return widget;
}

}  // namespace engine::ui
