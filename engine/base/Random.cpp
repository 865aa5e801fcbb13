#include "engine/base/Random.h"

#include <stdlib.h>

namespace engine {

namespace {
std::function<uint32_t()>& arcSource() {
    static std::function<uint32_t()> source;
    return source;
}
}  // namespace

void seedRandom(long seed) { srand48(seed); }

uint32_t arc4random() {
    if (arcSource()) return arcSource()();
    return ::arc4random();
}

void setArc4RandomSource(std::function<uint32_t()> source) { arcSource() = std::move(source); }

}  // namespace engine

// The game draws with plain rand(); on the phones that is the 48-bit generator.
// Defining it here makes the executables resolve rand() to the same sequence.
extern "C" int rand(void) noexcept { return static_cast<int>(lrand48()); }
extern "C" void srand(unsigned int seed) noexcept { srand48(static_cast<long>(seed)); }
