/*
 * Storage for the keyed maps shared between screens, and one call that empties them together with
 * the step records, each through its own clear.
 */
#include "game/data/PageData.h"

#include "game/data/BlendToolData.h"
#include "game/data/addCupPanData.h"
#include "game/data/decorationPageData.h"

std::map<std::string, int> PageData::intData;
std::map<std::string, engine::Vec2> PageData::positionData;
engine::Map<std::string, engine::Texture2D*> PageData::picPath;

void PageData::clear() {
    intData.clear();
    positionData.clear();
    picPath.clear();
    decorationPageData::clear();
    addCupPanData::clear();
    BlendToolData::clear();
}
