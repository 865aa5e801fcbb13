/*
 * Turns the records of the earlier steps back into sprites, from the bottom up: paper cup, cake,
 * cream, then the decoration pieces. The cup goes straight onto `cupParent`, while the food goes
 * through `add`, so a caller can treat what is eaten differently from what stays. Each layer is
 * optional.
 */
#include "game/eating/DecoratedCupcake.h"

#include <cstdio>

#include "engine/scene/Sprite.h"
#include "framework/RWVisibleRect.h"
#include "framework/TrellisHelper.h"
#include "game/data/Category.h"
#include "game/data/DecorationReader.h"
#include "game/data/Flavor.h"
#include "game/data/Flavor_key.h"
#include "game/data/addCupPanData.h"
#include "game/data/addIcePageData.h"
#include "game/data/decorationPageData.h"
#include "game/decoration/FillMaterialModel.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

const char* const kCupFormat = "PNG/decoration/Paper cups/paper-cups_%d.png";
// The cupcake is the one baked in the pan's fourth hole.
constexpr int kCupHole = 3;
// The cake's place on the paper cup, in the cup picture's own points.
const Vec2 kCakeOnCup(158.0f, 194.0f);
// Where the cake sits without a cup: the same place for the 316 × 226 cup at (320, 460).
constexpr float kCakeWithoutCupY = 460.0f - 113.0f + 194.0f;

}  // namespace

Sprite* rebuildDecoratedCupcake(const char* screen, Node* cupParent, const std::function<void(Sprite*, int)>& add) {
    const int design = addCupPanData::cupToShow(kCupHole, screen);
    Sprite* cup = nullptr;
    if (design >= 0) {
        char path[128];
        std::snprintf(path, sizeof path, kCupFormat, design);
        cup = TrellisHelper::spriteCreateWithNoCache(path);
        // Used when the cup picture is missing: y is 460 - 113 + 194 = 541, the height the cake
        // would have on a real cup.
        Vec2 cakeAt = RWVisibleRect::getRealPoint(320.0f, kCakeWithoutCupY);
        if (cup) {
            RWVisibleRect::setPosition(cup, 320.0f, 460.0f);
            cupParent->addChild(cup, 0);
            // The cup must be placed and have its parent by now, since the conversion runs through
            // both.
            cakeAt = cup->convertToWorldSpace(kCakeOnCup);
        }
        if (Sprite* cake = Sprite::create(Flavor::getInstance()->getStringByTag(Flavor_key::decCake))) {
            cake->setPosition(cakeAt);
            add(cake, 0);
        }
    }
    const int ice = addIcePageData::getIceIndex();
    // -1 means no cream was chosen.
    if (ice != -1) {
        if (Sprite* cream = Sprite::create(DecorationReader::getInstance()->getDecPath(Category::categorty_cream, ice))) {
            RWVisibleRect::setPosition(cream, 320.0f, 607.0f);
            add(cream, 0);
        }
    }
    for (FillMaterialModel* piece : decorationPageData::eats) {
        // A new sprite is made from the path, so the recorded piece keeps its own parent and
        // state.
        Sprite* copy = Sprite::create(piece->getResourceName());
        if (!copy) continue;
        copy->setPosition(piece->getPosition());
        copy->setScale(piece->getScaleX(), piece->getScaleY());
        copy->setRotation(piece->getRotation());
        add(copy, piece->getLocalZOrder());
    }
    return cup;
}
