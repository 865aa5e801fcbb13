#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace framework_detail {

/// The dialog's own push button: a rounded coloured panel with a centred
/// caption, anchored at its middle. It takes a touch that begins inside it
/// (swallowing it), looks pressed (shrunk and darkened) while the finger is
/// over it, and clicks when the finger is lifted inside.
class DialogButton : public engine::Node {
public:
    struct Definition {
        std::string caption;
        engine::Color4F fill{0.4f, 0.7f, 0.4f, 1.0f};
        float width = 170.0f;
        float height = 72.0f;
        float fontSize = 30.0f;
    };

    static DialogButton* create(const Definition& definition);
    DialogButton() = default;
    ~DialogButton() override;
    bool init(const Definition& definition);

    bool isPressed() const { return pressed; }
    void onEnter() override;

    /// Called on a release inside the button; may be empty.
    std::function<void(DialogButton*)> clicked;


private:
    bool contains(const engine::Touch* touch) const;
    void setPressed(bool on);

    engine::EventListenerTouchOneByOne* listener = nullptr;  // retained
    bool pressed = false;
};

}  // namespace framework_detail
