#include "game/app/CupcakeApplication.h"

#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "framework/AdsManager.h"
#include "framework/AppManager.h"
#include "framework/FileUtility.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "game/app/LoadingLayer.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"

using namespace engine;

namespace {

/// Every folder the game saves into drops what saves cut short by a killed
/// process left there: the writable folder (faces, settings), the album
/// folder and its share pictures on the storage root.
void removeStaleSaves() {
    FileUtils* files = FileUtils::getInstance();
    files->removeStaleTemporaries(files->getWritablePath());
    const std::string root = FileUtility::getStoragePath();
    if (root.empty()) return;
    files->removeStaleTemporaries(root + "/quillaby");
    files->removeStaleTemporaries(root + "/quillaby/share");
}

}  // namespace

bool CupcakeApplication::launchFinished() {
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("My Game"));
    GLView* view = director->getOpenGLView();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    Size designSize(640.0f, 960.0f);
    Size frameSize = view->getFrameSize();
    seedRandom(static_cast<long>(wallClockNow().seconds));
    removeStaleSaves();
    namespaceRW::RWVisibleRect::setupVisibleRect(frameSize, designSize);
    SoundPlayer::getInstance()->initVolume();
    AdsManager::getInstance()->preloadAllAds();
    GameControl::getInstance()->setNextScene(BaseScene::create(LoadingLayer::create()));
    GameControl::getInstance()->change(false, false);
    // The renderer clears colour and stencil to this at the start of every frame.
    if (Renderer* renderer = director->getRenderer()) renderer->setClearColor(Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    return true;
}

void CupcakeApplication::didEnterBackground() {
    Director::getInstance()->stopAnimation();
    SoundPlayer::getInstance()->pauseBackGroundMusic();
}

void CupcakeApplication::willEnterForeground() {
    Director::getInstance()->startAnimation();
    AppManager::getInstance()->requestFullScreenAd();
    SoundPlayer::getInstance()->resumeBackGroundMusic();
}
