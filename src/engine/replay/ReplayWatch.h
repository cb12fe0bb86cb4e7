#pragma once
// A recording watched inside a running game: a second Engine of its own (its own world, data
// folder and services) plays it while the host's world stands still, drawn in the host's
// window with the viewer's controls. When it ends (played through, or the viewer left) the
// guest goes and the host's `ended` call puts back what the host shares with it, so the host
// carries on exactly where it stood.
#include <functional>
#include <memory>
#include <string>

#include "engine/replay/ReplayViewer.h"

namespace ink {

class Canvas;
class Engine;
class ReplaySession;

class ReplayWatch {
 public:
  // `guest` is ready to step: its recording set to play (ReplaySession::play) and its first
  // scene loaded. `ended` runs once, after the guest is gone.
  ReplayWatch(std::unique_ptr<Engine> guest, std::function<void()> ended);
  ~ReplayWatch();
  ReplayWatch(const ReplayWatch&) = delete;
  ReplayWatch& operator=(const ReplayWatch&) = delete;

  // One step of the recording (nothing once it is over).
  void step();
  // Played to its end, drifted, or the viewer asked to leave.
  bool over() const;
  // Draws the guest's frame and the viewer's controls over it.
  void draw(Canvas& canvas);
  float progress() const;
  // 0 played as recorded so far, 1 the state drifted (message() says where).
  int status() const;
  const std::string& message() const;

  ReplayViewer& viewer() { return viewer_; }
  Engine& guest() { return *guest_; }

 private:
  std::unique_ptr<Engine> guest_;
  ReplaySession* session_ = nullptr;  // the guest's
  ReplayViewer viewer_;
  std::function<void()> ended_;
};

}  // namespace ink
