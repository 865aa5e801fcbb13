#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The platform's random numbers come from the 48-bit generator: the engine
/// links its own `rand()`/`srand()` that forward to `lrand48()`/`srand48()`, so
/// every draw, `rand()` included, advances the same sequence. Seed once with
/// `seedRandom` at launch; tests seed explicitly.
void seedRandom(long seed);

/// A 32-bit random number for picks that the platform leaves to the system
/// library; tests may replace the source (an empty function restores it).
uint32_t arc4random();
void setArc4RandomSource(std::function<uint32_t()> source);

}  // namespace engine
