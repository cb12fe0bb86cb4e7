#pragma once
// Work finished on other threads hands its continuation to the main thread through this
// queue; the game loop drains it once per frame. post() may be called from any thread.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace ink {

class MainThreadQueue {
 public:
  using Task = std::function<void()>;

  void post(Task task);
  // Runs every task posted before the call, in order; tasks they post run at the next drain.
  // Main thread only. Returns how many ran.
  std::size_t drain();
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace ink
