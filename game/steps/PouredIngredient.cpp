/*
 * Turns an ingredient name into the full set of pictures, points and flags that describe how it is
 * poured. Three of the ingredients are fixed, while the juice takes its pictures from the chosen
 * flavour at the moment of the call.
 */
#include "game/steps/PouredIngredient.h"

#include "game/data/Flavor.h"
#include "game/data/Flavor_key.h"

namespace {

// Added to each y below; the flour's spot, for example, ends at 587 - 50 = 537.
constexpr float kOffsetY = -50.0f;
// These strings are built during static initialisation, so named must not be called from another
// file's static initialiser.
const std::string kIn = "PNG/Cake production/ingredients/";
const std::string kPour = "PNG/Cake production/pour/";
const std::string kBowl = "PNG/Cake production/bowl/";

}  // namespace

// Matches the exact, case-sensitive name and fills a local copy first, so out stays untouched when
// the result is false.
bool PouredIngredient::named(const std::string& name, PouredIngredient& out) {
    PouredIngredient p;
    if (name == "showFlour") {
        p.container = kIn + "flour.png";
        p.z = 12;
        p.rest = {520.5f, kOffsetY + 383.0f + 100.0f};
        p.spot = {478.0f, kOffsetY + 587.0f};
        // Without a pouring picture the flour's own container is turned instead, to an angle
        // beyond kPourAngle (-44).
        p.pourRotation = -61.0f;
        p.streamFormat = kPour + "flour_%d.png";
        p.streamPoint = {452.0f, kOffsetY + 563.0f};
        p.inBowl = kBowl + "flour.png";
        // Below the default of 1 that the other ingredients keep.
        p.inBowlZ = 0;
        p.rises = true;
        p.sound = "sound/add_powder.mp3";
        p.particles = true;
    } else if (name == "showWater") {
        p.container = kIn + "Soda water.png";
        p.z = 13;
        p.rest = {496.0f, kOffsetY + 316.5f};
        p.spot = {441.0f, kOffsetY + 556.75f};
        p.pourPicture = kPour + "soda.png";
        // Lies 10.25 left of and 31 below spot; vanilla and juice use the same shift.
        p.pourPoint = {430.75f, kOffsetY + 525.75f};
        p.streamFormat = kPour + "soda_%d.png";
        p.streamPoint = p.pourPoint;
        p.inBowl = kBowl + "soda.png";
        p.sound = "sound/add water.mp3";
    } else if (name == "showVanilla") {
        p.container = kIn + "vanilla.png";
        p.z = 11;
        p.rest = {477.5f, kOffsetY + 443.5f + 50.0f};
        p.spot = {426.0f, kOffsetY + 561.75f};
        p.behindBowl = false;
        p.pourPicture = kPour + "vanilla.png";
        p.pourPoint = {415.75f, kOffsetY + 530.75f};
        p.streamFormat = kPour + "vanilla_%d.png";
        p.streamPoint = p.pourPoint;
        p.inBowl = kBowl + "Vanilla.png";
        p.sound = "sound/add water.mp3";
    } else if (name == "showJuice") {
        // The paths are copied now, so a flavour chosen later needs a new call.
        Flavor* flavor = Flavor::getInstance();
        p.container = flavor->getStringByTag(Flavor_key::juicePath);
        p.containerNoCache = true;
        p.z = 4;
        p.fromLeft = true;
        p.rest = {131.5f, kOffsetY + 488.5f + 50.0f};
        p.spot = {476.0f, kOffsetY + 656.75f};
        p.pourPicture = flavor->getStringByTag(Flavor_key::juiceRotePath);
        p.pourPoint = {465.75f, kOffsetY + 625.75f};
        p.streamFormat = flavor->getStringByTag(Flavor_key::juiceFallPath);
        // Unlike soda and vanilla, the juice stream has its own point, 110 left of and 95 below
        // pourPoint.
        p.streamPoint = {355.75f, kOffsetY + 530.75f};
        p.inBowl = flavor->getStringByTag(Flavor_key::juiceinBowlPath);
        p.sound = "sound/add water.mp3";
    } else {
        return false;
    }
    out = p;
    return true;
}
