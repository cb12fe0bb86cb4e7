/*
 * A mutex guards the task list; drain() swaps it out under the lock and runs the batch unlocked,
 * so a running task can call post() without deadlock.
 */
#include "engine/services/MainThreadQueue.h"

namespace ink {

void MainThreadQueue::post(Task task) {
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::drain() {
  std::vector<Task> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(tasks_);
  }
  for (auto& t : batch)
    if (t) t();
  return batch.size();
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tasks_.size();
}

}  // namespace ink
