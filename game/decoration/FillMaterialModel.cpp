#include "game/decoration/FillMaterialModel.h"

#include "engine/base/Log.h"

FillMaterialModel* FillMaterialModel::create(const std::string& path) {
    auto* piece = new FillMaterialModel();
    if (piece->init(path)) {
        piece->autorelease();
        return piece;
    }
    delete piece;
    return nullptr;
}

bool FillMaterialModel::init(const std::string& path) {
    if (!initWithFile("controlTip_bg.png")) return false;
    resourceName = path;
    picture = engine::Sprite::create(path);
    if (!picture) {
        // The piece still records its path; the screens that rebuild the
        // cupcake load the picture themselves.
        engine::log("FillMaterialModel: no picture \"%s\"", path.c_str());
        return true;
    }
    picture->setPosition(engine::Vec2(kFrameSide / 2.0f, kFrameSide / 2.0f));
    addChild(picture, 0);
    return true;
}
