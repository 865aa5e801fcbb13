/*
 * Layers a pressed colour over the touch handling of EventSprite by overriding its phase handlers,
 * which the base listener reaches through virtual calls.
 */
#pragma once

#include "game/widgets/EventSprite.h"

/// An EventSprite tinted with the down colour while pressed (and while disabled).
class Button : public EventSprite {
public:
    static Button* create(const std::string& path);
    static Button* createWithTex(engine::Texture2D* texture);
    static Button* createWithNoCache(const std::string& path);

    // Read at the next tint, so a button already tinted keeps its old colour until then.
    void setDownColor(const engine::Color3B& color) { downColor = color; }
    const engine::Color3B& getDownColor() const { return downColor; }

    void setEnable(bool enable) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancle(engine::Touch* touch, engine::Event* event) override;
    void onExitTransitionDidStart() override;

private:
    void tint(const engine::Color3B& color) {
        // Move events arrive in quick succession; an unchanged colour is not set again.
        if (getColor() != color) setColor(color);
    }
    engine::Color3B downColor = engine::Color3B::GRAY;
};
