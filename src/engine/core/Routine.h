#pragma once
// Timed routines as C++20 coroutines. A routine returns Routine and waits with
//   co_await WaitForSeconds(1.5f);          // game time (stands still at time scale 0)
//   co_await WaitForSecondsRealtime(0.5f);  // real time
//   co_await NextFrame();                   // one logic step
//   co_await EndOfFrame();                  // after every Update of this step
//   co_await WaitUntil([&]{ return done; });
//   co_await OtherRoutine();                // runs a nested routine to its end
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ink {

enum class WaitKind { Frame, GameSeconds, RealSeconds, EndOfFrame, Until };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::Frame;
    float seconds = 0.0f;    // requested wait, converted to a deadline by the scheduler
    double deadline = -1.0;  // < 0: not yet armed
    uint64_t frame = 0;      // logic step in which it suspended
    std::function<bool()> until;
    std::coroutine_handle<promise_type> child;  // nested routine being awaited

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a Routine runs it as a child until it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle parent) {
    parent.promise().child = release();
    parent.promise().wait = WaitKind::Frame;
    parent.promise().deadline = -1.0;
  }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::GameSeconds;
    h.promise().seconds = seconds;
    h.promise().deadline = -1.0;
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::RealSeconds;
    h.promise().seconds = seconds;
    h.promise().deadline = -1.0;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().wait = WaitKind::Frame; }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().wait = WaitKind::EndOfFrame; }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::Until;
    h.promise().until = predicate;
  }
  void await_resume() const noexcept {}
};

}  // namespace ink
