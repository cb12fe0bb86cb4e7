#pragma once
// Frame-time overlay: fps, logic and render milliseconds, object and draw-call counts, and a
// bar graph of recent frame times against the 60 Hz budget. Drawn in the canvas's current
// space (UI units, y up), so it works with any screen view.
#include <span>

#include "engine/math/Vec2.h"
#include "engine/render/Canvas.h"

namespace ink {

struct FrameTimeFigures {
  float fps = 0.0f;                      // frames per second
  float logicMs = 0.0f;                  // game logic per frame, milliseconds
  float renderMs = 0.0f;                 // drawing per frame, milliseconds
  int objects = 0;                       // live scene objects
  int drawCalls = 0;                     // renderer submissions of the last frame
  std::span<const float> recentFrameMs;  // frame times, oldest first, milliseconds; may be empty
};

// Panel with its top-left corner at topLeft; lineHeight is one text line in current-space
// units (the panel is about 11 lines wide). Returns the panel size.
Vec2 drawFrameTimePanel(Canvas& canvas, const FrameTimeFigures& figures, Vec2 topLeft, float lineHeight = 22.0f);

}  // namespace ink
