#include "hosts/common/Allocator.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace hosts {

namespace {

// Blocks from this size up are mapped on their own: a 256 × 128 RGBA picture
// and anything bigger.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

void keepLargeBlocksOutOfTheHeap() {
#if defined(M_MMAP_THRESHOLD)
    // Setting the threshold also stops the library from moving it.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace hosts
