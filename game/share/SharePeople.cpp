/*
 * Puts a saved picture behind a window frame and turns presses on named buttons into an album
 * save, an e-mail or the removal of the overlay. init loads the picture into background, and a
 * null there later makes the album button answer with the failure dialog. A save draws the sprite
 * into a texture, hands the resulting Image over and ends in the callback, so saving stays true
 * and input stays off from the press until then.
 */
#include "game/share/SharePeople.h"

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "framework/RWVisibleRect.h"
#include "framework/TrellisHelper.h"
#include "framework/ZBSystemFunction.h"
#include "game/data/GameData.h"
#include "game/share/detail/ShareSupport.h"

using namespace engine;
using namespace share_detail;

SharePeople* SharePeople::create() { return createInit<SharePeople>(); }

bool SharePeople::init() {
    if (!ByBaseStep::init()) return false;
    dimAndTakeEveryTouch(this);

    const std::string path = GameData::getSharePath();
    background = path.empty() ? nullptr : TrellisHelper::spriteCreateWithNoCache(path);
    if (background) {
        background->setPosition(namespaceRW::RWVisibleRect::getCenterOfScene());
    } else {
        log("SharePeople: no party picture at \"%s\"", path.c_str());
    }

    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) {
        // The frame must meet the picture window, which lies at real (offset) points.
        uiRoot->setPosition(namespaceRW::RWVisibleRect::getRealPoint(0.0f, 0.0f));
        addChild(uiRoot, 100);
    } else {
        log("SharePeople: no layout %s, the overlay has no buttons", kLayout);
    }

    // The window spans design points (90, 254) to (549, 749). At z 2 it lies above the dim layer
    // at 0 and below the button frame at 100.
    pictureClip = makeWindowClip(90.0f, 254.0f, 459.0f, 495.0f);
    if (!pictureClip) return false;
    addChild(pictureClip, 2);
    if (background) pictureClip->addChild(background, 0);
    return true;
}

bool SharePeople::onBack() {
    removeSafely(this);
    return true;
}

void SharePeople::touchEnd(ui::Widget* widget) {
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == kEmailButton) {
        const std::string path = GameData::getSharePath();
        // The party picture is sent as it was saved; the Java side refuses a missing file itself.
        if (!background) log("SharePeople: e-mail with the party picture \"%s\", which did not load", path.c_str());
        ZBSystemFunction().sendEmailAndFilePic(kEmailSubject, kEmailBody, path);
    } else if (name == kCloseButton) {
        removeSafely(this);
    } else if (name == kAlbumButton) {
        if (saving) return;
        if (!background) {
            // The party picture was never saved (or does not load): there is nothing to keep, and the
            // player is told so instead of a button that does nothing.
            log("SharePeople: no party picture to save to the album");
            showSaveResult(false);
            return;
        }
        saveToAlbum();
    }
}

void SharePeople::saveToAlbum() {
    setInputEnabled(false);
    saving = true;

    const Size size = background->getContentSize();
    Image* image = nullptr;
    if (RenderTexture* target = RenderTexture::create(int(size.width), int(size.height))) {
        const Vec2 place = background->getPosition();
        // The target's origin is its lower-left corner. With the centre anchor at (0, 0), a 400 ×
        // 300 picture would cover -200 to 200 across and lose all but its upper right quarter.
        background->setAnchorPoint(Vec2(0.0f, 0.0f));
        background->setPosition(Vec2(0.0f, 0.0f));
        target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        background->visit();
        target->end();
        // visit queues the drawing; it has to be carried out before newImage reads the pixels.
        runRenderer();
        background->setPosition(place);
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        image = target->newImage();
    }

    ZBSystemFunction().saveToAlbum(
        image,
        [this, image](bool success) {
            // The image stays referenced until the album has answered. It is null when no render
            // texture could be made, hence the check.
            showSaveResult(success);
            if (image) image->release();
            setInputEnabled(true);
            saving = false;
        },
        kAlbumFolder);
}
