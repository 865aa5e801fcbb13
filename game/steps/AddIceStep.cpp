/*
 * Runs the icing step: the player picks a piping bag, then a cream, and holds the bag over the
 * cake until the cream is fully opaque. Choosing a cream adds it faintly to the cup and gives the
 * bag a world rectangle to hit; moving the bag inside it starts a fade and a sound loop, and
 * leaving or releasing pauses both. The cream's opacity is the progress, so a pause loses nothing.
 * actionEnd empties the rectangle and closes the step. The bag and cream index are kept in
 * addIcePageData, from which init rebuilds a finished or half-finished page.
 */
#include "game/steps/AddIceStep.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "framework/ActionHelper.h"
#include "framework/AppManager.h"
#include "framework/EventPromotLayer.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "framework/TrellisHelper.h"
#include "game/data/Category.h"
#include "game/data/DecorationReader.h"
#include "game/data/Flavor.h"
#include "game/data/Flavor_key.h"
#include "game/data/PathFormat.h"
#include "game/data/addCupPanData.h"
#include "game/data/addIcePageData.h"
#include "game/data/decorationPageData.h"
#include "game/decoration/DecorationLayer1.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/steps/detail/StepPictures.h"
#include "game/widgets/MyIapBtnAdapter.h"
#include "game/widgets/MyScollView.h"
#include "game/widgets/TranslatnMoveSprite.h"

using namespace engine;
using namespaceRW::RWVisibleRect;
using steps_detail::picture;

namespace {

const char* const kLayout = "trellisUi/cream.json";
const char* const kBackground = "PNG/bake/background.jpg";
const char* const kTable = "PNG/bake/table.png";
const char* const kCupFormat = "PNG/decoration/Paper cups/paper-cups_%d.png";
/// The cup's size when its picture is missing, so that the cake and the cream keep their places.
const Size kCupSize(316.0f, 226.0f);
const char* const kBags[2] = {"PNG/decoration/piping-bag_1.png", "PNG/decoration/piping-bag_2.png"};

void setInputEnabled(bool on) { Director::getInstance()->getEventDispatcher()->setEnabled(on); }

// Two hops of 20 points with no net movement, so repeating it does not make the cup drift.
ActionInterval* cupJump() { return JumpBy::create(0.8f, Vec2(0.0f, 0.0f), 20.0f, 2); }

/// `rect` (in `node`'s space) in world coordinates.
Rect toWorld(Node* node, const Rect& rect) {
    // Converting two opposite corners carries the node's scale into the size: at scale 0.5 a width
    // of 100 becomes 50. The result fits as long as the node is not rotated.
    const Vec2 origin = node->convertToWorldSpace(rect.origin);
    const Vec2 corner = node->convertToWorldSpace(rect.origin + Vec2(rect.size.width, rect.size.height));
    return Rect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y);
}

}  // namespace

AddIceStep* AddIceStep::create() { return createInit<AddIceStep>(); }

// The layout is loaded here, so uiRoot is already set, or known to be null, when init looks up its
// widgets. An iceIndex of -1 means that no cream is stored.
AddIceStep::AddIceStep() : iceIndex(addIcePageData::getIceIndex()) {
    toolIconA = "ui/cream/Pastry-Bag2.png";
    toolIconB = "ui/cream/Pastry-Bag1.png";
    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) {
        addChild(uiRoot, 20);
        if (ui::Widget* tips = widget("cream_tips")) tips->setVisible(false);
    } else {
        log("AddIceStep: no layout %s", kLayout);
    }
}

AddIceStep::~AddIceStep() {
    // The loop belongs to the sound player, not to this node, and would go on playing if the step
    // were destroyed during piping.
    SoundPlayer::getInstance()->stopEffectLoop(creamSoundId);
    creamSoundId = -1;
}

// Null when the layout did not load or has no widget of that name, so callers check the result.
ui::Widget* AddIceStep::widget(const char* name) const {
    return uiRoot ? ui::Helper::seekWidgetByName(uiRoot, name) : nullptr;
}

bool AddIceStep::init() {
    if (!GameLayer::init()) return false;

    background = picture(kBackground, "AddIceStep");
    if (!background) return false;
    background->setPosition(RWVisibleRect::getCenterOfScene());
    addChild(background, 0);
    Sprite* table = picture(kTable, "AddIceStep");
    if (!table) return false;
    table->setAnchorPoint(Vec2(0.5f, 0.0f));
    // Half the background's height below its centre is its bottom edge: 1000 points high and
    // centred at y 480, it puts the table's foot at -20.
    table->setPosition(background->getPosition() - Vec2(0.0f, background->getContentSize().height * 0.5f));
    addChild(table, 3);

    const int design = addCupPanData::cupToShow(3, "AddIceStep");
    if (design >= 0) {
        const std::string cupPath = PathFormat::fill(kCupFormat, design);
        cup = TrellisHelper::spriteCreateWithNoCache(cupPath);
        if (!cup) log("AddIceStep: no picture \"%s\"", cupPath.c_str());
    }
    if (!cup) {
        // The cup carries the cake and the cream: an empty one keeps the step playable.
        cup = Sprite::create();
        cup->setContentSize(kCupSize);
    }
    RWVisibleRect::setPosition(cup, 320.0f, 460.0f);
    addChild(cup, 5);
    Sprite* cake = nullptr;
    if (design >= 0) cake = picture(Flavor::getInstance()->getStringByTag(Flavor_key::decCake), "AddIceStep");
    if (cake) {
        cake->setPosition(Vec2(158.0f, 194.0f));
        cup->addChild(cake);
    }

    creamList = MyScollView::create(600.0f, 104.0f);
    creamList->setDirection(ScrollView::Direction::HORIZONTAL);
    creamList->setSpace(10.0f);
    const std::vector<std::string> icons = DecorationReader::getInstance()->getIconPath(Category::categorty_cream);
    if (icons.empty()) log("AddIceStep: the catalogue has no creams");
    MyIapBtnAdapter* adapter = MyIapBtnAdapter::create(icons);
    adapter->setItemClick([this](EventSprite* item, int index, MyScollView* list) { touchItemEnd(item, index, list); });
    creamList->setAdapter(adapter);
    ui::Widget* iconBar = widget("icon_bar");
    if (iconBar) {
        // As a child of the bar the list uses the bar's own coordinates, so half the bar's size
        // centres it. Hiding or sliding the bar then takes the list along.
        const Size barSize = iconBar->getContentSize();
        creamList->setPosition(Vec2(barSize.width * 0.5f, barSize.height * 0.5f));
        iconBar->addChild(creamList);
    } else {
        log("AddIceStep: no widget icon_bar in %s, the creams stand on their own", kLayout);
        RWVisibleRect::setPosition(creamList, 320.0f, 212.0f);
        addChild(creamList, 20);
    }

    // Icing may be skipped: next is there before any cream.
    if (nextButton) {
        nextButton->setVisible(true);
        nextButton->stopAllActions();
    }

    TranslatnMoveSprite* restored = addIcePageData::getAddTool();
    if (restored) {
        bag = restored;
        // The stored bag gets fresh callbacks, since they must point to this step. Its rectangle
        // starts empty, so moving it pipes nothing until a cream is chosen.
        setUpBag(bag, Rect());
        bag->savePosition();
        setInputEnabled(false);
        addChild(bag, 7);
        cup->runAction(RepeatForever::create(Sequence::create(DelayTime::create(5.0f), cupJump())));
    } else {
        // A first visit starts with the bar, the list and the cup hidden; touchKnifeEnd brings
        // them in once a bag is picked.
        if (iconBar) iconBar->setVisible(false);
        creamList->setVisible(false);
        cup->setVisible(false);
        Node* inner = creamList->getContainer();
        // Starts the icons 240 points to the left (0.4 of the 600 wide view), from where
        // touchKnifeEnd slides them to x = 0.
        inner->setPositionX(inner->getPositionX() - creamList->getViewSize().width * 0.4f);
    }

    // Replays the choice without a touch: touchItemEnd puts the stored cream on the cup, and
    // actionEnd makes it opaque at once and closes the step. The bag must already be set, because
    // its tag is read here and touchItemEnd would otherwise bring in a new one.
    if (iceIndex != -1 && restored) {
        touchItemEnd(nullptr, iceIndex, nullptr);
        actionEnd(bag->getTag());
    }
    // Whatever was saved, the restore never leaves the input off.
    if (restored) setInputEnabled(true);
    return true;
}

void AddIceStep::onEnterTransitionDidFinish() {
    ByBaseStep::onEnterTransitionDidFinish();
    AppManager::getInstance()->setBannerAdVisible(true);
    if (iceFirstEntry) {
        iceFirstEntry = false;
        // A restored bag makes the chooser needless; the flag keeps it from opening again when the
        // scene is re-entered.
        if (!bag) showKnifeLayer();
    }
}

void AddIceStep::onExitTransitionDidStart() {
    // The bag may still be null here, when the step is left before a cream was chosen.
    addIcePageData::saveAddTool(bag);
    GameLayer::onExitTransitionDidStart();
}

void AddIceStep::nextClick() {
    // The decoration data is cleared before the new layer is created, so the layer does not start
    // from an earlier cake's decoration.
    decorationPageData::clear();
    if (DecorationLayer1* decoration = DecorationLayer1::create()) {
        GameControl::getInstance()->setNextScene(BaseScene::create(decoration));
    }
    ByBaseStep::nextClick();
}

void AddIceStep::touchKnifeEnd(EventSprite*, int tag, Touch*) {
    if (toolChooserBusy) return;
    ui::Widget* tips = widget("cream_tips");
    // The tips slide in, wait 0.8 s and leave to the left. They stay flagged visible off screen,
    // so this check lets them appear once.
    if (tips && !tips->isVisible()) {
        const Vec2 place = tips->getPosition();
        ActionHelper::show(tips, place, ActionHelper::kShowRight,
                           [tips] {
                               // Half the scene plus half the widget's own width takes it from the
                               // centre past the left edge: with the centre at 320 and a width of
                               // 200 it moves 420.
                               const float away = RWVisibleRect::getCenterOfScene().x + tips->getContentSize().width * 0.5f;
                               tips->runAction(Sequence::create(
                                   DelayTime::create(0.8f),
                                   EaseExponentialIn::create(MoveBy::create(0.8f, Vec2(-away, 0.0f)))));
                           },
                           1.0f, 0.8f);
        tips->setVisible(true);
    }

    bagType = tag;
    hideKnifeLayer();
    // With no bag yet, the tag is just remembered in bagType and touchItemEnd brings the bag in
    // with the first cream. An existing bag is swapped at once.
    if (bag) showMoveKnife(tag);

    if (!cup->isVisible()) {
        const Vec2 place = cup->getPosition();
        ActionHelper::show(cup, place, ActionHelper::kShowRight,
                           [this] {
                               // The prompt is created when the cup has arrived, so its hop cannot
                               // mix with the slide that brings the cup in.
                               EventPromotLayer* prompt = EventPromotLayer::create();
                               if (!prompt) return;
                               prompt->setCallbakc([this] { cup->runAction(cupJump()); });
                               addChild(prompt, 900);
                           },
                           1.0f, 0.4f);
        cup->setVisible(true);
        cup->runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] {
                                            SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
                                        })));
    }

    if (!creamList->isVisible()) {
        ui::Widget* iconBar = widget("icon_bar");
        auto slideIn = [this] {
            Node* inner = creamList->getContainer();
            inner->runAction(MoveTo::create(1.0f, Vec2(0.0f, inner->getPositionY())));
        };
        if (iconBar) {
            const Vec2 place = iconBar->getPosition();
            ActionHelper::show(iconBar, place, ActionHelper::kShowBottom, slideIn, 1.0f, 0.8f);
            iconBar->setVisible(true);
        } else {
            slideIn();
        }
        creamList->setVisible(true);
    }
}

// Also called by init with null item and list; the index alone decides. The old cream goes first,
// then the new one is added faintly and the bag learns where it lies.
void AddIceStep::touchItemEnd(EventSprite*, int index, MyScollView*) {
    // A cream under way must not leave its loop playing when it is replaced.
    if (piping) stopAction();
    if (nextButton) nextButton->setVisible(false);
    SoundPlayer::getInstance()->playEffect("sound/choose.mp3");
    if (cream) {
        // The texture pointer is read before the removal, because the sprite may be gone once its
        // parent lets go of it.
        Texture2D* texture = cream->getTexture();
        cream->removeFromParent();
        if (texture) TextureCache::getInstance()->removeTexture(texture);
        cream = nullptr;
    }
    iceIndex = index;
    // Comes before the cream is placed, so that a newly made bag also receives the rectangle at
    // the end of this method.
    if (!bag) showMoveKnife(bagType);

    const std::string path = DecorationReader::getInstance()->getDecPath(Category::categorty_cream, index);
    cream = picture(path, "AddIceStep");
    piping = false;
    if (!cream) {
        // Nothing to pipe: the player may choose another cream, or go on.
        if (bag) bag->setRect(Rect());
        if (nextButton) nextButton->setVisible(true);
        return;
    }
    cream->setPosition(Vec2(cup->getContentSize().width * 0.5f, 260.0f));
    cup->addChild(cream, 1);
    cream->setOpacity(kFaintOpacity);
    // The cream's box is in the cup's space, while the bag's tip is compared in world coordinates,
    // hence the conversion.
    if (bag) bag->setRect(toWorld(cup, cream->getBoundingBox()));
}

void AddIceStep::setUpBag(TranslatnMoveSprite* newBag, const Rect& rect) {
    newBag->setRect(rect);
    newBag->setSwallowTouches(true);
    newBag->setBrintToTop(false);
    newBag->movedCallback = [this](EventSprite* s, int t, Touch* touch) { moveSprite(s, t, touch); };
    newBag->endedCallback = [this](EventSprite*, int, Touch*) { stopAction(); };
    // A touch taken away (or released off the bag) pauses the piping as a release does.
    newBag->cancelCallback = [this](EventSprite*, int, Touch*) { stopAction(); };
    // The point that must be over the cream is near the picture's lower-left corner, a tenth of
    // the way in on both axes.
    newBag->setTargetAnPoint(Vec2(0.1f, 0.1f));
}

void AddIceStep::showMoveKnife(int bagTag) {
    const Vec2 target = RWVisibleRect::getRealPoint(371.5f, 700.0f);
    // Tag 1 picks the second picture; other tags fall back to the first.
    const char* path = kBags[bagTag == 1 ? 1 : 0];
    TranslatnMoveSprite* newBag = TranslatnMoveSprite::createWithNocache(path);
    if (!newBag) {
        log("AddIceStep: no picture \"%s\", the bag stays as it is", path);
        return;
    }
    // The new bag inherits the old one's rectangle, so a cream already on the cup can be piped on
    // after a change of bag. Without an old bag it stays empty.
    Rect rect;
    if (bag) {
        bag->setEnable(false);
        ActionHelper::hide(bag, ActionHelper::kShowRight);
        rect = bag->getRect();
    }
    newBag->setTag(bagTag);
    setUpBag(newBag, rect);
    bag = newBag;
    // Input stays off while the bag slides in, so it cannot be dragged before savePosition has
    // recorded its home. The arrival callback turns input on again.
    setInputEnabled(false);
    ActionHelper::show(newBag, target, ActionHelper::kShowLeft,
                       [newBag] {
                           // The bag's home for a cancelled touch is where it arrived.
                           newBag->savePosition();
                           setInputEnabled(true);
                       },
                       1.0f, 0.8f);
    addChild(newBag, 7);
}

// Runs for each move of the bag. Leaving the rectangle pauses the piping; staying inside calls
// playAction again, which returns early while a fade is running.
void AddIceStep::moveSprite(EventSprite*, int, Touch*) {
    if (!bag) return;
    const Rect& rect = bag->getRect();
    // An empty rectangle holds no point, not even its own origin.
    const bool over = rect.size.width > 0.0f && rect.size.height > 0.0f && rect.containsPoint(bag->getTargetPoint());
    if (!over) {
        stopAction();
        return;
    }
    if (cream) {
        // The index is stored as soon as piping begins, not when it ends, so a cream left half
        // piped comes back finished by init.
        addIcePageData::saveIceIndex(iceIndex);
        playAction(bag->getTag());
    }
}

void AddIceStep::playAction(int bagTag) {
    if (piping) return;
    creamSoundId = SoundPlayer::getInstance()->playEffectLoop("sound/add cream.mp3");
    piping = true;
    const float factor = bagTag != 0 ? 1.5f : 3.5f;
    log("time==%f", factor);
    if (cream) {
        // The time covers what is left of the fade, with 195 opacity steps as the full span. At
        // opacity 190 a bag with tag 1 needs 65 / 195 × 1.5 = 0.5 s, and one with tag 0 about 1.17
        // s, so a resumed cream keeps its pace.
        const float seconds = (255.0f - cream->getOpacity()) / 195.0f * factor;
        cream->runAction(Sequence::create(FadeTo::create(seconds, 255),
                                          CallFunc::create([this, bagTag] { actionEnd(bagTag); })));
    }
}

void AddIceStep::stopAction() {
    // Stopping the fade also drops the actionEnd queued behind it, so a paused cream does not
    // count as finished. Its opacity stays where it was for the next playAction.
    if (cream) cream->stopAllActions();
    SoundPlayer::getInstance()->stopEffectLoop(creamSoundId);
    creamSoundId = -1;
    piping = false;
}

// Reached from the end of the fade and directly from init, where no fade has run; that is why the
// opacity is set here as well.
void AddIceStep::actionEnd(int) {
    SoundPlayer::getInstance()->stopEffectLoop(creamSoundId);
    creamSoundId = -1;
    if (cream) {
        cream->setOpacity(255);
        if (ParticleSystem* stars = ParticleSystem::create("particle/decorateParticle.plist")) {
            const Size size = cream->getContentSize();
            stars->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
            cream->addChild(stars, 20);
        }
    }
    // With an empty rectangle the next move of the bag counts as outside and goes to stopAction,
    // which clears piping. The finished cream cannot be piped again.
    if (bag) bag->setRect(Rect());
    endAllStep();
    SoundPlayer::getInstance()->playEffect("sound/decoration1 .mp3");
}
