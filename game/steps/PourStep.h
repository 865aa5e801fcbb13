#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "game/screens/GameLayer.h"

namespace engine {
class Action;
class Sprite;
class Touch;
struct Acceleration;
}  // namespace engine
class AccelSprite;
class EventSprite;

/// The pouring screen: the tray with the six chosen paper cups slides in from
/// the right and the batter bowl from the left, tipped back. Tilting the device
/// to the right (90·x ≥ 49.45°) pours: the bowl visits the cups front row left
/// to right, then the back row, 1.5 s of held tilt each; releasing the tilt
/// freezes bowl and stream where they are. The last cup always completes; then
/// the bowl leaves, stars burst and next (to the oven) shows. The characters do
/// not cheer here, and the main one is hidden.
class PourStep : public GameLayer {
public:
    /// The bowl's rotation while the device lies flat, in degrees.
    static constexpr float kRestAngle = -56.45f;
    /// Tilt angles (degrees) more than this below 56.45 pause the pouring.
    static constexpr float kPauseMargin = 7.0f;
    /// Tag of this screen's tilt hint in the running scene.
    static constexpr int kTiltHintTag = 1102;

    /// Null (and a log line naming the file) when the background, the tray or a bowl picture cannot be loaded.
    static PourStep* create();

    PourStep();
    /// Releases the stream animation, stops the pour sound and switches the accelerometer off.
    ~PourStep() override;

    bool init() override;
    /// The base's step, the tray and the bowl, the accelerometer on at 0.1 s.
    void onEnterTransitionDidFinish() override;
    /// Opens the oven screen.
    void nextClick() override;

    /// The tray with the cups of `addCupPanData::cupIndex`, sliding in from the right.
    void showPan();
    /// The bowl of the chosen stirring tool, sliding in from the left to above the first cup.
    void showBowl();
    /// The bowl's reading: turns the bowl, pauses below 49.45°, starts or resumes pouring above.
    /// Readings outside −1..1 g are clamped; one that is not a number counts as level.
    void tiltBowl(AccelSprite* sender, engine::Acceleration* reading);
    /// `moveItemEnd(bowl, 0, no touch)`.
    void startPour();
    /// The bowl moves over the next cup and fills it (`sender`, `tag` and `touch` play no part).
    void moveItemEnd(EventSprite* sender, int tag, engine::Touch* touch);
    /// Stars, the next button and the win sound; the pour sound stops.
    void addEnd();

    /// The cups still to fill (world rectangles), the next one first.
    const std::vector<engine::Rect>& getCupRects() const { return cupRects; }
    engine::Sprite* getPlate() const { return plate; }
    engine::Sprite* getBowlBatter() const { return bowlBatter; }
    engine::Sprite* getStream() const { return stream; }
    AccelSprite* getBowl() const { return bowl; }
    bool isPouring() const { return pouring; }
    /// The batter frame the bowl shows (1 to 6), 0 once it is empty.
    int getBowlBatterFrame() const { return batterFrame; }
    int getPourSoundId() const { return pourSoundId; }

private:
    /// One cup of pan hole `hole` at `point` of the tray; a hole without a valid design is skipped.
    void addCup(int hole, const engine::Vec2& point);
    void bowlArrived();
    /// The bowl is over the cup centred at `cup` (world): the stream runs and the cup fills.
    void pourInto(const engine::Vec2& cup);
    /// Batter layer `layer` (1 the first, 2 the full cup) fading in at `cup` (world).
    void addBatter(const engine::Vec2& cup, int layer);
    void cupDone();

    std::vector<engine::Rect> cupRects;
    engine::Sprite* plate = nullptr;
    engine::Sprite* bowlBatter = nullptr;
    engine::Action* streamAnimate = nullptr;
    engine::Sprite* stream = nullptr;
    AccelSprite* bowl = nullptr;
    bool pouring = false;
    int pourSoundId = -1;
    /// Whether the stream was showing when the pouring last paused: a pause
    /// while the bowl moves between cups must not bring it back early.
    bool streamShownAtPause = false;
    int batterFrame = 1;
};
