#include "hosts/common/Allocator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

// Freeing a big mapped block would normally raise the bar for mapping, so the
// next picture-sized block would come from the heap and stay there.
TEST(AllocatorTest, PictureSizedBlocksStayMappedAfterABigOneIsFreed) {
#if defined(M_MMAP_THRESHOLD) && defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator has no mapping threshold";
    // The settings and the heap belong to the process: in a fresh one (this
    // binary run again for this case alone) no earlier case has left free
    // space that could serve the block, and the settings reach no later case.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            hosts::keepLargeBlocksOutOfTheHeap();
            void* big = std::malloc(8u << 20);
            if (!big) std::_Exit(2);
            std::free(big);
            const size_t mappedBefore = mallinfo2().hblks;
            void* picture = std::malloc(1u << 20);
            if (!picture) std::_Exit(2);
            const bool mapped = mallinfo2().hblks == mappedBefore + 1;
            std::free(picture);
            std::_Exit(mapped ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
#else
    GTEST_SKIP() << "no mapping threshold in this C library";
#endif
}

}  // namespace
