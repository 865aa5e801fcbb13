/*
 * Composes a group picture from a backdrop and three characters, shows it through a clipped window
 * and exports the same nodes as an image. Everything that belongs in the picture hangs under
 * groupLayer, while the dim layer and the buttons stay outside it and so never reach the export.
 * Both the album and the e-mail button go through getImage, which shifts groupLayer for the
 * drawing and puts it back. The album save ends in a callback, and saving blocks a second one
 * until then; the e-mail needs the file written first.
 */
#include "game/share/SharePeople2.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "framework/EventPromotLayer.h"
#include "framework/InitBgImage.h"
#include "framework/RWVisibleRect.h"
#include "framework/ZBSystemFunction.h"
#include "game/data/GameData.h"
#include "game/share/detail/ShareSupport.h"
#include "game/widgets/KZ_Model.h"

using namespace engine;
using namespace share_detail;
using namespaceRW::RWVisibleRect;

namespace {

const char* const kBackdrop = "PNG/photographic/photographic.jpg";

struct CharacterPlace {
    Vec2 offset;  ///< from the scene's centre
    int zOrder;
};

// Indexed like the characters: entry 0 is NewAnimation1, in the middle and at z 4, in front of its
// two neighbours at z 3.
const CharacterPlace kPlaces[3] = {
    {Vec2(0.0f, -80.0f), 4},
    {Vec2(120.0f, -105.0f), 3},
    {Vec2(-120.0f, -105.0f), 3},
};

}  // namespace

SharePeople2* SharePeople2::create() { return createInit<SharePeople2>(); }

// A backdrop, layout or character that cannot be made is logged or skipped and the overlay still
// opens. Without the clip or groupLayer it fails, because the later methods use groupLayer
// unchecked.
bool SharePeople2::init() {
    if (!ByBaseStep::init()) return false;
    dimAndTakeEveryTouch(this);

    const Vec2 centre = RWVisibleRect::getCenterOfScene();
    if (Texture2D* texture = InitBgImage::getInstance()->crateBgTexNoCache(kBackdrop)) {
        background = Sprite::createWithTexture(texture);
    }
    if (background) {
        background->setPosition(centre + Vec2(0.0f, 60.0f));
        background->setScale(0.85f);
    } else {
        log("SharePeople2: no backdrop %s", kBackdrop);
    }

    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) {
        // The frame must meet the picture window, which lies at real (offset) points.
        uiRoot->setPosition(namespaceRW::RWVisibleRect::getRealPoint(0.0f, 0.0f));
        addChild(uiRoot, 100);
    } else {
        log("SharePeople2: no layout %s, the overlay has no buttons", kLayout);
    }

    clip = makeWindowClip(kWindowX, kWindowY, float(kWindowWidth), float(kWindowHeight));
    groupLayer = Layer::create();
    if (!clip || !groupLayer) return false;
    addChild(clip, 2);
    // groupLayer stays at (0, 0) inside the clip, so its children are placed in the same
    // coordinates as the window's corner. getImage relies on that.
    clip->addChild(groupLayer, 1);
    if (background) groupLayer->addChild(background, 0);
    addCharacters();

    // A prompt of its own that does nothing keeps the line-up's prompt quiet while the overlay is up.
    if (EventPromotLayer* prompt = EventPromotLayer::create()) {
        prompt->setCallbakc([] {});
        addChild(prompt);
    }
    return true;
}

void SharePeople2::addCharacters() {
    const Vec2 centre = RWVisibleRect::getCenterOfScene();
    for (int i = 0; i < 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "NewAnimation%d", i + 1);
        KZ_Model* character = KZ_Model::createModel(name);
        if (!character) {
            log("SharePeople2: no character %s", name);
            continue;
        }
        character->setEnable(false);
        character->setScale(0.5f);
        character->setPosition(centre + kPlaces[i].offset);
        // Head pictures count from 1: the character at i = 0 wears picture 1.
        character->wearHeadPicture(i + 1);
        groupLayer->addChild(character, kPlaces[i].zOrder);
    }
}

bool SharePeople2::onBack() {
    removeSafely(this);
    return true;
}

void SharePeople2::touchEnd(ui::Widget* widget) {
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == kEmailButton) {
        sendEmail();
    } else if (name == kCloseButton) {
        removeSafely(this);
    } else if (name == kAlbumButton) {
        if (saving) return;
        saveToAlbum();
    }
}

RenderTexture* SharePeople2::getImage() {
    // Moving the layer by the negative corner brings the window's lower-left point to the
    // texture's origin. If the corner maps to (85, 250), the layer goes to (-85, -250) and the
    // point (549, 760) lands on (464, 510), the texture's far corner. The clip is not visited
    // here; the texture's own size does the cropping.
    const Vec2 corner = RWVisibleRect::getRealPoint(kWindowX, kWindowY, false, false, false, false);
    groupLayer->setPosition(Vec2(-corner.x, -corner.y));
    RenderTexture* target = RenderTexture::create(kWindowWidth, kWindowHeight, Texture2D::PixelFormat::RGBA8888);
    if (target) {
        target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        groupLayer->visit();
        target->end();
        runRenderer();
    }
    // Done even when no target was made, or the picture would stay shifted in its window.
    groupLayer->setPosition(Vec2(0.0f, 0.0f));
    return target;
}

void SharePeople2::saveToAlbum() {
    setInputEnabled(false);
    saving = true;
    RenderTexture* target = getImage();
    Image* image = target ? target->newImage() : nullptr;
    // A null image is passed on as well, so that the callback remains the one place that reports
    // the result, restores input and clears saving.
    ZBSystemFunction().saveToAlbum(
        image,
        [this, image](bool success) {
            showSaveResult(success);
            if (image) image->release();
            setInputEnabled(true);
            runRenderer();
            saving = false;
        },
        kAlbumFolder);
}

void SharePeople2::sendEmail() {
    RenderTexture* target = getImage();
    Image* image = target ? target->newImage() : nullptr;
    const std::string path = GameData::newSharePath();
    // A null image counts as not written, so a failed render and a failed file write both end in
    // the failure dialog below.
    const bool written = image && image->saveToFile(path, true);
    runRenderer();
    if (image) image->release();
    if (!written) {
        // Sending would mail an attachment that does not exist.
        log("SharePeople2: the group picture could not be written to \"%s\", no e-mail", path.c_str());
        showSaveResult(false);
        return;
    }
    ZBSystemFunction().sendEmailAndFilePic(kEmailSubject, kEmailBody, GameData::getSharePath());
}
