#include "game/data/FlavorType.h"

// `names` is built from the constants above it, so both stay in this one file:
// within a file, statics are initialised in order of definition.
const std::string FlavorType::typeChocolate = "Chocolate";
const std::string FlavorType::typeKeyLime = "KeyLime";
const std::string FlavorType::typeVanilla = "Vanilla";
const std::string FlavorType::typeStrawberry = "Strawberry";
const std::string FlavorType::typeRedVelvent = "RedVelvent";
const std::string FlavorType::typeCinnamon = "Cinnamon";
const std::string FlavorType::typechocolatePeanut = "chocolatePeanut";
const std::string FlavorType::typePinkLemonade = "PinkLemonade";
const std::string FlavorType::typeTieDyeCupcake = "TieDyeCupcake";
const std::string FlavorType::type_null = "type_null";

const std::string names[9] = {
    FlavorType::typeChocolate,  FlavorType::typeKeyLime,         FlavorType::typeVanilla,
    FlavorType::typeStrawberry, FlavorType::typeRedVelvent,      FlavorType::typeCinnamon,
    FlavorType::typechocolatePeanut, FlavorType::typePinkLemonade, FlavorType::typeTieDyeCupcake,
};
