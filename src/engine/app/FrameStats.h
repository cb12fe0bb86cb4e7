#pragma once
#include <array>
#include <vector>

#include "engine/input/InputBindings.h"

namespace ink {

class Canvas;
class Camera;

// Rolling averages of the last second of frames, for the F3 overlay.
struct FrameStats {
  static constexpr int kWindow = 60;
  std::array<double, kWindow> frame{}, logic{}, render{};
  int drawCalls = 0;
  int count = 0, next = 0;
  void add(double frameSeconds, double logicMs, double renderMs, int calls);
  double fps() const;
  double logicMs() const;
  double renderMs() const;
};

void drawFrameStats(Canvas& canvas, const Camera& camera, const FrameStats& stats, int objects);
// The keys and buttons of the bindings table.
void drawHelpOverlay(Canvas& canvas, const Camera& camera, const std::vector<KeyBinding>& table);

}  // namespace ink
