/*
 * Defines the texts used to find values in a flavour's dictionary. They must match the catalogue's
 * keys exactly, including upper and lower case, or the lookup in Flavor finds nothing and answers
 * empty.
 */
#include "game/data/Flavor_key.h"

// The one key whose text differs from its member name.
const std::string Flavor_key::addStep = "showAdd";
const std::string Flavor_key::juicePath = "juicePath";
const std::string Flavor_key::juiceRotePath = "juiceRotePath";
const std::string Flavor_key::juiceFallPath = "juiceFallPath";
const std::string Flavor_key::juiceinBowlPath = "juiceinBowlPath";
const std::string Flavor_key::down_butter = "down_butter";
const std::string Flavor_key::on_butter = "on_butter";
const std::string Flavor_key::down_flavor = "down_flavor";
const std::string Flavor_key::on_flavor = "on_flavor";
const std::string Flavor_key::boneParticle = "boneParticle";
const std::string Flavor_key::pourInbowlPath = "pourInbowlPath";
const std::string Flavor_key::pourFallPath = "pourFallPath";
const std::string Flavor_key::pourInpanPath = "pourInpanPath";
const std::string Flavor_key::bakeEndCake = "bakeEndCake";
const std::string Flavor_key::decCake = "decCake";
