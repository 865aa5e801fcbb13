/*
 * Builds a push button from a drawn panel and a label, and turns raw touches into a pressed look
 * and a click. One touch listener is created in `init` and registered in `onEnter`, so `init` must
 * have succeeded before the node enters a scene. The listener's handlers share `pressed` through
 * `setPressed` and decide with `contains` whether the finger is over the button.
 */
#include "framework/detail/DialogButton.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "framework/detail/NodeOnStage.h"
#include "framework/detail/RoundedRect.h"

using namespace engine;

namespace framework_detail {

namespace {
constexpr float kPressedScale = 0.92f;
const Color3B kPressedTint{190, 190, 190};
}  // namespace

DialogButton* DialogButton::create(const Definition& definition) { return createInit<DialogButton>(definition); }

DialogButton::~DialogButton() { safeRelease(listener); }

bool DialogButton::init(const Definition& definition) {
    if (!Node::init()) return false;
    setContentSize(Size(definition.width, definition.height));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Colour tints reach the face and the caption only when the button cascades.
    setCascadeColorEnabled(true);

    DrawNode* face = DrawNode::create();
    // The darker shape is drawn first and 4 units lower, so the panel covers all of it but a strip
    // along the bottom edge, which reads as a shadow.
    drawRoundedRect(face, Vec2(0.0f, -4.0f), definition.width, definition.height, definition.height * 0.4f,
                    Color4F(0.0f, 0.0f, 0.0f, 0.18f), 0.0f, Color4F());
    drawRoundedRect(face, Vec2::ZERO, definition.width, definition.height, definition.height * 0.4f, definition.fill,
                    3.0f, Color4F(1.0f, 1.0f, 1.0f, 0.9f));
    addChild(face, 0);

    if (Label* caption = Label::create()) {
        caption->setFontSize(definition.fontSize);
        caption->setString(definition.caption);
        caption->setPosition(Vec2(definition.width * 0.5f, definition.height * 0.5f));
        addChild(caption, 1);
    }

    listener = EventListenerTouchOneByOne::create();
    // This reference keeps `listener` valid until the destructor, whether or not the dispatcher
    // holds it at the time.
    listener->retain();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!framework_detail::isShownOnStage(this) || !contains(touch)) return false;
        setPressed(true);
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) { setPressed(contains(touch)); };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        setPressed(false);
        if (!contains(touch) || !clicked) return;
        // The copy keeps the function alive if the callback replaces `clicked` or destroys this
        // button; no member is touched after the call.
        auto callback = clicked;
        callback(this);
    };
    listener->onTouchCancelled = [this](Touch*, Event*) { setPressed(false); };
    return true;
}

void DialogButton::onEnter() {
    Node::onEnter();
    // A node can enter a scene more than once, and the check avoids a second registration.
    if (!listener->isRegistered()) getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool DialogButton::contains(const Touch* touch) const {
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

void DialogButton::setPressed(bool on) {
    // Move events arrive repeatedly, so scale and colour are set only when the state really
    // changes.
    if (pressed == on) return;
    pressed = on;
    setScale(on ? kPressedScale : 1.0f);
    setColor(on ? kPressedTint : Color3B::WHITE);
}

}  // namespace framework_detail
