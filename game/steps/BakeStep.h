#pragma once

#include <vector>

#include "game/screens/GameLayer.h"

namespace engine {
class ParticleSystem;
class Sprite;
class Touch;
namespace ui {
class Widget;
}
}  // namespace engine
class MoveSprite;
class ScaleButton;

/// The oven: the player picks one of two ovens in the tool chooser, drags the
/// tray with the six filled cups into it, switches it on and must switch it
/// off again between 16/3 s and 8 s of the 8 s bar. Too late and the cakes
/// burn; 5.5 s later a fresh BakeStep with the same oven replaces the screen
/// without a fade. Next clears the saved piping bag and opens AddIceStep.
class BakeStep : public GameLayer {
public:
    /// One stage of the bar, in seconds.
    static constexpr double kStageSeconds = 8.0 / 3.0;

    static BakeStep* create();
    BakeStep();
    /// Releases the sparkle and stops the baking loop.
    ~BakeStep() override;

    /// False (with a log line naming the file) when the background or the table is missing.
    bool init() override;
    /// Opens the chooser on the first entry, then the base hook.
    void onEnterTransitionDidFinish() override;
    void nextClick() override;
    /// An oven was chosen (tag 0 or 1); nothing while the chooser is busy.
    void touchKnifeEnd(EventSprite* sender, int tag, engine::Touch* touch) override;

    /// Brings in the tray with the six cups and their batter.
    void showPan();
    /// Brings in the chosen oven with its switch (and the sparkle of oven 1).
    void showBake();
    /// The switch's first press: baking starts.
    void touchBtnEnd(EventSprite* sender, int tag, engine::Touch* touch);
    /// The switch's second press: the oven goes off (a success once the cakes are done).
    void openBtnClick(EventSprite* sender, int tag, engine::Touch* touch);
    /// The cakes burnt: smoke, splashes and, 5.5 s later, the restart.
    void bakeFaild();
    /// The step is done: stars, the celebration, the win sound.
    void addEnd();
    /// Writes the chooser's busy flag: while set, choosing an oven does nothing.
    void setIsrunning(bool running);

    int getOvenType() const { return ovenType; }
    engine::Sprite* getOven() const { return oven; }
    ScaleButton* getOvenSwitch() const { return ovenSwitch; }
    MoveSprite* getTray() const { return tray; }
    engine::Sprite* getFinger() const { return finger; }
    engine::Sprite* getBarStencil() const { return barStencil; }
    engine::Sprite* getBlinkLight() const { return blinkLight; }
    engine::Sprite* getOvenLight() const { return ovenLight; }
    engine::ParticleSystem* getOvenParticle() const { return ovenParticle; }
    const std::vector<engine::Sprite*>& getOvenParts() const { return ovenParts; }
    const std::vector<engine::Sprite*>& getFaceIcons() const { return faceIcons; }
    const std::vector<engine::Sprite*>& getTrayBatter() const { return trayBatter; }
    bool isCakeReady() const { return cakeReady; }
    int getBakeSoundId() const { return bakeSoundId; }

private:
    /// The tray was released over the oven.
    void trayDropped();
    /// The tray, shrunk in front of the oven, becomes the oven's child.
    void trayIntoOven();
    void stageEnd(int stage);
    /// The burning scene is over: a fresh screen with the same oven.
    void restart(engine::Sprite* burnt);
    /// The sparkle of oven 1 on the oven, made on first use; `grouped` makes a new one move with the oven
    /// (as it must while the oven slides in).
    void addSparkle(bool grouped);

    int ovenType = -1;
    ScaleButton* ovenSwitch = nullptr;
    engine::Sprite* oven = nullptr;
    MoveSprite* tray = nullptr;
    engine::Sprite* finger = nullptr;
    std::vector<engine::Sprite*> ovenParts;
    std::vector<engine::Sprite*> faceIcons;
    std::vector<engine::Sprite*> trayBatter;
    engine::Sprite* barStencil = nullptr;
    engine::ui::Widget* barBack = nullptr;
    engine::Sprite* blinkLight = nullptr;
    engine::Sprite* ovenLight = nullptr;
    engine::ParticleSystem* ovenParticle = nullptr;
    bool cakeReady = false;
    int bakeSoundId = -1;
};
