#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

/// A self-contained more-games corner button: hidden until the more-games
/// icon arrives ("kMoreGameLoadSucceed"), then its icon slides in from below
/// and a tap opens the more-games page. It observes the notification from
/// construction to destruction; every icon adds another menu over the last
/// and repeats the slide. An image without pixels is ignored.
class MoregameBtn : public engine::Layer {
public:
    /// A raised button sits 100 higher and its icon slides over 400 instead of 300.
    static MoregameBtn* create(bool raised);
    ~MoregameBtn() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Adds the button to `parent` at z 100, at the visible origin + (−30, −20),
    /// hidden. A button that has a parent already only logs.
    void addtoParentLayer(engine::Node* parent);
    /// Starts the more-games exchange.
    void startLoading();
    /// Opens the more-games page.
    void moregameClicked(engine::Ref* sender);
    /// Builds the icon from the notification's image and slides it in.
    void onLoadmoregameIconSucceed(engine::Ref* object);

    engine::Node* getIconHolder() const { return iconHolder; }
    const engine::Vec2& getSavedPosition() const { return savedPosition; }
    bool isRaised() const { return raised; }

protected:
    explicit MoregameBtn(bool raised);

private:
    engine::Node* iconHolder = nullptr;
    engine::Vec2 savedPosition;
    bool raised = false;
};
