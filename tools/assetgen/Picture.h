#pragma once

#include "Painter.h"

#include <string>
#include <vector>

namespace assetgen {

/// How a picture is drawn. Each kind is one drawing function in Art.cpp, parameterised by the picture's
/// two colours, its variant number and its label.
enum class Art {
    // Full-screen, opaque.
    BgKitchen, BgShop, BgStudio, BgParty, BgTheme,
    Counter,
    // Kitchen things.
    Bowl, HandMixer, Whisk, StandMixer, FlourBag, Bottle, PourBottle, Stream, Mound, Puddle, Yolk,
    EggCrack, Egg, EggDish, Plate, PowderBox, Butter, SugarBowl, SugarPile, Spoon, MuffinPan, PaperCup,
    Tray, BatterTop, BatterInBowl, BatterInCup, PouringBowl, PouringBatter, PouringStream, Oven, Knob, OvenInner, OvenLight, OvenGlass, OvenBurnt,
    BlinkLight, Splash, Expression, BakedCupcake, CakeTop, CreamSwirl, PipingBag, Cupcake,
    // Decoration pieces.
    Candy, Fruit, Sprinkle, Topper, Topping,
    // Interface.
    Bar, Finger, Incline, RoundButton, TextButton, Tip, PanelBox, Logo, TipFrame, Clear, Highlight,
    MaskRounded, MaskCircle, RingFrame, MoreFrame, PhotoFrame, Face, Digit, CountBg, Smiley, BigWord, AppIcon, IconBar, Icon,
    CheckMark, NamePlate, FlavorCard,
    // Particle textures and armature parts.
    Particle, BodyPart, LogoPart,
};

/// One picture of the asset contract: where it goes, its pixel size and how it looks.
struct Picture {
    std::string path;
    int w = 0;
    int h = 0;
    Art art = Art::Clear;
    Rgb a;                 ///< main colour
    Rgb b;                 ///< accent colour
    std::string label;     ///< the small name label; empty draws none
    int variant = 0;       ///< shape variant or frame number, meaning per art kind
    Art inner = Art::Clear;  ///< for Art::Icon: the art drawn inside the tile
    bool opaque = false;   ///< written without alpha (".jpg" files always are)
    std::string why;       ///< the requirement the game puts on it, for docs and review (may be empty)
};

/// The pouring bowl's picture size: its batter is drawn to fit it.
constexpr int kPourBowlW = 380;
constexpr int kPourBowlH = 270;

/// Draws `pic` into a w × h box at the painter's current transform.
void drawArt(Painter& p, const Picture& pic, double w, double h);

/// Every picture the game names, plus the pictures its layouts, armatures and particles reference.
std::vector<Picture> pictureTable();

}  // namespace assetgen
