#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/widgets/Button.h"
#include "game/widgets/MoveSprite.h"
#include "game/widgets/MyBaseAdapter.h"
#include "tests/support/GLFixture.h"
#include "tests/support/GameFixture.h"

namespace list_testing {

/// An adapter whose items are plain-coloured pictures of the given sizes:
/// `Button`s, or `MoveSprite`s of move type 0 limited to `dragRect`.
class SizedAdapter : public MyBaseAdapter {
public:
    static SizedAdapter* create(const std::vector<engine::Size>& sizes, bool draggable = false,
                                const engine::Rect& dragRect = engine::Rect(-5000, -5000, 10000, 10000)) {
        auto* adapter = new SizedAdapter(sizes, draggable, dragRect);
        adapter->autorelease();
        return adapter;
    }

    EventSprite* getItem(int index) override {
        if (index < 0 || index >= getCount()) return nullptr;
        const engine::Size& s = sizes[static_cast<size_t>(index)];
        // Each item its own shade, so that screenshots tell them apart.
        const auto shade = static_cast<uint8_t>(60 + (index * 47) % 190);
        engine::Texture2D* texture = testing_support::makeTexture(
            static_cast<int>(s.width), static_cast<int>(s.height),
            [shade](int, int) { return engine::Color4B(shade, 120, 255 - shade, 255); });
        if (!draggable) return Button::createWithTex(texture);
        MoveSprite* item = MoveSprite::createWithTex(texture);
        item->setMoveType(kMoveBackOutside);
        item->setRect(dragRect);
        return item;
    }

private:
    SizedAdapter(const std::vector<engine::Size>& s, bool drag, const engine::Rect& rect)
        : MyBaseAdapter(std::vector<std::string>(s.size(), "sized")), sizes(s), draggable(drag), dragRect(rect) {}

    std::vector<engine::Size> sizes;
    bool draggable;
    engine::Rect dragRect;
};

/// The game fixture with a running scene holding one layer at the origin.
class ListFixture : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        runScene(scene);
    }

    engine::Layer* layer = nullptr;
};

/// Every click the view reports: (index, item).
struct ClickLog {
    std::vector<int> indices;
    std::vector<EventSprite*> items;
    MyBaseAdapter::ItemClick recorder() {
        return [this](EventSprite* item, int index, MyScollView*) {
            indices.push_back(index);
            items.push_back(item);
        };
    }
};

}  // namespace list_testing
