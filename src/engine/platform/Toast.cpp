/*
 * Keeps one message on screen and the rest in a first-in, first-out queue. show() filters and
 * queues, update() ages the current message and brings in the next, and draw() paints it with the
 * opacity worked out from the same elapsed time.
 */
#include "engine/platform/Toast.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Camera.h"

namespace ink {

void ToastService::show(const std::string& message) {
  if (message.empty()) return;
  if (!queue_.empty() && queue_.back() == message) return;
  // With an empty queue, a repeat of the current message is dropped during its first second (2.0 ×
  // 0.5); later it is queued and shows again.
  if (queue_.empty() && current_ == message && elapsed_ < kShowSeconds * 0.5f) return;
  // When full, the oldest waiting message gives way to the newest.
  if (queue_.size() >= kMaxQueued) queue_.pop_front();
  queue_.push_back(message);
  if (current_.empty()) update(0.0f);
}

void ToastService::update(float dt) {
  if (!current_.empty()) {
    elapsed_ += dt;
    if (elapsed_ < kShowSeconds) return;
    current_.clear();
  }
  if (!queue_.empty()) {
    current_ = queue_.front();
    queue_.pop_front();
    elapsed_ = 0.0f;
  }
}

float ToastService::opacity() const {
  if (current_.empty()) return 0.0f;
  // Fades in and out over 0.25 s: at 0.1 s in is 0.4, at 1.9 s out is 0.4, and between them both
  // are capped at 1.
  float in = std::min(1.0f, elapsed_ / kFadeSeconds);
  float out = std::min(1.0f, (kShowSeconds - elapsed_) / kFadeSeconds);
  return std::max(0.0f, std::min(in, out));
}

void ToastService::draw(Canvas& canvas, const Camera& camera) const {
  if (current_.empty()) return;
  float a = opacity();
  Vec2 screen = camera.screenSize();
  TextStyle style;
  style.font = "body";
  style.size = 30.0f;
  style.color = Color::white().withAlpha(a);
  Vec2 size = canvas.measureText(style, current_);
  float w = size.x + 64.0f, h = 64.0f;
  Vec2 c{screen.x * 0.5f, screen.y * 0.22f};
  Vec2 box[4] = {
      {c.x - w / 2, c.y - h / 2}, {c.x + w / 2, c.y - h / 2}, {c.x + w / 2, c.y + h / 2}, {c.x - w / 2, c.y + h / 2}};
  canvas.polygon(box, Color(0.08f, 0.08f, 0.1f, 0.85f * a));
  canvas.polyline(box, 3.0f, Color(1.0f, 0.78f, 0.25f, a), true);
  canvas.text(style, current_, Affine::translate({c.x, c.y - 10.0f}));
}

}  // namespace ink
