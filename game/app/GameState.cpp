/*
 * Puts back the static and singleton state that outlives a screen: plain records are cleared or
 * set to their start values, and objects that are rebuilt on demand are destroyed.
 */
#include "game/app/GameState.h"

#include "framework/RWVisibleRect.h"
#include "game/bridges/AlumnAdapter.h"
#include "game/bridges/CameraHelper.h"
#include "game/bridges/MainThreadCall.h"
#include "game/data/BlendToolData.h"
#include "game/data/DecorationReader.h"
#include "game/data/Flavor.h"
#include "game/data/GameData.h"
#include "game/data/IapCategory.h"
#include "game/data/PageData.h"
#include "game/data/addCupPanData.h"
#include "game/eating/AnimaLayer.h"
#include "game/screens/HomeLayer.h"

void resetGameState() {
    namespaceRW::RWVisibleRect::reset();

    HomeLayer::needShowCross = false;
    AnimaLayer::needShowCross = false;
    AnimaLayer::isFirt = true;

    // The records as at program load: clear() leaves six empty holes, the load none.
    PageData::clear();
    addCupPanData::cupIndex.clear();
    BlendToolData::toolIndex = 0;
    GameData::sharePath.clear();
    GameData::curentPeopleIndex.clear();
    GameData::adjustSprite.clear();
    GameData::ajustPeopleIndex = 1;

    Flavor::destroyInstance();
    IapCategory::destroyInstance();
    DecorationReader::destroyInstance();

    // This object and the next one are never rebuilt, so their callbacks are emptied instead.
    CameraHelper::getInstance()->setCaptureCall(nullptr);
    AlumnAdapter::getInstance()->albumCallback = nullptr;
    MainThreadCall::destroyInstance();
    // Cleared after the hand-over is gone: its destructor waits for a post in progress, so no Java
    // thread can still be writing this string.
    androidCameraSavePath.clear();
}
