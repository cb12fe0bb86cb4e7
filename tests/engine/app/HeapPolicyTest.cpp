#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/app/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ink {
namespace {

#if defined(__GLIBC__)
// Through volatile pointers, so the compiler cannot drop the allocations.
void* (*volatile allocate)(size_t) = std::malloc;
void (*volatile release)(void*) = std::free;

// A big image freed, then a smaller one made (a scene's backgrounds, then the next scene's): the
// second is mapped on its own, not carved from a heap grown to hold it and kept after.
TEST(HeapPolicy, BigBlocksStayMappedAfterABiggerOneWasFreed) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer brings its own allocator; glibc's figures do not move";
#endif
  keepHeapNearUse();
  // Larger than all the free heap, so it cannot come from there (what is free differs by
  // platform: 16 MB was not enough on arm64).
  const size_t kSmaller = std::max<size_t>(16u << 20, mallinfo2().fordblks + (4u << 20));
  const size_t kBig = kSmaller + (8u << 20);
  void* big = allocate(kBig);
  ASSERT_NE(big, nullptr);
  std::memset(big, 1, kBig);
  release(big);
  const size_t mappedBefore = mallinfo2().hblkhd;
  void* smaller = allocate(kSmaller);
  ASSERT_NE(smaller, nullptr);
  EXPECT_GE(mallinfo2().hblkhd, mappedBefore + kSmaller);
  release(smaller);
  EXPECT_LT(mallinfo2().hblkhd, mappedBefore + kSmaller);  // and handed back when freed
}
#endif

}  // namespace
}  // namespace ink
