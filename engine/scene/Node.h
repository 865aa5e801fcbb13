#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;
class Touch;

/// The scene-graph node. Positions are in the parent's space (design points,
/// y up); rotation is in degrees, positive clockwise; a negative scale mirrors.
/// A parent owns (retains) its children. Derived state — the node-to-parent
/// transform — is cached behind a dirty flag that every setter raises.
class Node : public Ref {
public:
    Node();
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    void setPositionX(float x) { setPosition(Vec2{x, position.y}); }
    void setPositionY(float y) { setPosition(Vec2{position.x, y}); }
    /// Normalised anchor (0..1 of the content size); scale and rotation pivot about it.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    /// When true (the default for layers and scenes) the position places the
    /// lower-left corner; scale and rotation still pivot about the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize; }
    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    /// The uniform scale; meaningful when x and y scale agree (returns x).
    float getScale() const { return scaleX; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation; }

    // Identity and look.
    void setTag(int t) { tag = t; }
    int getTag() const { return tag; }
    void setName(const std::string& n) { name = n; }
    const std::string& getName() const { return name; }
    virtual void setVisible(bool v) { visible = v; }
    bool isVisible() const { return visible; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor; }
    const Color3B& getDisplayedColor() const { return displayedColor; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity; }
    /// Opacity and colour reach the children only when the parent cascades.
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor; }
    void setUserData(void* data) { userData = data; }
    void* getUserData() const { return userData; }
    /// Retained until replaced or the node dies.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject; }

    // Children. Ties in z-order go by insertion: later-added is in front.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    /// Depth-first search of the whole subtree by name (this node excluded).
    Node* findDescendantByName(const std::string& name) const;
    const Vector<Node*>& getChildren() const { return children; }
    size_t getChildrenCount() const { return children.size(); }
    Node* getParent() const { return parent; }
    /// Removal runs exit-start and exit while the parent pointer is still set;
    /// with cleanup the node's actions, timers and listeners are dropped.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder; }
    /// Sorts children by z, insertion order breaking ties (done lazily before drawing).
    void sortAllChildren();
    /// Insertion stamp used for tie-breaking in draw and touch order.
    uint64_t getOrderOfArrival() const { return orderOfArrival; }

    // Life cycle (virtual and recursive; overrides must call the base).
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops actions and timers and removes listeners, recursively.
    virtual void cleanup();
    bool isRunning() const { return running; }
    /// False between enter and enter-transition-finished (a scene fading in).
    bool isTransitionFinished() const { return transitionFinished; }
    /// Calls `fn` for this node and its subtree in draw order (back to front),
    /// drawn or not; the dispatcher reverses it for front-most-first delivery.
    virtual void forEachInDrawOrder(const std::function<void(Node*)>& fn);

    // Transforms.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// As above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    /// The content rectangle's bounding box in the parent's space.
    virtual Rect getBoundingBox() const;

    // Actions. The node's actions wait, paused, while it is not running.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    /// Pauses or resumes this node's actions and timers (not its listeners).
    virtual void pause();
    virtual void resume();

    // Timers and per-frame update.
    /// Calls `update(dt)` every frame, lower priority first.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    /// A repeating timer; `interval` 0 fires every frame. Scheduling the same
    /// key again replaces the timer.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    /// `repeat` extra firings after the first (kRepeatForever for endless), the first after `delay`.
    void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Drawing. `visit` sorts the children, draws the negative-z ones, then the
    // node, then the rest; an invisible node draws nothing of its subtree.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);
    /// Visits with the director's renderer and this node's own transform as if
    /// its parent were at the origin (drawing into a render texture).
    void visit();
    /// Draws the node itself; the base node draws nothing.
    virtual void draw(Renderer* renderer, const AffineTransform& nodeToWorld);

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

protected:
    /// Recomputes displayed opacity/colour from the parent (when it cascades).
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    void markTransformDirty() { transformDirty = true; }

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    Vec2 position;
    Vec2 anchorPoint;
    Size contentSize;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    bool ignoreAnchorPointForPosition = false;

    int localZOrder = 0;
    uint64_t orderOfArrival = 0;
    int tag = kInvalidTag;
    std::string name;
    bool visible = true;

    Color3B realColor = Color3B::WHITE;
    Color3B displayedColor = Color3B::WHITE;
    uint8_t realOpacity = 255;
    uint8_t displayedOpacity = 255;
    bool cascadeOpacity = false;
    bool cascadeColor = false;

    void* userData = nullptr;
    Ref* userObject = nullptr;

    Node* parent = nullptr;
    Vector<Node*> children;
    bool reorderDirty = false;
    bool running = false;
    bool transitionFinished = false;

    mutable AffineTransform transform;
    mutable bool transformDirty = true;
};

}  // namespace engine
