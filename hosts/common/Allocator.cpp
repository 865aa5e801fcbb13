#include "hosts/common/Allocator.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace hosts {

namespace {

// Blocks from this size up are mapped on their own: a 256 × 128 RGBA picture
// and anything bigger.
constexpr int kLargeBlockBytes = 128 * 1024;
// Free space kept at the top of the heap before it is handed back. With the
// mapping threshold fixed the library no longer raises this either, and at its
// own 128 KiB nearly every free of a mid-sized block would shrink the heap only
// for the next allocation to grow it again.
constexpr int kKeptTopBytes = 4 * 1024 * 1024;

}  // namespace

void keepLargeBlocksOutOfTheHeap() {
#if defined(M_MMAP_THRESHOLD)
    // Setting the threshold also stops the library from moving it.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
#endif
}

}  // namespace hosts
