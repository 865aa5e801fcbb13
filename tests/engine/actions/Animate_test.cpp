/*
 * Checks which sprite frame an Animate shows at each step, and what the sprite shows once the
 * action ends or is stopped. The fixture gives a sprite an original frame and keeps three others
 * for the animation; it recognises them by pointer, not by their pixels. The watch helper steps
 * the director and spells the frames seen as a string, so a whole run can be compared with one
 * literal. Other cases cover restarting, reversing and cloning, and a target that is not a sprite.
 */
#include "engine/actions/Animate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/image/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

/// A texture made straight from pixels, never entering the texture cache.
Texture2D* uncachedTexture(int side) {
    std::vector<uint8_t> rgba(size_t(side * side) * 4, 200);
    Image* image = new Image();
    EXPECT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), side, side));
    Texture2D* t = Texture2D::createWithImage(image);
    // The texture is made, so the reference that came with new is given back.
    image->release();
    return t;
}

class AnimateTest : public actions_test::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        // Starts from an empty cache, which lets a test check that none of these textures entered
        // it.
        TextureCache::destroyInstance();
        for (int i = 0; i < 3; ++i) frames.pushBack(SpriteFrame::createWithTexture(uncachedTexture(2 + i)));
        original = SpriteFrame::createWithTexture(uncachedTexture(16));
        original->retain();  // the sprite lets go of it while other frames show
        sprite = Sprite::createWithSpriteFrame(original);
        scene->addChild(sprite);
    }
    void TearDown() override {
        // Lets go of the frames and their textures before the engine fixture is torn down.
        frames.clear();
        original->release();
        EngineFixture::TearDown();
        TextureCache::destroyInstance();
    }
    /// The index of the frame the sprite shows: 0–2, or 'o' for the original.
    char shown() const {
        if (sprite->getSpriteFrame() == original) return 'o';
        long i = frames.getIndex(sprite->getSpriteFrame());
        // A frame that is neither the original nor in the list shows as a question mark, so it
        // appears in the failed string and is not mistaken for an index.
        return i < 0 ? '?' : static_cast<char>('0' + i);
    }
    /// Runs `steps` frames and spells what the sprite showed after each.
    std::string watch(int steps) {
        std::string seen;
        for (int i = 0; i < steps; ++i) {
            step();
            seen += shown();
        }
        return seen;
    }

    Vector<SpriteFrame*> frames;
    SpriteFrame* original = nullptr;
    Sprite* sprite = nullptr;
};

struct FrameCase {
    const char* name;
    unsigned loops;
    bool forever;
    bool restore;
    /// After each 1/60 s step; 0.05 s per frame is three steps. Elapsed time
    /// includes the first step, so frame 1 starts at the third step.
    const char* expected;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class AnimateFrames : public AnimateTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(AnimateFrames, ShowsTheFrameOfEachTime) {
    const FrameCase& c = GetParam();
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.05f, c.loops);
    ASSERT_NE(animation, nullptr);
    animation->setRestoreOriginalFrame(c.restore);
    Animate* animate = Animate::create(animation);
    // The two branches have different pointer types, so one is cast to their common base to make
    // the conditional compile.
    sprite->runAction(c.forever ? static_cast<Action*>(RepeatForever::create(animate)) : animate);
    EXPECT_EQ(shown(), 'o');  // nothing happens before the first step
    // The length of the expected string decides how many steps are run.
    EXPECT_EQ(watch(static_cast<int>(std::string(c.expected).size())), c.expected);
}

// One loop is three frames of three steps, so it ends on step 9. There a restoring animation shows
// the original, a second loop shows frame 0, and a finished one stays on frame 2. Under
// RepeatForever the original does not show between rounds, even when restoring is asked for.
const FrameCase kFrameCases[] = {
    {"Once", 1, false, false, "001112222222"},
    {"OnceRestoring", 1, false, true, "00111222oooo"},
    {"TwoLoops", 2, false, false, "00111222000111222222"},
    {"Forever", 1, true, false, "001112220001112220001112220"},
    {"ForeverRestoring", 1, true, true, "001112220001112220"},
};
INSTANTIATE_TEST_SUITE_P(Animate, AnimateFrames, ::testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimateTest, StoppingRestoresTheOriginalFrameOnlyWhenAsked) {
    struct Case {
        const char* how;
        bool restore;
        char expected;
    };
    const Case cases[] = {{"stopAction", true, 'o'}, {"stopAction", false, '1'},
                          {"stopAllActions", true, 'o'}, {"removeFromParent", true, 'o'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.restore ? " restoring" : ""));
        // Puts back the frame and, below, the parent, which the previous case may have changed.
        sprite->setSpriteFrame(original);
        if (!sprite->getParent()) scene->addChild(sprite);
        Animation* animation = Animation::createWithSpriteFrames(frames, 0.05f);
        animation->setRestoreOriginalFrame(c.restore);
        Action* forever = sprite->runAction(RepeatForever::create(Animate::create(animation)));
        step(4);
        // Step 4 falls within frame 1, which differs from both the original and the first frame,
        // so the checks below can tell restoring from staying put.
        ASSERT_EQ(shown(), '1');
        // Removal from the parent drops the scene's reference, and the sprite is still examined
        // afterwards.
        sprite->retain();
        if (std::string(c.how) == "stopAction") sprite->stopAction(forever);
        if (std::string(c.how) == "stopAllActions") sprite->stopAllActions();
        if (std::string(c.how) == "removeFromParent") sprite->removeFromParent();
        EXPECT_EQ(shown(), c.expected);
        // Four more steps would reach another frame if the action were still running.
        step(4);
        EXPECT_EQ(shown(), c.expected);
        // The reference goes to the pool, so the sprite is not destroyed on the spot and the next
        // case can still use it.
        sprite->autorelease();
    }
}

TEST_F(AnimateTest, ARetainedAnimateRunsAgainAfterItStops) {
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.05f);
    animation->setRestoreOriginalFrame(true);
    RepeatForever* spin = RepeatForever::create(Animate::create(animation));
    spin->retain();
    sprite->runAction(spin);
    EXPECT_EQ(watch(5), "00111");
    sprite->stopAction(spin);
    EXPECT_EQ(shown(), 'o');
    sprite->runAction(spin);
    // The second run begins at frame 0 with the same timing as the first; it does not go on from
    // step 5.
    EXPECT_EQ(watch(3), "001");
    spin->release();
}

TEST_F(AnimateTest, AnimationKeepsItsFramesAndSettings) {
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.2f, 3);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrames().size(), 3u);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
    EXPECT_EQ(animation->getLoops(), 3u);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
    // The animation holds its frames: the fixture's list letting go changes nothing.
    SpriteFrame* first = frames[0];
    const unsigned count = first->getReferenceCount();
    // At least the fixture's list and the animation hold the frame.
    EXPECT_GE(count, 2u);
    Animate* animate = Animate::create(animation);
    // All loops count towards the duration: 3 x 0.6 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.8f);
    // A loop count of zero is raised to one.
    EXPECT_EQ(Animation::createWithSpriteFrames(frames, 0.1f, 0)->getLoops(), 1u);

    Animate* backwards = animate->reverse();
    ASSERT_NE(backwards, nullptr);
    EXPECT_EQ(backwards->getAnimation()->getFrames()[0], frames[2]);
    Animate* copy = animate->clone();
    ASSERT_NE(copy, nullptr);
    // The clone has an Animation of its own, but the frames inside are the same objects.
    EXPECT_NE(copy->getAnimation(), animation);
    EXPECT_EQ(copy->getAnimation()->getFrames()[1], frames[1]);
}

TEST_F(AnimateTest, ANodeThatIsNotASpriteIsLeftAlone) {
    Node* node = addNode();
    log.clear();
    node->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.05f)));
    step(12);
    // The twelve steps outlast the whole animation, yet the message is logged once and not at each
    // step.
    EXPECT_EQ(log.count("not a sprite"), 1);
}

}  // namespace
