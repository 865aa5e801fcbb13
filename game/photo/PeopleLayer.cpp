/*
 * Keeps three characters in step with an order of numbers held in GameData: entry 0 names the one
 * in front, entries 1 and 2 the two behind. Taps and the idle prompt both go through bringToFront,
 * which locks the characters until swapDone runs. Pictures take another path: a button or an add
 * mark stores a number in GameData::ajustPeopleIndex, the camera or the album leads on to the
 * adjust screen, and upDateCurent puts the saved face on the character with that number.
 */
#include "game/photo/PeopleLayer.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "framework/ActionHelper.h"
#include "framework/EventPromotLayer.h"
#include "framework/RWVisibleRect.h"
#include "game/bridges/AlumnAdapter.h"
#include "game/data/GameData.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/photo/ContorlLayer.h"
#include "game/steps/ChooseLayer.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/MultiSprite.h"

using namespace engine;

namespace {
const char* const kLayout = "trellisUi/photo.json";
const char* const kBackground = "PNG/photographic/photographic.jpg";
const char* const kBlankFace = "takePhoto/photo/face.png";
constexpr int kPromptZ = 900;

/// The stored order, or 1, 2, 3 when it is not a full line-up of the three.
std::vector<int> currentOrder() {
    // A stored {2, 3, 1} sorts to {1, 2, 3} and is returned as it is. An empty list or {1, 1, 3}
    // does not, and is replaced in GameData as well, so callers can read entries 0 to 2 without
    // checking.
    std::vector<int> order = GameData::getPeopleIndex();
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != std::vector<int>{1, 2, 3}) {
        order = {1, 2, 3};
        GameData::setPeopleIndex(order);
    }
    return order;
}

/// Swaps the first entry equal to `number` with entry 0 and stores the order.
void swapWithFront(int number) {
    std::vector<int> order = currentOrder();
    auto it = std::find(order.begin(), order.end(), number);
    if (it == order.end()) return;
    // With {1, 2, 3} and number 3 the result is {3, 2, 1}: the old front takes the place the new
    // one left and the third stays put.
    std::iter_swap(order.begin(), it);
    GameData::setPeopleIndex(order);
}
}  // namespace

// Indexed by position in the order, not by character number. The negative x scale of the last
// entry mirrors its character, and upDateCurent reads that sign to choose the side for the run-in.
const PeopleLayer::Place PeopleLayer::kPlaces[3] = {
    {530.0f, 200.0f, 0.75f, 0.75f, ActionHelper::kShowRight},
    {410.0f, 459.0f, 0.6f, 0.6f, ActionHelper::kShowRight},
    {217.0f, 463.0f, -0.6f, 0.6f, ActionHelper::kShowLeft},
};

PeopleLayer* PeopleLayer::create() { return createInit<PeopleLayer>(); }

PeopleLayer::~PeopleLayer() {
    // The album may still be open when the screen goes without leaving the stage.
    AlumnAdapter::getInstance()->albumCallback = nullptr;
}

bool PeopleLayer::init() {
    if (!ByBaseStep::init()) return false;
    if (!initBgSprite(kBackground)) return false;
    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) {
        addChild(uiRoot, 100);
    } else {
        log("PeopleLayer: no layout %s, the line-up has no buttons", kLayout);
    }
    for (int n = 1; n <= 3; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "NewAnimation%d", n);
        KZ_Model* character = KZ_Model::createModel(name);
        characters[n - 1] = character;
        if (!character) {
            log("PeopleLayer: no character %s", name);
            continue;
        }
        // From here on the tag is the character's number: wearFace picks the picture by it and
        // bringToFront finds the entry to swap by it.
        character->setTag(n);
        addChild(character, 6 - n);
        character->hideFace();
        character->endedCallback = [this](KZ_Model* sender, Touch* touch) { touchBoneEnd(sender, touch); };
        character->addCallback = [this](KZ_Model* sender) { addBoneClick(sender); };
    }
    initPeople();
    return true;
}

void PeopleLayer::initPeople() {
    const std::vector<int> order = currentOrder();
    for (int i = 0; i < 3; ++i) {
        KZ_Model* character = getCharacter(order[i]);
        if (!character) continue;
        // With the order {2, 1, 3}, character 2 gets place 0 and z 6, character 1 place 1 and z 5,
        // character 3 place 2 and z 4, so the front one is drawn over the others.
        const Place& place = kPlaces[i];
        character->setScale(place.scaleX, place.scaleY);
        character->showFromOut(namespaceRW::RWVisibleRect::getRealPoint(place.x, place.y), 0.0f, place.edge);
        wearFace(character);
        character->setLocalZOrder(6 - i);
    }
}

void PeopleLayer::onEnterTransitionDidFinish() {
    ByBaseStep::onEnterTransitionDidFinish();
    makeIdlePrompt();
}

void PeopleLayer::onExitTransitionDidStart() {
    AlumnAdapter::getInstance()->albumCallback = nullptr;
    ByBaseStep::onExitTransitionDidStart();
}

void PeopleLayer::makeIdlePrompt() {
    idlePrompt = EventPromotLayer::create();
    idlePrompt->setTime(kIdleSeconds);
    addChild(idlePrompt, kPromptZ);
    idlePrompt->setCallbakc([this] { showTime(); });
}

KZ_Model* PeopleLayer::getCharacter(int number) const {
    return number >= 1 && number <= 3 ? characters[number - 1] : nullptr;
}

// Two levels up, because the line-up's parent is the host's clipping node. Null when the layer
// hangs anywhere else, so callers test the result.
ContorlLayer* PeopleLayer::host() const {
    return getParent() ? dynamic_cast<ContorlLayer*>(getParent()->getParent()) : nullptr;
}

void PeopleLayer::wearFace(KZ_Model* character) {
    if (Sprite* head = KZ_Model::loadHeadPicture(character->getTag())) {
        character->changeFace(head->getSpriteFrame());
        character->showBtn();
        return;
    }
    if (Sprite* blank = Sprite::create(kBlankFace)) character->changeFace(blank->getSpriteFrame());
    character->showAdd();
}

void PeopleLayer::setAllEnabled(bool enable) {
    for (KZ_Model* character : characters) {
        if (character) character->setEnable(enable);
    }
}

void PeopleLayer::swapDone() {
    busy = false;
    setAllEnabled(true);
}

void PeopleLayer::bringToFront(KZ_Model* character) {
    busy = true;
    setAllEnabled(false);
    // Must be looked up before swapWithFront runs below, because after it entry 0 is `character`
    // itself. The order is stored while the swap is still moving, so a photo asked for meanwhile
    // already belongs to the new front character.
    KZ_Model* front = getCharacter(currentOrder()[0]);
    const int number = character->getTag();
    character->changeFocure(front, [this] { swapDone(); });
    swapWithFront(number);
}

void PeopleLayer::touchBoneEnd(KZ_Model* character, Touch*) {
    if (busy || !character) return;
    bringToFront(character);
}

void PeopleLayer::showTime() {
    if (busy) return;
    // k is 1 or 2, never 0, so the front entry is not picked: with {3, 1, 2} and k = 2, character
    // 2 comes forward.
    const int k = static_cast<int>(lrand48() % 2) + 1;
    KZ_Model* character = getCharacter(currentOrder()[k]);
    if (!character) return;
    bringToFront(character);
}

void PeopleLayer::addBoneClick(KZ_Model* character) {
    if (!character) return;
    // The marked character need not be the front one, so its own number is stored for upDateCurent
    // to find it by.
    GameData::ajustPeopleIndex = character->getTag();
    if (ContorlLayer* h = host()) h->goToPhoToLayer();
}

void PeopleLayer::touchEnd(ui::Widget* widget) {
    const std::string& name = widget->getName();
    if (name == "photo_btn_take") {
        GameData::ajustPeopleIndex = currentOrder()[0];
        if (ContorlLayer* h = host()) h->goToPhoToLayer();
    } else if (name == "photo_btn_album") {
        AlumnAdapter::getInstance()->albumCallback = [this](Texture2D* texture) { albumPicked(texture); };
        // Taken away so that an idle swap cannot change the front character while the album is
        // open; albumPicked makes a new prompt.
        if (idlePrompt) {
            idlePrompt->removeFromParent();
            idlePrompt = nullptr;
        }
        AlumnAdapter::getInstance()->openAlumn();
    } else if (name == "photo_btn_share") {
        if (ContorlLayer* h = host()) h->goToShare();
    }
}

void PeopleLayer::albumPicked(Texture2D* texture) {
    // Comes before the null test, because an album closed without a choice must give the prompt
    // back too.
    if (!idlePrompt) makeIdlePrompt();
    if (!texture) return;
    GameData::adjustSprite.clear();
    GameData::ajustPeopleIndex = currentOrder()[0];
    MultiSprite* picture = MultiSprite::createWithTex(texture);
    if (!picture) return;
    GameData::adjustSprite.pushBack(picture);
    if (ContorlLayer* h = host()) h->goToAdjustLayer();
}

void PeopleLayer::upDateCurent() {
    KZ_Model* character = getCharacter(GameData::ajustPeopleIndex);
    if (!character) return;
    // While a swap is running only the face changes, and that swap's own swapDone unlocks the
    // characters. Otherwise the run-in takes 0.7 s and the unlock follows at 0.71 s, just after
    // it.
    if (!busy) {
        busy = true;
        setAllEnabled(false);
        const int edge = character->getScaleX() >= 0.0f ? ActionHelper::kShowRight : ActionHelper::kShowLeft;
        const Vec2 home = character->getPosition();  // a copy: the run-in moves the character first
        character->showFromOut(home, kRerunSeconds, edge);
        runAction(Sequence::create(DelayTime::create(kRerunDoneSeconds), CallFunc::create([this] { swapDone(); })));
    }
    wearFace(character);
}

void PeopleLayer::nextClick() {
    ChooseLayer* choice = ChooseLayer::create();
    if (!choice) {
        log("PeopleLayer: the flavour choice could not be made; staying");
        return;
    }
    // Locked before the switch, so that touchBtn drops further button releases; the base nextClick
    // opens the lock again if no switch starts.
    inputLocked = true;
    GameControl::getInstance()->setNextScene(MyGameScene::create(choice));
    ByBaseStep::nextClick();
}
