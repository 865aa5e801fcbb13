/*
 * Runs the screen on which paper cups are dragged out of a scrolling row into the six holes of a
 * pan. init builds the pan and the row hidden and hooks the row's touch callbacks; showPan brings
 * the pan in, and panArrived then measures the drop rectangles and reveals the row. moveCupFun
 * opens a drag by storing the design in dragIndex, touchEndItem settles it into
 * addCupPanData::cupIndex or hands over to bakeMOve, and backItem closes it. A dragIndex of -1 is
 * the one sign that no drag is under way, so a new way of ending a drag has to finish in backItem.
 */
#include "game/steps/AddPanStep.h"

#include <stdlib.h>

#include <algorithm>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "framework/ActionHelper.h"
#include "framework/AppManager.h"
#include "framework/InitBgImage.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "game/data/Category.h"
#include "game/data/DecorationReader.h"
#include "game/data/addCupPanData.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/steps/PourStep.h"
#include "game/widgets/DragBtnAdapter.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/MoveSprite.h"
#include "game/widgets/MyScollView.h"
#include "game/widgets/ScaleButton.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

const char* const kLayout = "trellisUi/choose cup.json";
const char* const kBackground = "PNG/Cake production/background.jpg";
const char* const kTable = "PNG/Cake production/table.png";
const char* const kPan = "PNG/Mold choice/pan.png";
const char* const kFinger = "ui/public/finger.png";

/// A hole's own box is 116 × 41 around its point; the drop rectangle widens it by 30 on every side.
const Vec2 kHoleBoxOffset(58.0f, 20.5f);
constexpr float kDropMargin = 30.0f;
// 116 + 2 × 30 = 176 and 41 + 2 × 30 = 101. The size is written out, so a change of kDropMargin
// has to be carried over here by hand or the rectangles sit off their holes.
const Size kDropSize(176.0f, 101.0f);

// Shared by the copy's glide in bakeMOve and the wait in backItem, so the copy is taken away just
// as it reaches the row.
constexpr float kReturnSeconds = 0.2f;

// The middle is taken in the node's own space and then converted, so the scale and scroll offset
// of the node's parents are counted in.
Vec2 worldCentre(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}

}  // namespace

const Vec2 AddPanStep::kHolePoints[kHoles] = {{84.0f, 58.5f}, {222.0f, 58.5f}, {360.0f, 58.5f},
                                              {87.0f, 106.0f}, {219.0f, 106.0f}, {351.0f, 106.0f}};

AddPanStep* AddPanStep::create() { return createInit<AddPanStep>(); }

// The layout is loaded ahead of init, which looks its widgets up by name. If loading fails uiRoot
// stays null, and init then works without the tips, the icon bar and the tool button's layout.
AddPanStep::AddPanStep() {
    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) addChild(uiRoot, 10);
    mainCharacterPos = mainCharacterPos - Vec2(50.0f, 0.0f);
}

// Fails when the base, the background, the pan or the list cannot be made. The table, the finger
// and the layout's widgets are optional and merely left out.
bool AddPanStep::init() {
    if (!GameLayer::init()) return false;
    if (!initBgSprite(kBackground)) {
        log("AddPanStep: cannot load the background %s", kBackground);
        return false;
    }
    // The holes are written by index below: a record that is not six entries long is started afresh.
    if (addCupPanData::cupIndex.size() != static_cast<size_t>(kHoles)) {
        log("AddPanStep: %zu pan holes recorded, starting with %d empty ones", addCupPanData::cupIndex.size(),
            kHoles);
        addCupPanData::clear();
    }

    if (uiRoot) {
        if (ui::Widget* tips = ui::Helper::seekWidgetByName(uiRoot, "choose-cup_tips")) tips->setVisible(false);
    }

    Texture2D* tableTexture = InitBgImage::getInstance()->crateBgTexNoCache(kTable);
    if (Sprite* table = tableTexture ? Sprite::createWithTexture(tableTexture) : nullptr) {
        table->setAnchorPoint(Vec2(0.5f, 0.0f));
        table->setPosition(background->getPosition() -
                           Vec2(0.0f, background->getContentSize().height * 0.5f));
        addChild(table, 3);
    }

    // The pan waits hidden for its entrance (in front of the table); without it there is nothing to fill.
    pan = Sprite::create(kPan);
    if (!pan) {
        log("AddPanStep: cannot load the pan %s", kPan);
        return false;
    }
    pan->setVisible(false);
    // Table and pan share z 3, so it is the later addChild that puts the pan in front; swapping
    // the two blocks would hide it behind the table.
    addChild(pan, 3);

    if (toolButton) toolButton->setVisible(false);

    const std::vector<std::string> icons = DecorationReader::getInstance()->getIconPath(Category::category_cupcakePan);
    if (icons.empty()) log("AddPanStep: the catalogue offers no paper cups");
    DragBtnAdapter* adapter = DragBtnAdapter::create(icons);
    adapter->setItemClick([this](EventSprite* item, int index, MyScollView* list) { touchEndItem(item, index, list); });

    cupList = MyScollView::create(600.0f, 104.0f);
    if (!cupList) return false;
    cupList->setDirection(ScrollView::Direction::HORIZONTAL);
    cupList->setSpace(10.0f);
    ui::Widget* iconBar = uiRoot ? ui::Helper::seekWidgetByName(uiRoot, "icon_bar") : nullptr;
    if (iconBar) {
        const Size& bar = iconBar->getContentSize();
        cupList->setPosition(Vec2(bar.width * 0.5f, bar.height * 0.5f));
    } else {
        log("AddPanStep: the layout has no icon_bar; the cups sit at the bottom");
        cupList->setPosition(RWVisibleRect::getRealPoint(320.0f, 212.0f));
    }
    cupList->setAdapter(adapter);
    // The row starts shifted left and slides into place after the pan.
    cupList->getContainer()->setPositionX(-cupList->getContentSize().width * 0.5f);
    cupList->setVisible(false);
    // The parent has to match the position chosen above: the bar's middle is in the bar's own
    // space, the fallback point in the layer's.
    if (iconBar) {
        iconBar->addChild(cupList);
    } else {
        addChild(cupList, 10);
    }

    const Rect visible(Director::getInstance()->getVisibleOrigin(), Director::getInstance()->getVisibleSize());
    const Vector<EventSprite*>& items = cupList->getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        EventSprite* item = items.at(i);
        if (auto* cup = dynamic_cast<MoveSprite*>(item)) cup->setRect(visible);
        item->movedCallback = [this](EventSprite* s, int tag, Touch* t) { moveCupFun(s, tag, t); };
        // The handler already on the item is copied before it is replaced and runs first, so the
        // row's own reaction to a cancelled touch is kept and the return of the dragged cup is
        // added to it.
        EventSprite::TouchCallback before = item->cancelCallback;
        item->cancelCallback = [this, before](EventSprite* s, int tag, Touch* t) {
            if (before) before(s, tag, t);
            bakeMOve();
        };
        // The tag is the cup's place in the row. moveCupFun receives it and keeps it as dragIndex,
        // which later serves both as the design number and as the index for finding the cup again
        // in getItems.
        item->setTag(static_cast<int>(i));
    }

    fingerHint = Sprite::create(kFinger);
    if (fingerHint) {
        addChild(fingerHint, 15);
        fingerHint->setAnchorPoint(Vec2(0.1f, 0.1f));
        fingerHint->setVisible(false);
    }
    return true;
}

void AddPanStep::onEnterTransitionDidFinish() {
    // On a later entry the pan, the row and the drop rectangles stay as the first entry left them.
    if (firstEntry) showPan();
    GameLayer::onEnterTransitionDidFinish();
    AppManager::getInstance()->setBannerAdVisible(true);
}

void AddPanStep::showPan() {
    // The resting place is set first because the call to show below reads it back from the pan as
    // the target of the slide.
    RWVisibleRect::setPosition(pan, 323.0f, 365.0f);
    pan->setVisible(true);
    pan->runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] {
                                        SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
                                    })));
    ActionHelper::show(pan, pan->getPosition(), ActionHelper::kShowRight, [this] { panArrived(); }, 1.0f, 0.8f);
}

void AddPanStep::panArrived() {
    // Measured here and not in init, because the conversion depends on where the pan stands:
    // rectangles taken during the slide would lie beside the holes.
    holeRects.clear();
    for (const Vec2& hole : kHolePoints) {
        // With an unscaled pan whose lower-left corner is at world (100, 300), hole 0 gives x = 84
        // - 58 - 30 + 100 = 96 and y = 58.5 - 20.5 - 30 + 300 = 308, so its rectangle reaches to
        // (272, 409). The margin is subtracted after the conversion and is therefore in world
        // units.
        const Vec2 origin = pan->convertToWorldSpace(hole - kHoleBoxOffset) - Vec2(kDropMargin, kDropMargin);
        holeRects.emplace_back(origin, kDropSize);
    }
    cupList->setVisible(true);
    // Undoes the half-width shift to the left that init gave the container.
    cupList->getContainer()->runAction(MoveTo::create(1.0f, Vec2::ZERO));
    if (fingerHint) {
        const Size& view = cupList->getViewSize();
        const Vec2 from = convertToNodeSpace(cupList->convertToWorldSpace(Vec2(view.width * 0.5f, view.height * 0.5f)));
        ActionHelper::runMoveHideAction(fingerHint, from, pan->getPosition(), 0.8f);
        fingerHint->setVisible(true);
    }
}

void AddPanStep::moveCupFun(EventSprite* sender, int tag, Touch*) {
    if (!sender) return;
    if (dragIndex == -1) {
        // A copy can still be gliding home here: bakeMOve ends its drag at once but leaves the
        // copy for another 0.2 s. It is dropped now, so that two copies are not on the screen
        // together.
        if (dragCopy) {
            dragCopy->removeFromParent();
            dragCopy = nullptr;
        }
        dragIndex = tag;
        sender->setOpacity(0);
        dragCopy = Sprite::createWithSpriteFrame(sender->getSpriteFrame());
        if (dragCopy) addChild(dragCopy, 10);
    }
    if (fingerHint) {
        fingerHint->stopAllActions();
        fingerHint->setVisible(false);
    }
    // The row clips its cups: the see-through cup follows the finger and the copy shows it anywhere.
    if (dragCopy) dragCopy->setPosition(convertToNodeSpace(worldCentre(sender)));
}

void AddPanStep::touchEndItem(EventSprite* item, int, MyScollView*) {
    // A tap is no drag: without one there is no design to set into the pan.
    if (!item || dragIndex == -1) return;
    // World coordinates, the space in which holeRects is kept.
    const Vec2 centre = worldCentre(item);
    std::vector<int>& cups = addCupPanData::cupIndex;
    // Until the pan has arrived holeRects is empty, so the loop does not run and a cup released
    // that early goes home.
    for (size_t h = 0; h < holeRects.size() && h < cups.size(); ++h) {
        // Neighbouring rectangles overlap and the lowest free index wins. With the pan corner at
        // (100, 300), a cup centred at (250, 350) lies in holes 0 and 1: it takes hole 0, or hole
        // 1 if 0 is filled.
        if (!holeRects[h].containsPoint(centre) || cups[h] != -1) continue;
        // Recorded before the picture is tried, so a design whose picture cannot be loaded still
        // fills its hole and the pan can be completed.
        cups[h] = dragIndex;
        const std::string path = DecorationReader::getInstance()->getDecPath(Category::category_cupcakePan, dragIndex);
        if (Sprite* cup = Sprite::create(path)) {
            // The middle of the rectangle leads back to the hole's own point: 96 + 88 = 184 and
            // 308 + 50.5 = 358.5 in the world are (84, 58.5) in that pan.
            cup->setPosition(pan->convertToNodeSpace(Vec2(holeRects[h].getMidX(), holeRects[h].getMidY())));
            // The front row stands before the back row, whichever was filled first.
            pan->addChild(cup, h < 3 ? 1 : 0);
        } else {
            log("AddPanStep: no picture %s for pan hole %zu", path.c_str(), h);
        }
        SoundPlayer::getInstance()->playEffect("sound/cupcakepan.mp3");
        if (dragCopy) dragCopy->setVisible(false);
        // Full means no -1 is left. This is reached once per filling, since a full pan has no free
        // hole and later drops fall through to bakeMOve. It runs before backItem, which clears the
        // drag.
        if (std::find(cups.begin(), cups.end(), -1) == cups.end()) addEnd();
        backItem();
        return;
    }
    bakeMOve();
}

// Also the row's cancel handler, so it may be called with no drag open; then no copy is moved and
// backItem has nothing to return.
void AddPanStep::bakeMOve() {
    if (dragCopy && dragIndex != -1) {
        const Vector<EventSprite*>& items = cupList->getItems();
        if (static_cast<size_t>(dragIndex) < items.size()) {
            auto* cup = dynamic_cast<MoveSprite*>(items.at(static_cast<size_t>(dragIndex)));
            if (cup && cup->getParent()) {
                // The cup's home is relative to the row's container, which may have been scrolled,
                // while the copy belongs to this layer; hence the way through world space at the
                // moment of release.
                const Vec2 home = convertToNodeSpace(cup->getParent()->convertToWorldSpace(cup->getOrnPos()));
                dragCopy->stopAllActions();
                dragCopy->runAction(MoveTo::create(kReturnSeconds, home));
            }
        }
    }
    backItem();
}

void AddPanStep::backItem() {
    if (dragIndex != -1) {
        const Vector<EventSprite*>& items = cupList->getItems();
        auto* cup = static_cast<size_t>(dragIndex) < items.size()
                        ? dynamic_cast<MoveSprite*>(items.at(static_cast<size_t>(dragIndex)))
                        : nullptr;
        if (cup) {
            // Stopped before moveBack, as stopping afterwards would also end the glide home.
            cup->stopAllActions();
            cup->moveBack();
            // The copy of this drag goes, not one that a drag started meanwhile has made.
            std::shared_ptr<Sprite> copy;
            if (dragCopy) {
                // moveCupFun may remove the copy before the callback below runs. The extra
                // reference keeps the pointer valid until then, and the deleter gives it back when
                // the last holder of the callback goes, even if the action is stopped early.
                dragCopy->retain();
                copy.reset(dragCopy, [](Sprite* s) { s->release(); });
            }
            cup->runAction(Sequence::create(DelayTime::create(kReturnSeconds), CallFunc::create([this, cup, copy] {
                                                if (copy) {
                                                    copy->removeFromParent();
                                                    if (dragCopy == copy.get()) dragCopy = nullptr;
                                                }
                                                // Back at its place the cup is shrunk while still
                                                // transparent, then made visible, and grows to full
                                                // size during the next 0.2 s.
                                                cup->setScale(0.2f);
                                                cup->setOpacity(255);
                                            }),
                                            ScaleTo::create(kReturnSeconds, 1.0f)));
        }
    }
    // Cleared at once and not when the glide ends, so the next drag can begin while this cup is
    // still on its way.
    dragIndex = -1;
}

void AddPanStep::addEnd() { endAllStep(); }

void AddPanStep::endAllStep() {
    if (ParticleSystem* stars = ParticleSystem::create("particle/decorateParticle.plist")) {
        // Pan and stars are both children of this layer, so the position carries over unconverted;
        // z 20 is above the row's copy (10) and the finger (15).
        stars->setPosition(pan->getPosition());
        addChild(stars, 20);
    }
    celebrateFromTheRight();
}

void AddPanStep::nextClick() {
    PourStep* pour = PourStep::create();
    // A pouring screen that cannot be made leaves the player here, where home still works.
    if (!pour) {
        log("AddPanStep: the pouring screen could not be made");
        return;
    }
    // The scene is handed over before the base's nextClick runs.
    GameControl::getInstance()->setNextScene(MyGameScene::create(pour));
    ByBaseStep::nextClick();
}
