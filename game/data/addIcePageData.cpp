/*
 * Stores the icing choices in PageData's maps instead of members of its own, so PageData::clear
 * wipes them too. Saving takes the bag apart into texture, position and tag under one key, and
 * reading builds a new bag from those parts.
 */
#include "game/data/addIcePageData.h"

#include "engine/base/Log.h"
#include "game/data/PageData.h"
#include "game/widgets/TranslatnMoveSprite.h"

const std::string addIcePageData::tool_key = "ice_tool";
const std::string addIcePageData::ice_key = "ice_index";

void addIcePageData::saveIceIndex(int index) { PageData::intData[ice_key] = index; }

int addIcePageData::getIceIndex() {
    // find is used because operator[] would insert a 0 for a missing key, and 0 could pass for a
    // recorded cream.
    auto it = PageData::intData.find(ice_key);
    return it == PageData::intData.end() ? -1 : it->second;
}

void addIcePageData::saveAddTool(TranslatnMoveSprite* bag) {
    if (!bag) return;
    engine::Texture2D* texture = bag->getTexture();
    if (!texture) {
        engine::log("addIcePageData: the piping bag has no texture; nothing saved");
        return;
    }
    // The bag may show the very texture that is recorded already: hold it
    // before the old entry lets go of it.
    texture->retain();
    PageData::picPath.erase(tool_key);
    PageData::picPath.insert(tool_key, texture);
    // The map entry holds its own reference by now, so the temporary one is given back.
    texture->release();
    PageData::positionData[tool_key] = bag->getPosition();
    PageData::intData[tool_key] = bag->getTag();
}

TranslatnMoveSprite* addIcePageData::getAddTool() {
    engine::Texture2D* texture = PageData::picPath.at(tool_key);
    // The texture decides whether a bag is recorded; position and tag are applied only if present.
    if (!texture) return nullptr;
    TranslatnMoveSprite* bag = TranslatnMoveSprite::createWithTex(texture);
    if (!bag) {
        engine::log("addIcePageData: the piping bag could not be made from its texture");
        return nullptr;
    }
    auto position = PageData::positionData.find(tool_key);
    if (position != PageData::positionData.end()) bag->setPosition(position->second);
    auto tag = PageData::intData.find(tool_key);
    if (tag != PageData::intData.end()) bag->setTag(tag->second);
    return bag;
}

void addIcePageData::clear() {
    PageData::picPath.clear();
    PageData::positionData.erase(tool_key);
    PageData::intData.erase(tool_key);
}
