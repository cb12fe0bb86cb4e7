#pragma once
// Fetches a small document by address: http:// and https:// through libcurl, file:// and
// plain paths from disk. Blocking, but never past the total time-out, and it gives up soon
// after `cancel` is set; callers run it on a worker thread. A path that never answers (a FIFO
// nobody writes, a device) is read without blocking and ends with the time-out.
#include <atomic>
#include <cstddef>
#include <string>

namespace ink {

struct FetchResult {
  bool ok = false;
  std::string body;
  std::string error;  // why not, when !ok (no secrets: the address is the caller's to show)
  long httpStatus = 0;
};

struct FetchOptions {
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 10000;
  std::size_t maxBytes = 64 * 1024;           // larger answers are refused
  const std::atomic<bool>* cancel = nullptr;  // set: give up as soon as possible (null = never)
};

FetchResult FetchUrl(const std::string& address, const FetchOptions& options = {});

}  // namespace ink
