#pragma once

#include <cstdlib>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "framework/RWVisibleRect.h"
#include "game/data/DecorationReader.h"
#include "game/data/PageData.h"
#include "game/data/decorationPageData.h"
#include "game/decoration/FillMaterialModel.h"
#include "game/eating/AnimaLayer.h"
#include "tests/support/GameFixture.h"

namespace eating_testing {

/// The game fixture of the eating and party screens: the characters
/// registered and the step records cleared (six empty holes), as after a
/// cupcake's records are cleared; the game fixture resets the rest.
class EatingFixture : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(registerCharacters());
        PageData::clear();
    }

    /// Taps the centre of `node`.
    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& s = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(s.width * 0.5f, s.height * 0.5f));
        tap(at.x, at.y);
    }
    /// Item `index` of decoration category `category` placed at design point
    /// (x, y) and pushed onto the decoration record.
    static FillMaterialModel* placePiece(const char* category, int index, float x, float y) {
        const std::string path = DecorationReader::getInstance()->getDecPath(category, index);
        FillMaterialModel* piece = FillMaterialModel::create(path);
        if (!piece) return nullptr;
        piece->setPosition(namespaceRW::RWVisibleRect::getRealPoint(x, y));
        decorationPageData::eats.pushBack(piece);
        return piece;
    }
    /// The folder a drawn test writes its pictures to: $CUPCAKE_SHOTS when set, else the writable folder.
    std::string shotsFolder() const {
        const char* keep = std::getenv("CUPCAKE_SHOTS");
        return keep ? std::string(keep) + "/" : writable;
    }
};

}  // namespace eating_testing
