#pragma once

#include "game/decoration/DecorationLayer.h"

namespace engine {
class Layer;
class Sprite;
class Touch;
namespace ui {
class ScrollView;
}
}  // namespace engine
class FillMaterialModel;

/// The decoration screen: the chosen background on the table, the cupcake in
/// its paper cup (the pan's fourth cup, the flavour's cake, the last cream),
/// and the pieces placed on it. Candy and sprinkles are tapped onto the cake as
/// fixed pieces; a background item cross-fades the background; every other
/// item becomes a movable piece that glides to the cake. The pieces and the
/// background live in `decorationPageData`, from which the eating and party
/// screens rebuild the cupcake and a later visit restores this screen.
class DecorationLayer1 : public DecorationLayer {
public:
    /// The tap-placement area (design points, moved by the visible offset).
    static constexpr float kTapX = 21.0f;
    static constexpr float kTapY = 312.0f;
    static constexpr float kTapWidth = 568.0f;
    static constexpr float kTapHeight = 668.0f;
    /// One cell of the category strip, in design points.
    static constexpr int kCell = 154;
    /// z-orders on the screen.
    static constexpr int kCupZ = 5;
    static constexpr int kPieceLayerZ = 8;
    static constexpr int kPromptZ = 900;

    static DecorationLayer1* create();

    DecorationLayer1();
    ~DecorationLayer1() override;

    bool init() override;
    /// Asks "Are you sure you want to start over?"; always consumes the key.
    bool onBack() override;
    /// The category strip's paging buttons (after the base's reset button).
    void touchEnd(engine::ui::Widget* widget) override;
    /// To the eating screen; the decoration stays in the record.
    void nextClick() override;
    /// Back to a new icing step.
    void preClick() override;
    /// The characters come in; input and the next button are left as they are.
    void endAllStep() override;
    /// Removes every piece, empties the record and puts back the default background.
    void reset() override;
    void freeClick(EventSprite* item, int index, MyScollView* list) override;
    void onEnterTransitionDidFinish() override;

    /// Cross-fades to background `index` of "CheckBox_8" (−1 the default);
    /// nothing when it is shown already or its picture cannot be loaded.
    void changeBg(int index);

    engine::Layer* getPieceLayer() const { return pieceLayer; }
    engine::Sprite* getCup() const { return cup; }
    engine::ui::ScrollView* getCategoryStrip() const { return categoryStrip; }

private:
    /// The tap layer's ended callback while candy or sprinkles are chosen.
    void placeTapped(engine::Touch* touch);
    /// Builds the cup with the cake and the cream.
    void buildCup();
    /// The callback that takes a deleted piece out of the record.
    static void forgetPiece(FillMaterialModel* piece);

    engine::Layer* pieceLayer = nullptr;
    engine::ui::ScrollView* categoryStrip = nullptr;
    engine::Sprite* bgInUse = nullptr;
    engine::Sprite* cup = nullptr;
};
