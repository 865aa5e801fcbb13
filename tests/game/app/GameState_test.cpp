#include "game/app/GameState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "framework/RWVisibleRect.h"
#include "game/bridges/AlumnAdapter.h"
#include "game/bridges/CameraHelper.h"
#include "game/bridges/CaptureCallback.h"
#include "game/bridges/MainThreadCall.h"
#include "game/data/BlendToolData.h"
#include "game/data/Category.h"
#include "game/data/Flavor.h"
#include "game/data/GameData.h"
#include "game/data/IapCategory.h"
#include "game/data/addCupPanData.h"
#include "game/data/addIcePageData.h"
#include "game/data/decorationPageData.h"
#include "game/eating/AnimaLayer.h"
#include "game/screens/HomeLayer.h"
#include "tests/support/GameFixture.h"

using namespaceRW::RWVisibleRect;

namespace {

class GameStateTest : public testing_support::GameFixture {};

struct NoCapture : CaptureCallback {
    void completeCapture(engine::Texture2D*) override {}
    void saveToAlbum(bool) override {}
};

// What one game leaves behind, everywhere the game keeps state across
// screens, is gone after the reset: the next game starts as a fresh process.
TEST_F(GameStateTest, ResetLeavesWhatAFreshProcessFinds) {
    NoCapture capture;
    RWVisibleRect::setupVisibleRect(engine::Size(768, 1024), engine::Size(640, 960));
    HomeLayer::needShowCross = true;
    AnimaLayer::needShowCross = true;
    AnimaLayer::isFirt = false;
    addCupPanData::cupIndex = {0, 1, 2, 3, 4, 5};
    BlendToolData::toolIndex = 1;
    addIcePageData::saveIceIndex(2);
    decorationPageData::bgIndex = 3;
    GameData::sharePath = "share.png";
    GameData::setPeopleIndex({3, 1, 2});
    GameData::ajustPeopleIndex = 2;
    Flavor::getInstance()->setFlavor(7);
    IapCategory::getInstance()->setCurenCategory(Category::category_fruits);
    CameraHelper::getInstance()->setCaptureCall(&capture);
    AlumnAdapter::getInstance()->albumCallback = [](engine::Texture2D*) {};
    MainThreadCall::getInstance()->post(kMessageCamera, "/camera.jpg");

    resetGameState();

    EXPECT_EQ(RWVisibleRect::getOffset(), engine::Vec2(0, 0));
    EXPECT_EQ(RWVisibleRect::getRealDesignSize(), engine::Size(640, 960));
    EXPECT_FALSE(HomeLayer::needShowCross);
    EXPECT_FALSE(AnimaLayer::needShowCross);
    EXPECT_TRUE(AnimaLayer::isFirt);
    EXPECT_TRUE(addCupPanData::cupIndex.empty());
    EXPECT_EQ(BlendToolData::toolIndex, 0);
    EXPECT_EQ(addIcePageData::getIceIndex(), -1);
    EXPECT_EQ(decorationPageData::bgIndex, -1);
    EXPECT_TRUE(GameData::getSharePath().empty());
    EXPECT_TRUE(GameData::getPeopleIndex().empty());
    EXPECT_EQ(GameData::ajustPeopleIndex, 1);
    EXPECT_EQ(Flavor::getInstance()->getFlavor(), 1);
    EXPECT_EQ(IapCategory::getInstance()->getCurrentCateGory(), -1);
    EXPECT_EQ(CameraHelper::getInstance()->getCaptureCall(), nullptr);
    EXPECT_FALSE(static_cast<bool>(AlumnAdapter::getInstance()->albumCallback));
    EXPECT_FALSE(MainThreadCall::hasInstance());
    EXPECT_TRUE(androidCameraSavePath.empty());
}

}  // namespace
