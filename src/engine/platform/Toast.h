#pragma once
#include <deque>
#include <string>

namespace ink {

class Canvas;
class Camera;

// Short messages over everything, one at a time for about two seconds each, queued. Runs on
// real time so that it also shows while the game is paused.
class ToastService {
 public:
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr size_t kMaxQueued = 8;  // a burst of identical refusals doesn't pile up

  void show(const std::string& message);
  void update(float realSeconds);
  // The message on screen now ("" if none) and its opacity.
  const std::string& current() const { return current_; }
  float opacity() const;
  size_t queued() const { return queue_.size(); }
  void draw(Canvas& canvas, const Camera& camera) const;

 private:
  std::deque<std::string> queue_;
  std::string current_;
  float elapsed_ = 0.0f;
};

}  // namespace ink
