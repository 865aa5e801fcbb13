/*
 * Keeps a single selection over a list of buttons by swapping pictures on the view's items. Taps
 * arrive through itemClick, which the constructor binds to chaneBtnClick; the callables given from
 * outside are stored separately and called from there.
 */
#include "game/widgets/ChangeBtnAdapter.h"

#include "engine/scene/Sprite.h"
#include "game/widgets/Button.h"
#include "game/widgets/MyScollView.h"

ChangeBtnAdapter* ChangeBtnAdapter::create(const std::vector<std::string>& paths) {
    auto* adapter = new ChangeBtnAdapter(paths);
    adapter->autorelease();
    return adapter;
}

ChangeBtnAdapter::ChangeBtnAdapter(const std::vector<std::string>& paths) : MyBaseAdapter(paths) {
    itemClick = [this](EventSprite* item, int index, MyScollView* v) { chaneBtnClick(item, index, v); };
}

EventSprite* ChangeBtnAdapter::getItem(int index) { return MyBaseAdapter::getItem(index); }

// Goes to selectClick, not itemClick, since overwriting itemClick would cut off the selection
// handling.
void ChangeBtnAdapter::setItemClick(const ItemClick& c) { selectClick = c; }

void ChangeBtnAdapter::setUpItemClick(const ItemClick& c) { unselectClick = c; }

void ChangeBtnAdapter::showPicture(int index, const std::vector<std::string>& paths) {
    // The sign is tested before the cast, as −1 would become a huge unsigned index.
    if (!view || index < 0 || static_cast<size_t>(index) >= paths.size()) return;
    const auto& items = view->getItems();
    if (static_cast<size_t>(index) >= items.size()) return;
    engine::Sprite* picture = engine::Sprite::create(paths[static_cast<size_t>(index)]);
    if (picture && picture->getSpriteFrame()) items.at(static_cast<size_t>(index))->setSpriteFrame(picture->getSpriteFrame());
}

void ChangeBtnAdapter::chaneBtnClick(EventSprite* item, int index, MyScollView* v) {
    // With item 2 selected, a tap on item 4 restores picture 2, selects 4 and calls selectClick. A
    // second tap on 4 restores it, sets −1 and calls unselectClick. The index changes before
    // either call, so a callable reads the new state.
    if (selectedIndex != -1) showPicture(selectedIndex, imagePaths);
    if (index == selectedIndex) {
        selectedIndex = -1;
        if (ItemClick c = unselectClick) {
            c(item, index, v);
            return;
        }
    } else {
        selectedIndex = index;
        showPicture(index, selectedPaths);
    }
    if (ItemClick c = selectClick) c(item, index, v);
}

void ChangeBtnAdapter::click() {
    if (selectedIndex != -1 && view) showPicture(selectedIndex, imagePaths);
    selectedIndex = -1;
}
