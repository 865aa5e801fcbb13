#pragma once

#include <string>

/// The flavour names, the keys of the flavour catalogue's root dictionary.
class FlavorType {
public:
    static const std::string typeChocolate;
    static const std::string typeKeyLime;
    static const std::string typeVanilla;
    static const std::string typeStrawberry;
    static const std::string typeRedVelvent;
    static const std::string typeCinnamon;
    static const std::string typechocolatePeanut;
    static const std::string typePinkLemonade;
    static const std::string typeTieDyeCupcake;
    /// Not a flavour; nothing reads it.
    static const std::string type_null;
};

/// The nine flavours in catalogue order: a flavour's number is its index here.
extern const std::string names[9];
