#include "engine/app/HeapPolicy.h"

#include <cstddef>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ink {

void keepHeapNearUse() {
#if defined(__GLIBC__)
  static const bool done = [] {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);   // bytes: blocks from this size are mapped on their own
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);  // bytes of free heap top kept
    return true;
  }();
  (void)done;
#endif
}

}  // namespace ink
