#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ink {

using SubscriptionId = uint64_t;

// Multicast event. Subscribers added or removed while it is being raised take effect
// from the next raise; a subscriber removed mid-raise is not called afterwards.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionId subscribe(Handler handler) {
    SubscriptionId id = ++nextId_;
    entries_.push_back({id, std::move(handler)});
    return id;
  }
  void unsubscribe(SubscriptionId id) {
    for (auto& e : entries_)
      if (e.id == id) e.id = 0;
    if (depth_ == 0) compact();
  }
  void raise(Args... args) {
    ++depth_;
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (entries_[i].id == 0) continue;
      Handler h = entries_[i].handler;  // copy: the handler may unsubscribe itself
      h(args...);
    }
    if (--depth_ == 0) compact();
  }
  size_t subscriberCount() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.id != 0;
    return n;
  }
  void clear() {
    for (auto& e : entries_) e.id = 0;
    if (depth_ == 0) compact();
  }

 private:
  struct Entry {
    SubscriptionId id;
    Handler handler;
  };
  void compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
  }
  std::vector<Entry> entries_;
  SubscriptionId nextId_ = 0;
  int depth_ = 0;
};

}  // namespace ink
