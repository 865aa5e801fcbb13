/*
 * Declares a sprite button whose pressed and resting looks are two absolute scales. The touch
 * overrides switch between them, and disabling or leaving the scene goes back to the resting one.
 */
#pragma once

#include "game/widgets/EventSprite.h"

/// An EventSprite scaled to `touchScale` while pressed and to `ornScale` at rest.
class ScaleButton : public EventSprite {
public:
    static ScaleButton* create(const std::string& path);
    static ScaleButton* createWithTex(engine::Texture2D* texture);
    static ScaleButton* createWithNoCache(const std::string& path);

    /// Neither setter changes the current scale.
    void setTouchScale(float s) { touchScale = s; }
    // A button displayed at 0.5 needs 0.5 here as well: the release sets this value outright and
    // would otherwise leave it at 1.0.
    void setOrnScale(float s) { ornScale = s; }
    float getTouchScale() const { return touchScale; }
    float getOrnScale() const { return ornScale; }

    void setEnable(bool enable) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancle(engine::Touch* touch, engine::Event* event) override;
    void onExitTransitionDidStart() override;

private:
    float touchScale = 1.1f;
    float ornScale = 1.0f;
};
