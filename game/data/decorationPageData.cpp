/*
 * Holds the decoration record and its reset, which reads each piece's texture before emptying the
 * vector gives up the references on the pieces.
 */
#include "game/data/decorationPageData.h"

#include "engine/render/TextureCache.h"

engine::Vector<FillMaterialModel*> decorationPageData::eats;
int decorationPageData::bgIndex = -1;
engine::Sprite* decorationPageData::bgSprite = nullptr;

void decorationPageData::clear() {
    for (FillMaterialModel* piece : eats) engine::TextureCache::getInstance()->removeTexture(piece->getTexture());
    eats.clear();
    bgIndex = -1;
    if (bgSprite) {
        bgSprite->release();
        bgSprite = nullptr;
    }
}
