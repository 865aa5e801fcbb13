/*
 * Runs one kitchen screen in two ways, picked by the static `isFirt` flag: an intro that leads to
 * the title screen, or a party around the finished cupcake. `init` builds the cast hidden, and
 * `onEnterTransitionDidFinish` starts the timed chain that drives the rest. Both ways pass through
 * `castChange`; the intro then calls `openTitle`, while the party goes through `raiseTable` to
 * `showCake`. The share layout stays hidden until the cupcake has arrived, and `sharePicture`
 * hides it again while it draws the layer into an image.
 */
#include "game/eating/AnimaLayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "framework/ActionHelper.h"
#include "framework/AppManager.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "game/data/GameData.h"
#include "game/data/PageData.h"
#include "game/eating/DecoratedCupcake.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/screens/HomeLayer.h"
#include "game/share/SharePeople.h"
#include "game/steps/ChooseLayer.h"
#include "game/widgets/KZ_Model.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

bool AnimaLayer::isFirt = true;
bool AnimaLayer::needShowCross = false;

namespace {

const char* const kBackground = "PNG/Kitchen/background.jpg";
const char* const kLayout = "trellisUi/share.json";
const char* const kShareButton = "public_btn_share";

/// A character of the intro's cast, mirrored when `scaleX` is negative, still and hidden.
KZ_Model* castMember(const char* name, float x, float scaleX) {
    // Null when the model cannot be made; `init` then skips adding it, and the later steps test
    // the stored pointer before use.
    KZ_Model* model = KZ_Model::createModel(name);
    if (!model) return nullptr;
    RWVisibleRect::setPosition(model, x, 449.5f);
    model->setScale(scaleX, 0.92f);
    model->setEnable(false);
    model->setVisible(false);
    return model;
}

}  // namespace

AnimaLayer* AnimaLayer::create() { return createInit<AnimaLayer>(); }

// Balances the `addArmatureFileInfo` in `init`; the manager is a singleton, so the entry would
// otherwise outlive the screen.
AnimaLayer::~AnimaLayer() { ArmatureDataManager::getInstance()->removeArmatureFileInfo(kArmatureFile); }

bool AnimaLayer::init() {
    if (!ByBaseStep::init() || !initBgSprite(kBackground)) return false;
    // `isFirt` is only read here and cleared on entry, so building the layer without showing it
    // does not use up the intro.
    intro = isFirt;

    ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    opening = Armature::create("NewAnimation4");
    if (opening) {
        RWVisibleRect::setPosition(opening, 377.0f, 529.5f);
        addChild(opening, 0);
        opening->setScale(0.5f);
        opening->getAnimation()->play("Animation4");
    }

    firstCharacter = castMember("NewAnimation1", 204.0f, -0.92f);
    if (firstCharacter) addChild(firstCharacter, 0);
    secondCharacter = castMember("NewAnimation2", 466.0f, 0.92f);
    if (secondCharacter) addChild(secondCharacter, 0);

    // The intro does not load the share layout, so the code that both showings run tests `uiRoot`
    // for null.
    if (!isFirt) {
        uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
        if (uiRoot) {
            addChild(uiRoot, 100);
            uiRoot->setVisible(false);
        }
        // Only the two party characters wear photographed faces.
        KZ_Model* cast[2] = {firstCharacter, secondCharacter};
        for (int n = 1; n <= 2; ++n) {
            if (cast[n - 1]) cast[n - 1]->wearHeadPicture(n);
        }
    }

    tableLayer = Layer::create();
    addChild(tableLayer, 5);

    // The flag is cleared inside the action, not here, so a party that is built but never entered
    // leaves the request standing.
    if (needShowCross) {
        runAction(CallFunc::create([] {
            AppManager::getInstance()->requestCrossPromoAd();
            needShowCross = false;
        }));
    }
    return true;
}

void AnimaLayer::onEnterTransitionDidFinish() {
    ByBaseStep::onEnterTransitionDidFinish();
    SoundPlayer::getInstance()->playBackGroundMusic("sound/can-you-feel-it.mp3");
    SoundPlayer::getInstance()->playEffect("sound/manSound.mp3");
    if (uiRoot) {
        if (ui::Widget* share = ui::Helper::seekWidgetByName(uiRoot, kShareButton)) {
            if (auto* button = dynamic_cast<ui::Button*>(share)) button->setPressedActionEnabled(false);
            share->setScale(0.9f);
            share->runAction(
                RepeatForever::create(Sequence::create(ScaleTo::create(0.8f, 1.1f), ScaleTo::create(0.8f, 0.9f))));
        }
    }

    // The copy is taken before the flag drops, because the choice of ending below still needs the
    // old value.
    const bool first = isFirt;
    isFirt = false;
    intro = first;
    // These delays follow the 4.0 s before `castChange`: the intro opens the title at 4.0 + 2.0 =
    // 6.0 s, the party raises its table at 4.0 + 1.7 = 5.7 s.
    FiniteTimeAction* rest = first ? Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { openTitle(); }))
                                   : Sequence::create(DelayTime::create(1.7f), CallFunc::create([this] { raiseTable(); }));
    runAction(Sequence::create(DelayTime::create(4.0f), CallFunc::create([this] { castChange(); }), rest));
}

void AnimaLayer::castChange() {
    if (opening) {
        // Removal may destroy the armature, so the pointer is dropped with it and `getOpening`
        // gives null from here on.
        opening->removeFromParent();
        opening = nullptr;
    }
    if (firstCharacter) {
        firstCharacter->getAnimation()->play(KZ_Model_action::default_ac);
        firstCharacter->setVisible(true);
    }
    if (secondCharacter) {
        const Vec2 place = secondCharacter->getPosition();  // a copy: the run starts by moving it out
        secondCharacter->showFromOut(place, 1.0f, ActionHelper::kShowRight);
        secondCharacter->setVisible(true);
    }
}

// A failed opening is remembered because `onBack` asks the exit question only in that case.
void AnimaLayer::openTitle() { titleMissing = !HomeLayer::openFrom("AnimaLayer"); }

bool AnimaLayer::onBack() {
    // The intro moves on by itself: without a title screen to go to, the
    // title's own exit question is the player's way out.
    if (intro && titleMissing) {
        HomeLayer::askToExit();
        return true;
    }
    return ByBaseStep::onBack();
}

void AnimaLayer::raiseTable() {
    Sprite* table = Sprite::create("PNG/bake/table.png");
    // Without the table picture there is no rise to wait for, so the cupcake comes at once and the
    // share layout still appears.
    if (!table) {
        showCake();
        return;
    }
    table->setName(kTableName);
    table->setAnchorPoint(Vec2(0.5f, 0.0f));
    Vec2 at = RWVisibleRect::getCenterOfScene();
    // The table's foot belongs on the background's lower edge and starts one table height below
    // it, so the `MoveBy` of that same height ends exactly there. A background centred at y 480
    // and 1136 high has its edge at 480 - 568 = -88; a table 200 high starts at -288.
    if (background) at = background->getPosition() - Vec2(0.0f, background->getContentSize().height * 0.5f);
    const float height = table->getContentSize().height;
    table->setPosition(at - Vec2(0.0f, height));
    tableLayer->addChild(table);
    table->runAction(Sequence::create(EaseBounceOut::create(MoveBy::create(0.8f, Vec2(0.0f, height))),
                                      CallFunc::create([this] { showCake(); })));
}

void AnimaLayer::showCake() {
    Layer* cupcake = Layer::create();
    cupcake->setName(kCupcakeName);
    tableLayer->addChild(cupcake, 4);

    rebuildDecoratedCupcake("AnimaLayer", cupcake, [cupcake](Sprite* picture, int z) { cupcake->addChild(picture, z); });

    // Lowered only after the rebuild: the cake's place is worked out in world coordinates and then
    // used as a local position, so a layer already moved down would count the 150 points twice.
    const Vec2 lowered = cupcake->getPosition() - Vec2(0.0f, 150.0f);
    cupcake->setPosition(lowered);
    ActionHelper::show(
        cupcake, lowered, ActionHelper::kShowRight,
        [this] {
            if (uiRoot) uiRoot->setVisible(true);
        },
        1.0f, 0.6f);
    cupcake->runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] {
                                            SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
                                        })));
}

void AnimaLayer::touchEnd(ui::Widget* widget) {
    if (widget && widget->getName() == kShareButton) sharePicture();
}

bool AnimaLayer::sharePicture() {
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    // The larger ratio wins, so the picture is at least about 501 wide and 540 high. A 640 × 960
    // screen takes 0.783 over 0.5625 and gives about 501 × 751; a 1024 × 768 one takes 0.703 over
    // 0.489 and gives 720 × 540.
    const float scale = std::max(kShareWidth / visible.width, 540.0f / visible.height);
    const std::string path = GameData::newSharePath();

    if (uiRoot) uiRoot->setVisible(false);
    bool saved = false;
    RenderTexture* target =
        RenderTexture::create(int(visible.width * scale), int(visible.height * scale),
                              Texture2D::PixelFormat::RGBA8888, RenderTexture::DepthStencil::DEPTH24_STENCIL8);
    if (target) {
        // Scaling about the lower left corner keeps the screen against the target's origin; about
        // the centre it would be shifted. Scale 1 and the centred anchor are set afterwards, not
        // the earlier values, so the layer must have those on entry.
        setAnchorPoint(Vec2(0.0f, 0.0f));
        setScale(scale);
        target->begin();
        visit();
        target->end();
        // `visit` queues draw commands, so they are carried out here before `newImage` reads the
        // pixels.
        if (Renderer* renderer = director->getRenderer()) renderer->render();
        if (Image* image = target->newImage(true)) {
            saved = image->saveToFile(path, true);
            if (Renderer* renderer = director->getRenderer()) renderer->render();
            image->release();
        }
        setScale(1.0f);
        setAnchorPoint(Vec2(0.5f, 0.5f));
    }
    if (uiRoot) uiRoot->setVisible(true);
    if (!saved) log("share picture not saved: %s", path.c_str());

    if (SharePeople* share = SharePeople::create()) {
        if (BaseScene* scene = GameControl::getInstance()->getCurentScene()) scene->addChild(share, 200);
    }
    return saved;
}

void AnimaLayer::nextClick() {
    // Cleared before `ChooseLayer` is built, so the new step starts from empty records.
    PageData::clear();
    GameControl::getInstance()->setNextScene(MyGameScene::create(ChooseLayer::create()));
    ByBaseStep::nextClick();
}
