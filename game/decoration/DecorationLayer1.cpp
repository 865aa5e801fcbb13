/*
 * Builds the screen where a cupcake is decorated and keeps the result in `decorationPageData`,
 * whose pieces and background outlive the screen. init stacks background, table, cup and piece
 * layer, taking over what the record already holds. A tapped item reaches freeClick, which arms
 * tap placement, swaps the background or sends a movable piece to the middle; while armed, the tap
 * layer calls placeTapped for each finished touch. A new piece goes into the record, which keeps
 * it alive, and into pieceLayer, which shows it, and it carries forgetPiece so that deleting it
 * clears its entry too.
 */
#include "game/decoration/DecorationLayer1.h"

#include <stdlib.h>

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "framework/ActionHelper.h"
#include "framework/EventLayer.h"
#include "framework/EventPromotLayer.h"
#include "framework/InitBgImage.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "framework/TrellisHelper.h"
#include "game/data/Category.h"
#include "game/data/DecorationReader.h"
#include "game/data/Flavor.h"
#include "game/data/Flavor_key.h"
#include "game/data/IapCategory.h"
#include "game/data/addCupPanData.h"
#include "game/data/addIcePageData.h"
#include "game/data/decorationPageData.h"
#include "game/eating/EateLayer.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/steps/AddIceStep.h"
#include "game/widgets/EventSprite.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/MyScollView.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

const char* const kDefaultBackground = "PNG/bake/background.jpg";
const char* const kTable = "PNG/bake/table.png";
const char* const kCupFormat = "PNG/decoration/Paper cups/paper-cups_%d.png";
const char* const kParticle = "particle/decorateParticle.plist";
constexpr int kCupHole = 3;
// The paper cup picture's size: an empty hole's holder keeps the cream where it sits on a cup.
const Size kCupSize(316.0f, 226.0f);
constexpr int kTableZ = 3;
constexpr int kCreamZ = 6;
constexpr int kParticleZ = 20;
constexpr float kGlideSeconds = 0.5f;
const Vec2 kGlideAbove(0.0f, 80.0f);

// The test decides three things that must agree: whether freeClick arms tap placement or creates a
// movable piece, and whether init locks a restored piece.
bool isTapPlaced(const std::string& category) {
    return category == Category::category_candy || category == Category::category_sprinkle;
}

}  // namespace

DecorationLayer1* DecorationLayer1::create() {
    auto* layer = new DecorationLayer1();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

DecorationLayer1::DecorationLayer1() {
    categoryStrip = nullptr;
    // Candy is made the current category up front, because freeClick and placeTapped ask the
    // catalogue for paths and names of whatever category is current.
    IapCategory::getInstance()->setCurenCategory(Category::category_candy);
    toolChooserBusy = true;
    // -1 means no item is chosen; placeTapped ignores touches while it holds.
    tappedItem = -1;
}

// The background's extra reference belongs to the record, so it is not released here and the next
// visit finds the sprite alive.
DecorationLayer1::~DecorationLayer1() = default;

// Drops the record's reference, which may be the one keeping the piece alive; deleteSelf therefore
// holds its own before calling this. Without the erase, a deleted piece would come back on the
// next visit.
void DecorationLayer1::forgetPiece(FillMaterialModel* piece) { decorationPageData::eats.eraseObject(piece, true); }

bool DecorationLayer1::init() {
    if (!DecorationLayer::init()) return false;
    // A missing strip does not stop the screen: touchEnd just returns before paging.
    if (uiRoot) categoryStrip = dynamic_cast<ui::ScrollView*>(ui::Helper::seekWidgetByName(uiRoot, "dec_Scroll"));
    if (!categoryStrip) engine::log("DecorationLayer1: no category strip \"dec_Scroll\"");

    if (characters[0]) characters[0]->setVisible(false);
    buildCup();

    // Pieces are placed when the finger lifts, at the touch's last location.
    if (tapLayer) tapLayer->endedCallback = [this](EventLayer*, int, Touch* touch) { placeTapped(touch); };

    pieceLayer = Layer::create();
    addChild(pieceLayer, kPieceLayerZ);
    // Hidden until the cup has slid in, otherwise restored pieces would hang in the air where the
    // cup is still missing.
    pieceLayer->setVisible(false);

    // The pieces of an earlier visit, as they were left; candy and sprinkles stay fixed.
    for (FillMaterialModel* piece : decorationPageData::eats) {
        // A node can have one parent, so a piece still attached elsewhere must be detached first.
        // The record's reference keeps it alive in between.
        if (piece->getParent()) piece->removeFromParent();
        pieceLayer->addChild(piece);
        piece->sureClick();
        // The name is the category freeClick or placeTapped stored on the piece, which is how the
        // fixed kinds are recognised again.
        if (isTapPlaced(piece->getName())) piece->setEnable(false);
        // Set again for this visit, so that the close button also removes the piece from the
        // record.
        piece->deleteCallback = forgetPiece;
    }

    if (decorationPageData::bgSprite) {
        decorationPageData::bgSprite->removeFromParent();
    } else if (Sprite* background = Sprite::create(kDefaultBackground)) {
        background->setPosition(RWVisibleRect::getCenterOfScene());
        // This reference is the record's own and outlasts the screen; changeBg releases it when
        // another background takes over.
        background->retain();
        decorationPageData::bgSprite = background;
    } else {
        engine::log("DecorationLayer1: no background \"%s\"", kDefaultBackground);
    }
    bgInUse = decorationPageData::bgSprite;
    if (bgInUse) {
        addChild(bgInUse, 0);
        if (Sprite* table = Sprite::create(kTable)) {
            table->setAnchorPoint(Vec2(0.5f, 0.0f));
            // The table stands on the background's lower edge: with a background 960 high centred
            // at y 480, its bottom centre lands at y 0.
            table->setPosition(bgInUse->getPosition() - Vec2(0.0f, bgInUse->getContentSize().height * 0.5f));
            addChild(table, kTableZ);
        }
    }
    return true;
}

void DecorationLayer1::buildCup() {
    // A negative design means the hole holds no cup; a design of 2 loads "paper-cups_2.png".
    const int design = addCupPanData::cupToShow(kCupHole, "DecorationLayer1");
    const bool holdsCup = design >= 0;
    if (holdsCup) {
        char path[128];
        std::snprintf(path, sizeof path, kCupFormat, design);
        cup = TrellisHelper::spriteCreateWithNoCache(path);
        if (!cup) {
            // The cake and the cream still need a holder.
            engine::log("DecorationLayer1: no cup \"%s\"", path);
            cup = Sprite::create();
        }
    } else {
        // No cup and no cake; the holder keeps the cream where it would sit on a cup.
        cup = Sprite::create();
        cup->setContentSize(kCupSize);
    }
    RWVisibleRect::setPosition(cup, 320.0f, 460.0f);
    addChild(cup, kCupZ);
    cup->setVisible(false);

    if (holdsCup) {
        const std::string cakePath = Flavor::getInstance()->getStringByTag(Flavor_key::decCake);
        if (Sprite* cake = Sprite::create(cakePath)) {
            cake->setPosition(Vec2(158.0f, 194.0f));
            cup->addChild(cake);
        } else {
            engine::log("DecorationLayer1: no cake \"%s\"", cakePath.c_str());
        }
    }
    // -1 means no cream was put on, so none is drawn.
    const int ice = addIcePageData::getIceIndex();
    if (ice != -1) {
        const std::string creamPath = DecorationReader::getInstance()->getDecPath(Category::categorty_cream, ice);
        if (Sprite* cream = Sprite::create(creamPath)) {
            // Centred on the holder's width: for the empty holder of 316 that is x 158, the same x
            // the cake uses on a real cup.
            cream->setPosition(Vec2(cup->getContentSize().width * 0.5f, 260.0f));
            cup->addChild(cream, kCreamZ);
        } else {
            engine::log("DecorationLayer1: no cream \"%s\"", creamPath.c_str());
        }
    }
}

void DecorationLayer1::onEnterTransitionDidFinish() {
    if (firstEntry) {
        // A copy: the helper moves the cup out before it reads the target.
        const Vec2 home = cup->getPosition();
        ActionHelper::show(
            cup, home, ActionHelper::kShowRight,
            [this] {
                // Runs as the helper's callback, so the pieces appear together with the cup in its
                // place.
                pieceLayer->setVisible(true);
                if (EventPromotLayer* prompt = EventPromotLayer::create()) {
                    // The jump has no distance, just two hops of 20 points within 0.8 seconds, so
                    // the cup ends where it stood.
                    prompt->setCallbakc(
                        [this] { cup->runAction(JumpBy::create(0.8f, Vec2(0.0f, 0.0f), 20.0f, 2)); });
                    addChild(prompt, kPromptZ);
                }
            },
            1.0f, 0.6f);
        cup->setVisible(true);
        cup->runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] {
                                            SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
                                        })));
        endAllStep();
    }
    DecorationLayer::onEnterTransitionDidFinish();
}

void DecorationLayer1::endAllStep() {
    CelebrationDef dancing;
    dancing.arrival = CelebrationDef::Arrival::kDancing;
    dancing.main = CelebrationDef::Main::kDancesIn;
    celebrate(dancing);
}

bool DecorationLayer1::onBack() {
    askToStartOver("Are you sure you want to start over?", true);
    return true;
}

void DecorationLayer1::nextClick() {
    GameControl::getInstance()->setNextScene(MyGameScene::create(EateLayer::create()));
    ByBaseStep::nextClick();
}

void DecorationLayer1::preClick() {
    GameControl::getInstance()->setNextScene(MyGameScene::create(AddIceStep::create()));
    GameControl::getInstance()->change(false, true);
    SoundPlayer::getInstance()->playEffect("sound/new/next.mp3");
}

void DecorationLayer1::freeClick(EventSprite* item, int index, MyScollView*) {
    IapCategory* catalogue = IapCategory::getInstance();
    const std::string path = catalogue->getDecPath(index, -1);
    engine::log("path==%s", path.c_str());
    const std::string category = catalogue->getCategoryName(-1);

    // Candy and sprinkles create nothing yet: the index is remembered and the tap layer switched
    // on, and placeTapped makes the pieces.
    if (isTapPlaced(category)) {
        tappedItem = index;
        if (tapLayer) tapLayer->setTouchEnable(true);
        if (highlight && item) {
            // The base class retains the highlight, so it survives being moved from item to item.
            // At z -1 it lies behind the item's own picture.
            highlight->removeFromParent();
            const Size& size = item->getContentSize();
            highlight->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
            item->addChild(highlight, -1);
        }
        return;
    }
    if (category == Category::category_bg) {
        changeBg(index);
        return;
    }

    FillMaterialModel* piece = FillMaterialModel::create(path);
    if (!piece || !item) return;
    const Size& size = item->getContentSize();
    // World coordinates are used directly as a position in pieceLayer, which holds while this
    // layer and pieceLayer stay unmoved and unscaled at the origin. The piece thus starts exactly
    // over the tapped item.
    piece->setPosition(item->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f)));
    piece->runAction(Sequence::create(
        EaseSineInOut::create(MoveTo::create(kGlideSeconds, RWVisibleRect::getCenterOfScene() + kGlideAbove)),
        CallFunc::create([this, piece] {
            // The handles appear on arrival, showing that the piece can now be moved, zoomed or
            // deleted.
            piece->showBox();
            if (ParticleSystem* stars = ParticleSystem::create(kParticle)) {
                // One burst per piece: it goes when it has finished.
                stars->setAutoRemoveOnFinish(true);
                stars->setPosition(piece->getPosition());
                addChild(stars, kParticleZ);
            }
            SoundPlayer::getInstance()->playEffect("sound/decoration1 .mp3");
        })));
    // The category name travels with the piece in the record; init reads it to decide whether the
    // piece is locked.
    piece->setName(category);
    decorationPageData::eats.pushBack(piece);
    piece->deleteCallback = forgetPiece;
    pieceLayer->addChild(piece);
    // Cancels a pending hide and takes the frame away, so the piece glides bare until showBox at
    // the end of the glide, unless a touch shows it sooner.
    piece->sureClick();
}

void DecorationLayer1::placeTapped(Touch* touch) {
    // tappedItem is not cleared after a placement, so each further tap adds another piece of the
    // same item.
    if (!touch || tappedItem == -1) return;
    // Before the visible offset the area spans x 21 to 589 and y 312 to 980; taps outside it place
    // nothing and make no sound.
    if (!RWVisibleRect::getRealRect(kTapX, kTapY, kTapWidth, kTapHeight).containsPoint(touch->getLocation())) return;
    SoundPlayer::getInstance()->playEffect("sound/new/add.mp3");
    IapCategory* catalogue = IapCategory::getInstance();
    FillMaterialModel* piece = FillMaterialModel::create(catalogue->getDecPath(tappedItem, -1));
    if (!piece) return;
    piece->setName(catalogue->getCategoryName(-1));
    // A whole angle from 0 to 359 degrees, so repeated pieces do not all look alike.
    piece->setRotation(static_cast<float>(lrand48() % 360));
    piece->setPosition(touch->getLocation());
    piece->deleteCallback = forgetPiece;
    pieceLayer->addChild(piece);
    decorationPageData::eats.pushBack(piece);
    // A disabled piece turns touches down in onTouchBegan, so it cannot be dragged and does not
    // take the tap meant for the next piece.
    piece->setEnable(false);
    piece->sureClick();
}

void DecorationLayer1::changeBg(int index) {
    // Choosing the background already shown would otherwise load it again and fade it into its
    // twin.
    if (decorationPageData::bgIndex == index) return;
    Sprite* fresh = nullptr;
    if (index == -1) {
        fresh = Sprite::create(kDefaultBackground);
    } else {
        const std::string path = DecorationReader::getInstance()->getDecPath(Category::category_bg, index);
        if (Texture2D* texture = InitBgImage::getInstance()->crateBgTexNoCache(path))
            fresh = Sprite::createWithTexture(texture);
    }
    if (!fresh) {
        // The background in place stays, and so does its index.
        engine::log("DecorationLayer1: background %d cannot be loaded", index);
        return;
    }
    // The index changes once the new sprite exists, so it keeps matching the picture on screen
    // when loading fails.
    decorationPageData::bgIndex = index;
    Sprite* old = decorationPageData::bgSprite;
    decorationPageData::bgSprite = nullptr;

    fresh->setPosition(RWVisibleRect::getCenterOfScene());
    // Taken for the record, in exchange for the old sprite's reference released below.
    fresh->retain();
    decorationPageData::bgSprite = fresh;
    if (old && old->getParent()) {
        // Here the new sprite is not added by this method; that is left to the helper. Without an
        // old sprite on screen it is added directly at z 0.
        ActionHelper::changeFade(old, fresh);
    } else {
        addChild(fresh, 0);
    }
    // The old one stays alive in its parent until its fade has removed it.
    if (old) old->release();
    bgInUse = fresh;
}

void DecorationLayer1::reset() {
    TextureCache* cache = TextureCache::getInstance();
    // removeFromParent does not run deleteCallback, so the record is not changed while it is being
    // walked. Its references keep the pieces alive until clear.
    for (FillMaterialModel* piece : decorationPageData::eats) {
        piece->removeFromParent();
        cache->removeTexture(piece->getTexture());
    }
    decorationPageData::eats.clear();
    changeBg(-1);
    SoundPlayer::getInstance()->playEffect("sound/new/reset.mp3");
}

void DecorationLayer1::touchEnd(ui::Widget* widget) {
    DecorationLayer::touchEnd(widget);
    if (!widget || !categoryStrip) return;
    ui::Layout* inner = categoryStrip->getInnerContainer();
    // The inner container moves left as the strip scrolls, so the negated x is the distance
    // scrolled.
    const int po = static_cast<int>(-inner->getPositionX());
    engine::log("po==%d", po);
    const float span = inner->getContentSize().width - categoryStrip->getContentSize().width;
    int target = 0;
    const std::string& name = widget->getName();
    if (name == "dec_btn_back") {
        // Rounds to the nearest cell, then steps one back. At po 200, (200 + 77) / 154 is 1, so
        // back targets 0 and next targets 308.
        target = ((po + kCell / 2) / kCell - 1) * kCell;
    } else if (name == "dec_btn_next") {
        target = ((po + kCell / 2) / kCell + 1) * kCell;
    } else {
        return;
    }
    // A strip no wider than its view has nowhere to page to.
    if (span <= 0.0f) return;
    // The target becomes a share of the scrollable span: 308 of a span of 616 is 50 percent.
    categoryStrip->scrollToPercentHorizontal(static_cast<float>(target) / span * 100.0f, 0.2f, true);
}
