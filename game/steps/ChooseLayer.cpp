/*
 * Lets the player pick a flavour from a carousel of pages and carries the choice to the mixing
 * screen. init builds the carousel, and the first entry rolls it from the last page to the first
 * with input switched off, then installs the tap handler. A tap goes to touchEnd, which stores the
 * page's index in the shared Flavor, marks the page and reveals the next button. nextClick then
 * creates AddStepLayer. A single particle effect serves as the mark and is moved from page to
 * page.
 */
#include "game/steps/ChooseLayer.h"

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
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "game/data/Flavor.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/steps/AddStepLayer.h"
#include "game/widgets/EventSprite.h"
#include "game/widgets/MyIapBtnAdapter.h"
#include "game/widgets/PageControl.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

constexpr int kLastPage = 8;
constexpr float kCarouselHeight = 700.0f;
constexpr float kPageSpace = -5.0f;
constexpr float kMinScale = 0.68f;

}  // namespace

ChooseLayer* ChooseLayer::create() { return createInit<ChooseLayer>(); }

// Gives back the reference taken in init, which is separate from the one a page holds while the
// particles hang on it.
ChooseLayer::~ChooseLayer() {
    if (selectionParticle) selectionParticle->release();
}

bool ChooseLayer::init() {
    if (!ByBaseStep::init()) return false;
    if (!initBgSprite("PNG/Cake choice/background.jpg")) return false;

    uiRoot = ui::LayoutReader::widgetFromJsonFile("trellisUi/select.json");
    if (uiRoot) {
        addChild(uiRoot, 1);
        nextButton = ui::Helper::seekWidgetByName(uiRoot, "public_btn_next");
        // The button stays hidden until touchEnd has stored a flavour.
        if (nextButton) nextButton->setVisible(false);
        if (ui::Widget* tip = ui::Helper::seekWidgetByName(uiRoot, "select_tips")) tip->setVisible(false);
    }

    MyIapBtnAdapter* adapter = MyIapBtnAdapter::create(Flavor::getInstance()->getChoosePath());
    carousel = PageControl::create(Director::getInstance()->getVisibleSize().width, kCarouselHeight);
    if (!carousel) return false;
    carousel->setSpace(kPageSpace);
    RWVisibleRect::setPosition(carousel, 320.0f, 480.0f);
    carousel->setDirection(ScrollView::Direction::HORIZONTAL);
    carousel->setMinScale(kMinScale);
    carousel->setAdapter(adapter);
    // The mark disappears while the carousel moves and returns when a page is reported. Both
    // callbacks check the pointer, as the particles are created further down and may fail to load.
    // Before the first tap they have no parent, so switching their visibility shows nothing.
    carousel->moveCallback = [this] {
        if (selectionParticle) selectionParticle->setVisible(false);
    };
    carousel->pageCallback = [this](int, EventSprite*) {
        if (selectionParticle) selectionParticle->setVisible(true);
    };

    const std::vector<std::string> points = Flavor::getInstance()->getChoosePoint();
    const auto& pages = carousel->getItems();
    // Stops at the shorter of the two lists: with 5 pages and 3 paths, pages 3 and 4 stay without
    // a label.
    for (size_t i = 0; i < pages.size() && i < points.size(); ++i) {
        EventSprite* page = pages.at(i);
        log("path==%s", points[i].c_str());
        Sprite* label = Sprite::create(points[i]);
        // A missing picture leaves the page without its second picture.
        if (!label) continue;
        label->setScale(0.5f);
        label->setPosition(Vec2(page->getContentSize().width * 0.5f, 0.0f));
        page->addChild(label, 2);
    }
    addChild(carousel, 2);

    selectionParticle = ParticleSystem::create("particle/knifeParticl.plist");
    if (selectionParticle) {
        selectionParticle->setPositionType(ParticleSystem::PositionType::GROUPED);
        // The particles have no parent until the first tap and lose it briefly with each new
        // choice, so this reference has to keep them alive.
        selectionParticle->retain();
    }
    return true;
}

void ChooseLayer::onEnterTransitionDidFinish() {
    ByBaseStep::onEnterTransitionDidFinish();
    SoundPlayer::getInstance()->playBackGroundMusic("sound/sunny-advert.mp3");
    AppManager::getInstance()->setBannerAdVisible(true);
    // Music and banner are renewed on every entry, whereas the roll and the installation of the
    // tap handler happen once.
    if (!firstEntry) return;
    firstEntry = false;

    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    // This switches off the Director's dispatcher, not just this layer's touches, so a tap cannot
    // disturb the roll. The delayed callback below turns it on again; any change to that callback
    // must still reach the setEnabled(true) at its end.
    input->setEnabled(false);
    carousel->showPage(kLastPage, false);
    carousel->showPage(0, kRollSeconds);
    runAction(Sequence::create(DelayTime::create(kEntranceSeconds), CallFunc::create([this, input] {
                                   if (uiRoot) {
                                       if (ui::Widget* tip = ui::Helper::seekWidgetByName(uiRoot, "select_tips")) {
                                           ActionHelper::show(tip, tip->getPosition(), ActionHelper::kShowRight,
                                                              nullptr, 1.0f, 0.8f);
                                           tip->setVisible(true);
                                       }
                                   }
                                   runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] {
                                                                  SoundPlayer::getInstance()->playEffect(
                                                                      "sound/swish.mp3");
                                                              })));
                                   if (MyBaseAdapter* adapter = carousel->getAdapter()) {
                                       // Taps on pages are connected after the entrance, so
                                       // touchEnd cannot run before it is over.
                                       adapter->setItemClick([this](EventSprite* item, int index, MyScollView* view) {
                                           touchEnd(item, index, view);
                                       });
                                   }
                                   input->setEnabled(true);
                               })));
}

void ChooseLayer::touchEnd(EventSprite* item, int index, MyScollView*) {
    if (!item) return;
    // All pages are stopped, not just the previous choice, so that the newly tapped one is left as
    // the sole jumper and a repeated tap does not stack a second jump on the same page.
    for (EventSprite* page : carousel->getItems()) page->stopAllActions();
    carousel->scaleNode(0.0f);
    // Two hops of height 60 in 0.8 s without sideways movement, then 2 s of rest, repeat every 2.8
    // s.
    item->runAction(RepeatForever::create(
        Sequence::create(JumpBy::create(0.8f, Vec2(0.0f, 0.0f), 60.0f, 2), DelayTime::create(2.0f))));
    // The page's index is used directly as the flavour, so the order of the pages must match the
    // numbering in Flavor.
    Flavor::getInstance()->setFlavor(index);
    if (nextButton && !nextButton->isVisible()) nextButton->setVisible(true);
    SoundPlayer::getInstance()->playEffect("sound/choose.mp3");
    if (selectionParticle) {
        // A node can have one parent at a time, so the mark leaves the old page before it joins
        // the new one, even if both are the same page.
        if (selectionParticle->getParent()) selectionParticle->removeFromParent();
        selectionParticle->setVisible(true);
        const Size& size = item->getContentSize();
        selectionParticle->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
        item->addChild(selectionParticle, 4);
    }
}

// The mixing screen is created before anything else changes. If that fails, the function returns
// without calling the base handler, and the player can choose or press again.
void ChooseLayer::nextClick() {
    AddStepLayer* mixing = AddStepLayer::create();
    if (!mixing) {
        log("ChooseLayer: the mixing screen could not be made; staying");
        return;
    }
    GameControl::getInstance()->setNextScene(MyGameScene::create(mixing));
    ByBaseStep::nextClick();
}
