/*
 * Plays the game's armature characters on a stage and checks their touch handling, movements,
 * reset and place swapping. The fixture registers the characters, adds a layer for them and puts a
 * counting touch listener behind them, so a test can tell a swallowed touch from one that was let
 * through. Tests place characters with addModel, act through touches or direct calls, step the
 * clock, then read the movement name, position, scale and button tag. A reset switches the shared
 * event dispatcher off while it runs, so several tests check that input comes back however the
 * reset ends. Tables of cases drive the button, movement, reset and swap tests.
 */
#include "game/widgets/KZ_Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "framework/ActionHelper.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

// Helpers turn a character's current geometry into touch points, so the tests don't rely on fixed
// coordinates for its body or button.
class KZ_ModelTest : public testing_support::GameFixture {
protected:
    // Registration comes first, because createModel returns null for a character that is not
    // registered. The stage must belong to the running scene for the characters' touches and
    // actions to work.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(registerCharacters());
        Scene* scene = Scene::create();
        stage = Layer::create();
        scene->addChild(stage);
        runScene(scene);

        // Everything the characters let through lands here.
        below = EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](Touch*, Event*) {
            ++belowTouches;
            return true;
        };
        // The positive priority puts this listener behind those attached to nodes, so it sees only
        // touches that no character swallowed.
        dispatcher()->addEventListenerWithFixedPriority(below, 1);
    }

    /// A character on stage at `pos` with scales (sx, sy), idling.
    KZ_Model* addModel(int n, Vec2 pos, float sx, float sy, int z = 0) {
        // Returns null for an unknown character, before anything is added to the stage. A negative
        // `sx` mirrors the character. The frame run at the end lets the idle movement take effect
        // before a test measures the character.
        KZ_Model* m = KZ_Model::createModel("NewAnimation" + std::to_string(n));
        if (!m) return nullptr;
        m->setPosition(pos);
        m->setScale(sx, sy);
        stage->addChild(m, z);
        m->getAnimation()->play(KZ_Model_action::default_ac);
        step();
        return m;
    }
    static std::string movement(const KZ_Model* m) { return m->getAnimation()->getCurrentMovementID(); }
    // A point on the vertical middle line, 30% up from the bottom of the box: for a box from y =
    // 100 to y = 300 this is y = 160. It is computed from the present box, so it must be taken
    // again after the character moves.
    static Vec2 bodyPoint(const KZ_Model* m) {
        Rect box = m->getBoundingBox();
        return Vec2(box.getMidX(), box.getMinY() + box.size.height * 0.3f);
    }
    /// The centre of the button's picture in world space (its origin when it shows nothing).
    static Vec2 buttonPoint(const KZ_Model* m) {
        Node* display = m->getBtn()->getDisplayRenderNode();
        const Size& s = display->getContentSize();
        return display->convertToWorldSpace(Vec2(s.width * 0.5f, s.height * 0.5f));
    }
    // Null when the face bone shows something other than a skin, which then fails a comparison
    // with an expected texture.
    static Texture2D* faceTexture(const KZ_Model* m) {
        auto* skin = dynamic_cast<Skin*>(m->getFace()->getDisplayRenderNode());
        return skin ? skin->getTexture() : nullptr;
    }
    // The content is plain text, not a picture: the tests only ask whether the files exist.
    void writeHeads() {
        for (int n = 1; n <= 3; ++n)
            ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("head", headPath(n)));
    }
    // Plain joining of strings, so `writable` has to end with a separator. For n = 2 the file name
    // is myHead2.png.
    std::string headPath(int n) const { return writable + "myHead" + std::to_string(n) + ".png"; }
    float visibleRight() const { return director()->getVisibleOrigin().x + director()->getVisibleSize().width; }
    float visibleLeft() const { return director()->getVisibleOrigin().x; }

    Layer* stage = nullptr;
    EventListenerTouchOneByOne* below = nullptr;
    int belowTouches = 0;
};

TEST_F(KZ_ModelTest, OnlyRegisteredCharactersAreMadeAndTheyStartWithAnEmptyButton) {
    EXPECT_EQ(KZ_Model::createModel("NewAnimation9"), nullptr);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        KZ_Model* m = KZ_Model::createModel("NewAnimation" + std::to_string(n));
        ASSERT_NE(m, nullptr);
        ASSERT_NE(m->getBtn(), nullptr);
        ASSERT_NE(m->getFace(), nullptr);
        EXPECT_EQ(m->getBtn()->getTag(), KZ_Model::kButtonEmpty);
        // An empty button still has a frame, only one of zero size, so code that reads the frame
        // needs no null check in this state.
        ASSERT_NE(m->getButtonFrame(), nullptr);
        EXPECT_EQ(m->getButtonFrame()->getOriginalSize().width, 0.0f);
        EXPECT_EQ(m->getBtn()->getDisplayRenderNode()->getContentSize().width, 0.0f);
        EXPECT_TRUE(m->isEnable());
    }
}

TEST_F(KZ_ModelTest, ATapOnTheBodyShakesHandsThenIdlesAndReportsTheEnd) {
    KZ_Model* m = addModel(1, Vec2(320, 150), 0.5f, 0.5f);
    std::vector<KZ_Model*> ended;
    m->endedCallback = [&](KZ_Model* sender, Touch*) { ended.push_back(sender); };
    Vec2 p = bodyPoint(m);

    // The handshake starts on the press, while endedCallback comes with the release. After another
    // 1.4 s the character must be idling again.
    touchDown(0, p.x, p.y);
    EXPECT_EQ(movement(m), KZ_Model_action::shake_hand_action);
    touchUp(0, p.x, p.y);
    EXPECT_EQ(ended, std::vector<KZ_Model*>{m});
    EXPECT_EQ(belowTouches, 0) << "the body swallows what it takes";
    advance(1.4);
    EXPECT_EQ(movement(m), KZ_Model_action::default_ac);

    // Outside the box: neither the body nor its callback.
    tap(600, 900);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(movement(m), KZ_Model_action::default_ac);
    EXPECT_EQ(belowTouches, 1);
}

TEST_F(KZ_ModelTest, ADisabledCharacterIgnoresBodyTapsButItsButtonStillWorks) {
    KZ_Model* m = addModel(2, Vec2(320, 150), 0.5f, 0.5f);
    int ended = 0;
    int added = 0;
    m->endedCallback = [&](KZ_Model*, Touch*) { ++ended; };
    m->addCallback = [&](KZ_Model*) { ++added; };
    // setEnable covers the body only. The tap on the body therefore falls through to the listener
    // below, while the button keeps its own touch handling and still calls addCallback.
    m->setEnable(false);
    m->showAdd();

    Vec2 p = bodyPoint(m);
    tap(p.x, p.y);
    EXPECT_EQ(movement(m), KZ_Model_action::default_ac);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(belowTouches, 1);

    Vec2 b = buttonPoint(m);
    tap(b.x, b.y);
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/new/add.mp3"));
}

// One row describes the button's state, where the finger is lifted, and what must follow. `adds`
// stands for one call of addCallback, `resets` for a reset that has started and turned input off.
struct ButtonCase {
    const char* name;
    int state;
    bool releaseInside;
    const char* sound;  // null: no sound
    bool adds;
    bool resets;
};

// A press alone does nothing lasting: the rows released outside expect no sound, no callback and
// no reset, although the button did take the touch.
const ButtonCase kButtonCases[] = {
    {"nothing shown", KZ_Model::kButtonEmpty, true, nullptr, false, false},
    {"delete mark", KZ_Model::kButtonDelete, true, "sound/new/delete.mp3", false, true},
    {"add mark", KZ_Model::kButtonAdd, true, "sound/new/add.mp3", true, false},
    {"delete mark, released outside", KZ_Model::kButtonDelete, false, nullptr, false, false},
    {"add mark, released outside", KZ_Model::kButtonAdd, false, nullptr, false, false},
};

class KZ_ModelButtonTest : public KZ_ModelTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(KZ_ModelButtonTest, TheButtonActsByItsTag) {
    const ButtonCase& c = GetParam();
    KZ_Model* m = addModel(1, Vec2(320, 150), 0.5f, 0.5f);
    // The shown states are reached through the character's own methods. The empty one needs no
    // call, as a new character starts with it; the assertion confirms that the setup worked.
    if (c.state == KZ_Model::kButtonDelete) m->showBtn();
    if (c.state == KZ_Model::kButtonAdd) m->showAdd();
    ASSERT_EQ(m->getBtn()->getTag(), c.state);
    std::vector<KZ_Model*> added;
    m->addCallback = [&](KZ_Model* sender) { added.push_back(sender); };

    Vec2 b = buttonPoint(m);
    touchDown(0, b.x, b.y);
    if (c.state == KZ_Model::kButtonEmpty) {
        // Refused: the touch goes on to the body or to whatever lies below.
        EXPECT_FLOAT_EQ(m->getBtn()->getUserScaleX(), 1.0f);
        EXPECT_TRUE(movement(m) == KZ_Model_action::shake_hand_action || belowTouches == 1);
    } else {
        // The button grows by a tenth while it is held and is back at 1.0 after the release,
        // inside or outside.
        EXPECT_FLOAT_EQ(m->getBtn()->getUserScaleX(), 1.1f);
        EXPECT_EQ(movement(m), KZ_Model_action::default_ac) << "the button swallows";
        EXPECT_EQ(belowTouches, 0);
    }
    if (c.releaseInside) {
        touchUp(0, b.x, b.y);
    } else {
        touchUp(0, 600, 900);
    }

    EXPECT_FLOAT_EQ(m->getBtn()->getUserScaleX(), 1.0f);
    // Both sounds are checked in every case, so playing the wrong one fails as well as playing
    // none. `c.sound` is tested first because a std::string must not be built from a null pointer.
    for (const char* sound : {"sound/new/delete.mp3", "sound/new/add.mp3"}) {
        const bool expected = c.sound && std::string(c.sound) == sound;
        EXPECT_EQ(audioPlayed("playEffect", sound), expected) << sound;
    }
    EXPECT_EQ(added, c.adds ? std::vector<KZ_Model*>{m} : std::vector<KZ_Model*>{});
    EXPECT_EQ(m->isResetting(), c.resets);
    // Input is off exactly when a reset is running, so this is the opposite of the check above.
    EXPECT_EQ(dispatcher()->isEnabled(), !c.resets);
}

INSTANTIATE_TEST_SUITE_P(States, KZ_ModelButtonTest, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "add
                             // mark" becomes "add_mark". The cast matters because isalnum is
                             // undefined for negative char values.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// `loopsBeforeIdle` counts how often the movement runs through before the character idles again.
struct AnimationCase {
    const char* name;
    std::function<void(KZ_Model*)> start;
    std::string movement;
    int loopsBeforeIdle;
};

TEST_F(KZ_ModelTest, EachAnimationReturnsToIdleAfterItsLoops) {
    const AnimationCase cases[] = {
        {"hand", [](KZ_Model* m) { m->playHand(); }, KZ_Model_action::shake_hand_action, 1},
        {"happy", [](KZ_Model* m) { m->playHappy(); }, KZ_Model_action::jump_action, 1},
        // Proud goes back only at the second loop, not the first.
        {"proud", [](KZ_Model* m) { m->playPround(); }, KZ_Model_action::proud_action, 2},
    };
    KZ_Model* m = addModel(3, Vec2(320, 150), 0.5f, 0.5f);
    for (const AnimationCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.start(m);
        ASSERT_EQ(movement(m), c.movement);
        int loops = 0;
        double previous = m->getAnimation()->getCurrentFrame();
        // The limit of 600 frames ends the loop if the character never returns to idle; the
        // movement check after it then fails.
        for (int frame = 0; frame < 600 && movement(m) == c.movement; ++frame) {
            step();
            const double now = m->getAnimation()->getCurrentFrame();
            // The frame position only falls when a movement starts over, for example from 28 back
            // to 1. The change to idle also starts from the beginning, so the last run is counted
            // too: proud gives one drop at its repeat and one at the return.
            if (now < previous) ++loops;
            previous = now;
        }
        EXPECT_EQ(movement(m), KZ_Model_action::default_ac);
        EXPECT_EQ(loops, c.loopsBeforeIdle);
    }
    // The count keeps its final value after the character has gone back to idle.
    EXPECT_EQ(m->getProudCount(), 2);
}

// Besides the movements expected on the way and at rest, a row says whether the call stops actions
// already running. `clearsCallback` marks the moves that settle through a movement event callback,
// which must be gone once it has done its work.
struct MoveCase {
    const char* name;
    std::function<void(KZ_Model*, Vec2 target, float duration)> start;
    bool fromOutsideRight;  // else starts where it stands
    bool stopsOtherActions;
    std::string whileMoving;
    std::string atRest;
    bool clearsCallback;
};

TEST_F(KZ_ModelTest, MovesRunInAndSettleIntoTheirMovement) {
    const int right = ActionHelper::kShowRight;
    const MoveCase cases[] = {
        {"showFromOut", [=](KZ_Model* m, Vec2 t, float d) { m->showFromOut(t, d, right); }, true, true,
         KZ_Model_action::run_action, KZ_Model_action::default_ac, false},
        {"moveTo", [](KZ_Model* m, Vec2 t, float d) { m->moveTo(t, d); }, false, true, KZ_Model_action::run_action,
         KZ_Model_action::default_ac, false},
        {"showEndWithHappy", [=](KZ_Model* m, Vec2 t, float d) { m->showEndWithHappy(t, d, right); }, true, false,
         KZ_Model_action::run_action, KZ_Model_action::jump_action, false},
        {"showEndWithDec", [=](KZ_Model* m, Vec2 t, float d) { m->showEndWithDec(t, d, right); }, true, false,
         KZ_Model_action::run_action, KZ_Model_action::dec_action, true},
        {"roolMove", [=](KZ_Model* m, Vec2 t, float d) { m->roolMove(t, d, right); }, true, false,
         KZ_Model_action::dec_action, KZ_Model_action::default_ac, true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        KZ_Model* m = addModel(1, Vec2(200, 150), 0.5f, 0.5f);
        // A long delay stands in for an unrelated action. Right after the start one action is left
        // if the move stopped the others, and two if it runs beside the delay.
        m->runAction(DelayTime::create(100.0f));
        const Vec2 target(300, 200);
        c.start(m, target, 0.6f);
        if (c.fromOutsideRight) {
            // Checked before any frame has run: the call itself must place the character outside,
            // or it would be visible for a moment at its old place. The half unit allows for
            // rounding.
            EXPECT_GE(m->getBoundingBox().getMinX(), visibleRight() - 0.5f);
        } else {
            EXPECT_EQ(m->getPosition(), Vec2(200, 150));
        }
        EXPECT_EQ(m->getNumberOfRunningActions(), c.stopsOtherActions ? 1u : 2u);
        // The move lasts 0.6 s, so 0.3 s is halfway, and another 0.35 s brings the clock to 0.65
        // s, just after the arrival.
        advance(0.3);
        EXPECT_EQ(movement(m), c.whileMoving);
        advance(0.35);
        EXPECT_NEAR(m->getPositionX(), target.x, 0.01f);
        EXPECT_NEAR(m->getPositionY(), target.y, 0.01f);
        if (c.clearsCallback) {
            // Still the moving movement until its next loop completes after arrival.
            EXPECT_EQ(movement(m), c.whileMoving);
            EXPECT_TRUE(static_cast<bool>(m->getAnimation()->getMovementEventCallFunc()));
        }
        // Leaves time for the current loop to finish and for the settling movement to begin.
        advance(2.5);
        EXPECT_EQ(movement(m), c.atRest);
        if (c.clearsCallback) {
            EXPECT_FALSE(static_cast<bool>(m->getAnimation()->getMovementEventCallFunc()));
        }
        // Each case starts with a new character, so no action or callback carries over to the next
        // one.
        m->removeFromParent();
    }
}

// The sign of `scaleX` decides the side: a mirrored character leaves to the right, the other to
// the left, and each comes back from the opposite edge.
struct ResetCase {
    const char* name;
    float scaleX;
    bool leavesRight;
};

class KZ_ModelResetTest : public KZ_ModelTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(KZ_ModelResetTest, TheResetDeletesOnlyItsOwnHeadAndRunsOffAndBackWithInputOff) {
    const ResetCase& c = GetParam();
    writeHeads();
    const Vec2 home(320, 150);
    KZ_Model* m = addModel(2, home, c.scaleX, 0.5f);
    // The tag matches the number of the one head file that must be gone afterwards. All three
    // files are written first, so deleting too many would be noticed.
    m->setTag(2);
    // Starts with the delete mark, so that the change to the add mark after the reset can be seen.
    m->showBtn();

    m->resetModel();
    std::vector<float> xs;
    for (int frame = 1; frame <= 80; ++frame) {
        step();
        xs.push_back(m->getPositionX());
        // 1.2 s of movement: frame 72 is the last step.
        if (frame < 72) {
            ASSERT_FALSE(dispatcher()->isEnabled()) << "frame " << frame;
        } else if (frame >= 73) {
            ASSERT_TRUE(dispatcher()->isEnabled()) << "frame " << frame;
        }
        if (frame == 20) {
            EXPECT_EQ(movement(m), KZ_Model_action::run_action);
        }
    }
    // The jump from one out position to the other.
    size_t jump = 1;
    // Running changes x a little per frame, while the move from one side to the other is one large
    // step. With x values 100, -50, 700, 650 the differences are 150, 750 and 50, so `jump` is 2:
    // the character left at -50 and came back from 700. Starting at 1 keeps `jump - 1` valid.
    for (size_t i = 1; i < xs.size(); ++i)
        if (std::fabs(xs[i] - xs[i - 1]) > std::fabs(xs[jump] - xs[jump - 1])) jump = i;
    const float leftAt = xs[jump - 1];
    const float backFrom = xs[jump];
    if (c.leavesRight) {
        EXPECT_GT(leftAt, visibleRight());
        EXPECT_LT(backFrom, visibleLeft());
    } else {
        EXPECT_LT(leftAt, visibleLeft());
        EXPECT_GT(backFrom, visibleRight());
    }
    EXPECT_NEAR(m->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(m->getPositionY(), home.y, 0.01f);

    // The cache returns the same texture for the same path, so comparing pointers is enough to
    // show that the face has its default picture again.
    EXPECT_EQ(faceTexture(m), TextureCache::getInstance()->addImage("takePhoto/photo/face.png"));
    EXPECT_EQ(m->getBtn()->getTag(), KZ_Model::kButtonAdd);
    EXPECT_FALSE(m->isResetting());
    EXPECT_EQ(movement(m), KZ_Model_action::default_ac);
    FileUtils* files = FileUtils::getInstance();
    EXPECT_TRUE(files->isFileExist(headPath(1)));
    EXPECT_FALSE(files->isFileExist(headPath(2)));
    EXPECT_TRUE(files->isFileExist(headPath(3)));
}

INSTANTIATE_TEST_SUITE_P(Sides, KZ_ModelResetTest,
                         ::testing::Values(ResetCase{"mirrored", -0.5f, true}, ResetCase{"facingRight", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each entry breaks off the reset in another way, and each must switch input back on, since
// otherwise the whole game would stop reacting to touches. Removal without clean-up is listed
// separately because the actions are not stopped there, so giving input back can't depend on that.
TEST_F(KZ_ModelTest, AResetCutShortGivesTheInputBack) {
    struct Interruption {
        const char* name;
        std::function<void(KZ_Model* m, KZ_Model* other)> cut;
    };
    const Interruption cuts[] = {
        {"actions stopped", [](KZ_Model* m, KZ_Model*) { m->stopAllActions(); }},
        {"removed from the stage", [](KZ_Model* m, KZ_Model*) { m->removeFromParent(); }},
        {"removed without clean-up", [](KZ_Model* m, KZ_Model*) { m->removeFromParentAndCleanup(false); }},
        {"run in again", [](KZ_Model* m, KZ_Model*) { m->showFromOut(Vec2(320, 150), 0.5f, ActionHelper::kShowLeft); }},
        {"swapped", [](KZ_Model* m, KZ_Model* other) { m->changeFocure(other, nullptr); }},
    };
    for (const Interruption& c : cuts) {
        SCOPED_TRACE(c.name);
        KZ_Model* m = addModel(1, Vec2(320, 150), 0.5f, 0.5f);
        KZ_Model* other = addModel(2, Vec2(500, 150), 0.4f, 0.4f);
        // Two of the cuts take the character off the stage, which may drop its last reference, yet
        // it is still examined afterwards. The matching release comes at the end of the round.
        m->retain();
        m->resetModel();
        // Ten frames are well inside the 72 that a reset takes, so the cut falls in the middle of
        // it.
        step(10);
        ASSERT_FALSE(dispatcher()->isEnabled());
        c.cut(m, other);
        step(2);
        EXPECT_TRUE(dispatcher()->isEnabled());
        EXPECT_FALSE(m->isResetting());
        // Longer than a whole reset, so a step left over from the broken-off one would have had
        // time to switch input off again.
        advance(2.0);
        EXPECT_TRUE(dispatcher()->isEnabled());
        m->removeFromParent();
        other->removeFromParent();
        m->release();
        step();
    }

    // A character that never reached the stage and is destroyed mid-reset.
    KZ_Model* lone = KZ_Model::createModel("NewAnimation3");
    // Without a parent nothing else holds this character, so it needs its own reference to outlive
    // the frame. The release below is then what destroys it while the reset is still running, and
    // the destruction has to give input back.
    lone->retain();
    lone->resetModel();
    step(2);
    ASSERT_FALSE(dispatcher()->isEnabled());
    lone->release();
    step();
    EXPECT_TRUE(dispatcher()->isEnabled());
}

TEST_F(KZ_ModelTest, SwappingWithItselfOnlyCallsTheCallback) {
    KZ_Model* m = addModel(1, Vec2(320, 150), -0.5f, 0.5f, 3);
    int called = 0;
    m->changeFocure(m, [&] { ++called; });
    // The callback has run before changeFocure returns: no frame has been stepped and no action
    // was started.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(m->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(movement(m), KZ_Model_action::default_ac);
    m->changeFocure(m, nullptr);
    // 80 frames are about 1.33 s, more than the 1.27 s in which the swap test sees a full exchange
    // finish. Position and mirroring must be untouched after that, and a null callback must be
    // accepted.
    step(80);
    EXPECT_EQ(m->getPosition(), Vec2(320, 150));
    EXPECT_EQ(m->getScaleX(), -0.5f);
}

// "My" is the character on which changeFocure is called, "other" the one passed in. Each takes
// over the size of its partner, but the signs follow the rules given beside the cases.
struct SwapCase {
    const char* name;
    Vec2 myScale;
    Vec2 otherScale;
    Vec2 myNewScale;
    Vec2 otherNewScale;
};

class KZ_ModelSwapTest : public KZ_ModelTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(KZ_ModelSwapTest, SwapsScalesZOrdersAndPlacesThenCallsBack) {
    const SwapCase& c = GetParam();
    const Vec2 myPos(150, 150);
    const Vec2 otherPos(450, 200);
    // Places, heights and z-orders all differ, so each exchanged value can be told from one that
    // was left alone.
    KZ_Model* me = addModel(2, myPos, c.myScale.x, c.myScale.y, 3);
    KZ_Model* other = addModel(1, otherPos, c.otherScale.x, c.otherScale.y, 1);

    std::vector<std::string> journal;
    // The journal records that the callback ran, and how often. The checks inside it see the state
    // at the very moment of the call, which a check after advance() could not.
    me->changeFocure(other, [&] {
        journal.push_back("callback");
        // After the second step: this one has arrived and the z-orders are final.
        EXPECT_NEAR(me->getPositionX(), otherPos.x, 0.01f);
        EXPECT_EQ(movement(me), KZ_Model_action::default_ac);
        EXPECT_EQ(other->getLocalZOrder(), 3);
    });
    // The two don't start alike: this character runs off at once, while the other first shakes
    // hands and is running by the time this one is out of sight.
    EXPECT_EQ(other->getAnimation()->getCurrentMovementID(), KZ_Model_action::shake_hand_action);
    EXPECT_EQ(movement(me), KZ_Model_action::run_action);

    advance(0.72);  // out of sight: the first step has run
    EXPECT_EQ(me->getLocalZOrder(), 1);
    // 5 is only a passing value that keeps the other in front during the run. It becomes 3, this
    // character's old z-order, before the callback.
    EXPECT_EQ(other->getLocalZOrder(), 5);
    EXPECT_FLOAT_EQ(me->getScaleX(), c.myNewScale.x);
    EXPECT_FLOAT_EQ(me->getScaleY(), c.myNewScale.y);
    // Scale and height change while the character is beyond the right edge, so the jump in size
    // and from y = 150 to y = 200 can't be seen.
    EXPECT_GT(me->getPositionX(), visibleRight());
    EXPECT_NEAR(me->getPositionY(), otherPos.y, 0.01f);
    EXPECT_EQ(movement(other), KZ_Model_action::run_action);
    EXPECT_TRUE(journal.empty());

    advance(0.55);
    EXPECT_EQ(journal, std::vector<std::string>{"callback"});
    EXPECT_NEAR(me->getPositionX(), otherPos.x, 0.01f);
    EXPECT_NEAR(me->getPositionY(), otherPos.y, 0.01f);
    EXPECT_NEAR(other->getPositionX(), myPos.x, 0.01f);
    EXPECT_NEAR(other->getPositionY(), myPos.y, 0.01f);
    // Dividing a zero scale by its own size to get the sign would give NaN, so this guards the
    // case with a collapsed scale.
    for (float s : {me->getScaleX(), me->getScaleY(), other->getScaleX(), other->getScaleY()})
        EXPECT_FALSE(std::isnan(s));
    EXPECT_FLOAT_EQ(other->getScaleX(), c.otherNewScale.x);
    EXPECT_FLOAT_EQ(other->getScaleY(), c.otherNewScale.y);
    EXPECT_EQ(me->getLocalZOrder(), 1);
    EXPECT_EQ(other->getLocalZOrder(), 3);
    EXPECT_EQ(movement(me), KZ_Model_action::default_ac);
    EXPECT_EQ(movement(other), KZ_Model_action::default_ac);
}

// In the first case (-0.5, 0.5) meets (0.8, 0.8): the mirrored one takes the size 0.8 and loses
// its mirroring, giving (0.8, 0.8), and the other becomes (0.5, 0.5). In the third only the y sign
// survives, so (0.5, -0.5) turns into (0.8, -0.8).
INSTANTIATE_TEST_SUITE_P(
    Scales, KZ_ModelSwapTest,
    ::testing::Values(
        // The one that comes forward faces right, whatever it faced before.
        SwapCase{"mirroredComesForward", {-0.5f, 0.5f}, {0.8f, 0.8f}, {0.8f, 0.8f}, {0.5f, 0.5f}},
        // The one that steps back keeps its own signs.
        SwapCase{"mirroredStepsBack", {0.5f, 0.5f}, {-0.8f, 0.8f}, {0.8f, 0.8f}, {-0.5f, 0.5f}},
        SwapCase{"upsideDownComesForward", {0.5f, -0.5f}, {0.8f, 0.8f}, {0.8f, -0.8f}, {0.5f, 0.5f}},
        // A collapsed scale counts as facing right.
        SwapCase{"zeroScale", {0.5f, 0.5f}, {0.0f, 0.8f}, {0.0f, 0.8f}, {0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
