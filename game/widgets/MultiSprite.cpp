/*
 * Lets one finger drag a picture and two fingers turn and scale it. Touches enter a list of at
 * most two tracked fingers, and the number tracked decides what a move does. gesturePoint holds
 * the last drag point or the midpoint of the pair, and serves as pivot unless a fixed centre is
 * set. Finger distance and direction are stored after each event, so every step applies only the
 * change since the last one.
 */
#include "game/widgets/MultiSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"

using namespace engine;

MultiSprite* MultiSprite::createWithTex(Texture2D* texture) {
    return createEventSprite<MultiSprite>([&](MultiSprite* s) { return s->initWithTexture(texture); });
}

MultiSprite* MultiSprite::createWithTex(Texture2D* texture, const Rect& rect) {
    return createEventSprite<MultiSprite>([&](MultiSprite* s) { return s->initWithTexture(texture, rect); });
}

MultiSprite* MultiSprite::create(const std::string& path) {
    return createEventSprite<MultiSprite>([&](MultiSprite* s) {
        if (!s->initWithFile(path)) return false;
        const Size& size = s->getContentSize();
        s->setFocusrect(Rect(0.0f, 0.0f, size.width, size.height));
        return true;
    });
}

MultiSprite::MultiSprite() {
    const Size win = Director::getInstance()->getWinSize();
    moveRect = Rect(0.0f, 0.0f, win.width, win.height);
}

// The list serves as an optional value: assign leaves exactly one entry, which from then on wins
// over gesturePoint in pivot.
void MultiSprite::setCenterPoint(const Vec2& worldPoint) { centerPoint.assign(1, worldPoint); }

void MultiSprite::resetSprite() {
    // Nothing is stored until the first tracked touch, so a reset before that changes nothing.
    if (firstState.size() < 2) return;
    Node* parent = getParent();
    setPosition(parent ? parent->convertToNodeSpace(firstState[0]) : firstState[0]);
    // The anchor is restored too, because rote moves it to the pivot.
    setAnchorPoint(firstState[1]);
    setScale(firstScale);
    setRotation(0.0f);
}

Vec2 MultiSprite::pivot() const { return centerPoint.empty() ? gesturePoint : centerPoint.front(); }

void MultiSprite::move(const Vec2& delta) {
    const Size& size = getContentSize();
    const Vec2 c = convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f)) + delta;
    // Each edge is tested only for movement towards it, so a picture already outside can come
    // back. With a right edge at 960, a centre at 950 moved by 20 is refused, while one at 1000
    // moved by -20 passes. One refused axis stops the whole step.
    if (delta.y > 0.0f && c.y > moveRect.getMaxY()) return;
    if (delta.y < 0.0f && c.y < moveRect.getMinY()) return;
    if (delta.x > 0.0f && c.x > moveRect.getMaxX()) return;
    if (delta.x < 0.0f && c.x < moveRect.getMinX()) return;
    setPosition(getPosition() + delta);
}

void MultiSprite::rote(float degrees) {
    const Size& size = getContentSize();
    // The anchor is the pivot normalised by the content: an empty picture has none.
    if (size.width <= 0.0f || size.height <= 0.0f || !std::isfinite(degrees)) return;
    const Vec2 p = pivot();
    // Must be read before the anchor changes, since that shifts the picture and a different point
    // would then lie under the pivot.
    const Vec2 q = convertToNodeSpace(p);
    setAnchorPoint(Vec2(q.x / size.width, q.y / size.height));
    const Vec2 w = convertToWorldSpace(q);
    // Cancels the shift caused by the new anchor. Without a parent, an unturned 200 x 100 picture
    // centred at (100, 50) with pivot (150, 50) gets anchor (0.75, 0.5) and position (150, 50), so
    // it stays put and then turns about the pivot.
    setPosition(getPosition() - w + p);
    setRotation(getRotation() + degrees);
}

void MultiSprite::scale(float distanceChange) {
    const Size& size = getContentSize();
    const float diagonal = std::sqrt(size.width * size.width + size.height * size.height);
    if (!(diagonal > kDegenerateLength) || !std::isfinite(distanceChange)) return;
    // Finger travel is measured against the picture's diagonal: for 300 x 400 the diagonal is 500,
    // so fingers moving 50 apart add 0.1.
    const float s = getScale() + distanceChange / diagonal;
    // A step past a limit is dropped, not clamped, so the scale keeps its last accepted value.
    if (s < minScale || s > maxScale) return;
    const Vec2 p = pivot();
    const Vec2 q = convertToNodeSpace(p);
    setScale(s);
    const Vec2 w = convertToWorldSpace(q);
    // Brings the content point that was under the pivot back there after scaling.
    setPosition(getPosition() - w + p);
}

MultiSprite::TrackedTouch* MultiSprite::findTracked(int id) {
    auto it = std::find_if(tracked.begin(), tracked.end(), [id](const TrackedTouch& t) { return t.id == id; });
    return it == tracked.end() ? nullptr : &*it;
}

bool MultiSprite::onTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    const Vec2 location = touch->getLocation();
    // Outside the focus rectangle a touch is accepted only while another finger is tracked, and it
    // is not tracked itself, so its moves do nothing.
    if (!focusRect.containsPoint(location)) return !tracked.empty();

    // A new touch with a known id means the old one ended without telling us
    // (its claim was dropped): forget it rather than follow a stale finger.
    if (findTracked(touch->getID())) releaseTouch(touch);
    // A third finger is accepted but not tracked.
    if (tracked.size() < 2) {
        tracked.push_back({touch->getID(), location});
        if (tracked.size() == 1) {
            // Taken at the first tracked touch and kept for good, so resetSprite returns to the
            // state before any gesture. The position is stored in world space.
            if (firstState.empty()) {
                Node* parent = getParent();
                firstState.push_back(parent ? parent->convertToWorldSpace(getPosition()) : getPosition());
                firstState.push_back(getAnchorPoint());
                firstScale = getScale();
            }
            gesturePoint = location;
        } else {
            const Vec2 a = tracked[0].location;
            const Vec2 b = tracked[1].location;
            gesturePoint = a.getMidpoint(b);
            fingerDistance = a.distance(b);
            fingerVector = a - b;
        }
    }
    return true;
}

void MultiSprite::onTouchMoved(Touch* touch, Event*) {
    if (!touch) return;
    TrackedTouch* finger = findTracked(touch->getID());
    if (!finger) return;
    finger->location = touch->getLocation();

    if (tracked.size() == 1) {
        const Vec2 delta = finger->location - gesturePoint;
        // Updated even when move refuses the step, so the picture responds as soon as the finger
        // turns back.
        gesturePoint = finger->location;
        move(delta);
        return;
    }

    const Vec2 a = tracked[0].location;
    const Vec2 b = tracked[1].location;
    gesturePoint = a.getMidpoint(b);
    const float distance = a.distance(b);
    const float d = distance - fingerDistance;
    fingerDistance = distance;

    const Vec2 v = a - b;
    // Fingers on one point give no direction: no turn is read from them.
    const bool hasDirection = v.length() > kDegenerateLength && fingerVector.length() > kDegenerateLength;
    // Signed so that fingers turning counter-clockwise give a negative angle:
    // rotation is clockwise-positive, so the picture turns with the fingers.
    const float angle = hasDirection ? std::atan2(v.cross(fingerVector), v.dot(fingerVector)) : 0.0f;
    fingerVector = v;

    log("ro==%f,dis==%f", static_cast<double>(angle * d), static_cast<double>(d));
    if (hasDirection) rote(angle / 3.1415926f * 180.0f);
    scale(d);
}

void MultiSprite::releaseTouch(Touch* touch) {
    const int id = touch->getID();
    auto it = std::find_if(tracked.begin(), tracked.end(), [id](const TrackedTouch& t) { return t.id == id; });
    if (it == tracked.end()) return;
    tracked.erase(it);
    // The remaining finger starts a fresh drag from its own place. With fingers at (100, 100) and
    // (300, 100), the midpoint (200, 100) would otherwise make the picture jump by 100.
    if (tracked.size() == 1) gesturePoint = tracked.front().location;
}

void MultiSprite::onTouchEnded(Touch* touch, Event*) {
    if (touch) releaseTouch(touch);
}

void MultiSprite::onTouchCancle(Touch* touch, Event*) {
    if (touch) releaseTouch(touch);
}

void MultiSprite::onExitTransitionDidStart() {
    // The listener goes now, so the fingers down will never report their end.
    tracked.clear();
    EventSprite::onExitTransitionDidStart();
}

void MultiSprite::setEnable(bool enable) {
    // A disabled listener loses its claims, so the fingers down never report their end.
    if (!enable) tracked.clear();
    EventSprite::setEnable(enable);
}
