#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "game/screens/GameLayer.h"

namespace engine {
class Action;
class ActionInterval;
class Layer;
class Node;
class Sprite;
}  // namespace engine
class AccelSprite;
class MoveSprite;
struct PouredIngredient;

/// The mixing screen: the bowl slides in, the chosen flavour's ingredient
/// sub-steps ("showAdd") come in two halves, then the tool chooser opens and
/// the player stirs with the hand impeller (tool 0, dragged into the bowl) or
/// the electric blender (tool 1, its on-button held). Three 1.2 s stages of
/// stirring celebrate and show next (to the paper cups); 2.4 s more stirring
/// bursts the batter back to unstirred.
///
/// Positions are design points through RWVisibleRect; `contentLayer` sits at
/// the origin, so positions in it are screen positions.
class AddStepLayer : public GameLayer {
public:
    /// Null when the layer, its background or its table cannot be made.
    static AddStepLayer* create();
    AddStepLayer();
    ~AddStepLayer() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void endAllStep() override;
    /// To the paper cups; stays (with a log line) when that screen cannot be made.
    void nextClick() override;
    void touchKnifeEnd(EventSprite* sender, int tag, engine::Touch* touch) override;

    // The frame the sub-steps share.
    /// Shows "make_tips1" or "make_tips2" unless that tip is visible (it stays visible once it has left).
    void showText(const std::string& name);
    /// One sub-step has its ingredient in the bowl.
    void addOnceEnd();
    /// Puts every waiting piece home and lets a random free one jump after 2 s; a
    /// piece under a finger or pouring is left where it is and never drawn.
    void runPromot();
    /// As runPromot without the jump.
    void stopPromot();
    /// Began callback of every piece: stops the prompt (and a pending restart); takes the touch.
    bool touchThingBegin(EventSprite* sender, int tag, engine::Touch* touch);
    /// Cancel callback of every piece: the prompt restarts 0.2 s later.
    void touchThingCancle(EventSprite* sender, int tag, engine::Touch* touch);
    /// "particle/addEndParticle.plist" at `point` on the screen, z 10 (it removes itself when done).
    void addEndPartile(const engine::Vec2& point);

    // The sub-steps, by their names in "showAdd".
    void showFlour();
    void showWater();
    void showVanilla();
    void showJuice();
    void showPowder();
    void showButter();
    void showEggs();
    void showSugar();

    // The stirring.
    void showProgress();
    void showBlend();
    bool touchBtn(EventSprite* sender, int tag, engine::Touch* touch);
    void touchMoveBtn(EventSprite* sender, int tag, engine::Touch* touch);
    void touchCacleBtn(EventSprite* sender, int tag, engine::Touch* touch);
    /// Starts or resumes the stirring sequence (the argument is unused).
    void blendAction(float unused);
    /// The batter back to unstirred (after the last ingredient and after a burst).
    void resetBlend();

    // For tests and the host.
    const engine::Rect& getDropTarget() const { return dropTarget; }
    const engine::Vec2& getBowlPosition() const { return bowlPosition; }
    engine::Layer* getContentLayer() const { return contentLayer; }
    engine::Sprite* getBowl() const { return bowl; }
    engine::Sprite* getBowlFront() const { return bowlFront; }
    const engine::Vector<engine::Node*>& getWaitingItems() const { return waitingItems; }
    const std::vector<engine::Vec2>& getWaitingHomes() const { return waitingHomes; }
    const std::vector<std::string>& getStepOrder() const { return stepOrder; }
    const std::vector<engine::Node*>& getBatterLayers() const { return batterLayers; }
    int getAddedCount() const { return addedCount; }
    int getChosenTool() const { return chosenTool; }
    bool isStirring() const { return isStirringNow; }
    engine::Sprite* getProgressStencil() const { return progressStencil; }
    engine::Sprite* getImpeller() const { return impeller; }
    engine::Sprite* getFingerHint() const { return fingerHint; }
    ScaleButton* getOnButton() const { return onButton; }
    MoveSprite* getHandTool() const { return handTool; }
    MoveSprite* getSpoon() const { return spoon; }
    engine::Sprite* getSugarPile() const { return sugarPile; }
    int getStirLoopId() const { return stirLoopId; }
    engine::ui::Widget* getNextButton() const { return nextButton; }

    static constexpr int kJumpPromptTag = 102039;
    /// The tag of the 0.2 s delayed prompt restart (on the screen).
    static constexpr int kPromptRestartTag = 102040;
    static constexpr int kNoTool = 987;
    static constexpr float kStepGap = 0.26f;
    static constexpr float kStageSeconds = 1.2f;
    static constexpr float kBurstSeconds = 2.4f;

private:
    void showBowl();
    void showFirstAdd();
    /// Schedules sub-step `i` of `stepOrder` i × 0.26 s from now.
    void startAdd(int i);
    /// Every ingredient is in: the bowl is emptied, the tools are offered, the batter shows.
    void finishIngredients();
    void joinWaiting(engine::Node* item);
    void leaveWaiting(engine::Node* item);
    /// True while a finger holds `item` or a piece inside it.
    bool isHeld(engine::Node* item) const;
    /// Held, or a waiting piece that refuses touches while it pours.
    bool isInUse(engine::Node* item) const;
    void resetWaiting();
    /// The finger is off `piece` for good: it let go, or the piece refused it mid-drag.
    void letGo(EventSprite* piece);
    /// runPromot 0.2 s from now (when a piece sent home is back), under kPromptRestartTag.
    void restartPromptSoon();

    /// Move type 0 into `dropTarget`, the prompt's began and cancel, no touches until it has arrived.
    void preparePiece(MoveSprite* piece);
    /// A sub-step that cannot be built reports at once (one log line naming the file).
    void skipIngredient(const std::string& path);
    void showPoured(const PouredIngredient& ingredient);
    void pour(AccelSprite* container, const PouredIngredient& ingredient);
    /// The powder or butter plate.
    void showPlate(bool butter);
    void dropEgg(EventSprite* egg, engine::Node* dish);
    void sugarMoved(MoveSprite* spoonSprite, engine::Node* sugarBowl);
    void spoonful(engine::Node* sugarBowl);

    void handToolMoved(MoveSprite* tool);
    void handToolReleased(MoveSprite* tool);
    void startStirring();
    void runStirAnimation();
    void showStage(int k);
    void stirEnd();
    void showUnstirred();
    void clearBatter();

    std::map<std::string, std::function<void()>> stepTable;
    std::vector<std::string> stepOrder;
    ScaleButton* onButton = nullptr;
    engine::Rect dropTarget;
    engine::Sprite* fingerHint = nullptr;
    int chosenTool = kNoTool;
    bool isStirringNow = false;
    engine::Layer* contentLayer = nullptr;
    engine::Vec2 bowlPosition;
    int eggCount = 0;
    engine::Sprite* sugarPile = nullptr;
    engine::Sprite* sugarInBowl = nullptr;
    MoveSprite* spoon = nullptr;
    bool spoonLoaded = false;
    int spoonfuls = 0;
    int addedCount = 0;
    engine::Sprite* impeller = nullptr;
    /// A template: every run is a clone, so no instance ever runs twice.
    engine::ActionInterval* stirAnimation = nullptr;
    engine::Sprite* progressStencil = nullptr;
    engine::Vector<engine::Node*> waitingItems;
    /// A template, run as a clone on one waiting piece at a time.
    engine::Action* jumpPrompt = nullptr;
    int jumpPromptTag = kJumpPromptTag;
    std::vector<engine::Vec2> waitingHomes;
    float offsetY = -50.0f;
    int stirLoopId = -1;
    std::vector<engine::Node*> batterLayers;
    engine::Sprite* bowl = nullptr;
    engine::Sprite* bowlFront = nullptr;
    engine::Action* stirSequence = nullptr;
    /// The hand impeller's body (tool 0), null otherwise.
    MoveSprite* handTool = nullptr;
    /// The piece the last touch began on (see isHeld), retained: a dropped egg is freed meanwhile.
    EventSprite* heldPiece = nullptr;
};
