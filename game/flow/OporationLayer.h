#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
class Texture2D;
class Touch;
}  // namespace engine
class BaseStepLayer;
class Button;
class EventSprite;

/// A container that shows one step at a time with a background and a next
/// button of its own (tag 9999), swapping the queued step in when it is tapped.
class OporationLayer : public engine::Layer {
public:
    static constexpr int kNextButtonTag = 9999;

    static OporationLayer* create();
    ~OporationLayer() override;

    void setNextBtn(const std::string& imagePath, const engine::Vec2& position);
    void showNextBtn(bool show);
    void setNextStep(BaseStepLayer* step);
    void doFirstStep(BaseStepLayer* step);
    void touchEnd(EventSprite* sender, int tag, engine::Touch* touch);
    void endToEatLayer(BaseStepLayer* step);
    void backToDecorationLayer();
    void setBgPath(const std::string& path);
    void setBgTex(engine::Texture2D* texture);

    BaseStepLayer* getCurentStep() const { return curentStep; }
    BaseStepLayer* getNextStep() const { return nextStep; }
    Button* getNextStepBtn() const { return nextStepBtn; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite; }

private:
    engine::Sprite* backgroundSprite = nullptr;
    BaseStepLayer* curentStep = nullptr;
    BaseStepLayer* nextStep = nullptr;
    BaseStepLayer* eatLayer = nullptr;
    Button* nextStepBtn = nullptr;
};
