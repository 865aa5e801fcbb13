#pragma once

#include "game/screens/GameLayer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine
class MyScollView;
class TranslatnMoveSprite;

/// Piping the cream: the player picks a piping bag in the tool chooser and a
/// cream from the list, then drags the bag so that its target point (near its
/// lower-left corner) stays over the cream, which fades in from faint to solid
/// (3.5 s with bag 0, 1.5 s with bag 1). Next is shown from the start, so the
/// icing may be skipped. The bag on the screen is saved when it is left, and a
/// rebuilt screen (the decoration screen's back) restores it with the cream whole.
class AddIceStep : public GameLayer {
public:
    /// Opacity of a cream just chosen.
    static constexpr int kFaintOpacity = 60;

    static AddIceStep* create();
    AddIceStep();
    /// Stops the piping sound.
    ~AddIceStep() override;

    /// False (with a log line naming the file) when the background or the table is missing.
    bool init() override;
    /// ByBaseStep's hook (not GameLayer's), the banner, and the chooser on the first entry without a bag.
    void onEnterTransitionDidFinish() override;
    /// Saves the bag on the screen, then GameLayer's hook.
    void onExitTransitionDidStart() override;
    void nextClick() override;
    /// A bag was chosen (tag 0 or 1); nothing while the chooser is busy.
    void touchKnifeEnd(EventSprite* sender, int tag, engine::Touch* touch) override;

    /// A cream was chosen (list position `index`); `item` and `list` may be null.
    void touchItemEnd(EventSprite* item, int index, MyScollView* list);
    /// Brings in a new bag of `bagTag`, sending the old one out.
    void showMoveKnife(int bagTag);
    /// The bag moved: pipes while its target point is over the cream.
    void moveSprite(EventSprite* sender, int tag, engine::Touch* touch);
    /// Starts (or resumes) the cream's fade-in; nothing while piping.
    void playAction(int bagTag);
    /// Pauses the piping where it is.
    void stopAction();
    /// The cream is whole: particles, the celebration, no more piping on it.
    void actionEnd(int bagTag);

    TranslatnMoveSprite* getBag() const { return bag; }
    engine::Sprite* getCup() const { return cup; }
    MyScollView* getCreamList() const { return creamList; }
    engine::Sprite* getCream() const { return cream; }
    int getBagType() const { return bagType; }
    bool isPiping() const { return piping; }
    int getCreamSoundId() const { return creamSoundId; }
    int getIceIndex() const { return iceIndex; }

private:
    /// The settings every bag gets, restored or new.
    void setUpBag(TranslatnMoveSprite* newBag, const engine::Rect& rect);
    engine::ui::Widget* widget(const char* name) const;

    TranslatnMoveSprite* bag = nullptr;
    engine::Sprite* cup = nullptr;
    MyScollView* creamList = nullptr;
    engine::Sprite* cream = nullptr;
    int bagType = 0;
    bool piping = false;
    int creamSoundId = -1;
    bool iceFirstEntry = true;
    int iceIndex = -1;
};
