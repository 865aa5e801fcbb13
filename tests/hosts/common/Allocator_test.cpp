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
    hosts::keepLargeBlocksOutOfTheHeap();
    void* big = std::malloc(8u << 20);
    ASSERT_NE(big, nullptr);
    std::free(big);
    const size_t mappedBefore = mallinfo2().hblks;
    void* picture = std::malloc(1u << 20);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1);
    std::free(picture);
#else
    GTEST_SKIP() << "no mapping threshold in this C library";
#endif
}

}  // namespace
