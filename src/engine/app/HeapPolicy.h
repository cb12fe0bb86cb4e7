#pragma once
// How the C heap treats big blocks (images, atlas pages, sample buffers). glibc raises its mmap
// threshold to the size of every big block freed (up to 32 MB): from then on blocks of that size
// come from the heap and stay resident after they are freed, so each scene's transient images
// raise the process's memory for good. With fixed thresholds big blocks are mapped on their own
// and handed back when freed, and free heap above 1 MB is returned.
namespace ink {

// Once per process, before the first big allocation (the engine does it when made).
void keepHeapNearUse();

}  // namespace ink
