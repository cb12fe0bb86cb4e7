#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace ink {
class Canvas;
}

namespace ink::anim {

// A contact sheet: an animation's poses side by side in a grid, with the frames in which
// events fire (and the completion) marked, to review motion without playing it.
struct AnimSheetOptions {
  int columns = 6;                 // cells per row
  int frames = 0;                  // poses to show; 0 = one every frameStep seconds (2..48)
  float frameStep = 1.0f / 15.0f;  // seconds between poses when frames = 0
  float padding = 0.25f;           // units around the pose in each cell
  std::string skin;                // "" = the skeleton's default skin
  std::string assetDir;            // fonts of the labels from here; "" = the folder found at run time
  Color background = Color::hex(0xF4F1EA);
  Color cellLine = Color::hex(0xC8C2B4);
  Color eventColor = Color::hex(0xD23C28);
  Color textColor = Color::hex(0x3A3630);
};

struct AnimSheetFrame {
  float time = 0.0f;                // seconds into the animation
  Rect cell;                        // in sheet units (y up, origin bottom-left of the grid)
  std::vector<std::string> events;  // events firing from this pose up to the next
  std::vector<float> eventTimes;    // seconds, one per entry of events
};

struct AnimSheetLayout {
  std::string error;  // non-empty when the animation does not exist
  std::string animation;
  float duration = 0.0f;
  int columns = 0, rows = 0;
  Vec2 cellSize;             // units
  Rect poseBounds;           // union of every pose, skeleton space
  Vec2 sheetSize;            // units, including the title band
  float titleHeight = 0.0f;  // units at the top
  std::vector<AnimSheetFrame> frames;
};

// The grid without drawing. `canvas` (optional) lets region attachments count in the bounds.
AnimSheetLayout layoutAnimSheet(const SkeletonData& data, std::string_view animation,
                                const AnimSheetOptions& options = {}, Canvas* canvas = nullptr);

// Draws the sheet to fill the canvas (keeping proportions). Returns "" or the error.
std::string renderAnimSheet(const SkeletonData& data, std::string_view animation, Canvas& canvas,
                            const AnimSheetOptions& options = {});

// Draws the sheet off-screen and writes a PNG of `width` pixels (height from the layout).
std::string writeAnimSheetPng(const SkeletonData& data, std::string_view animation, const std::string& path,
                              int width = 1600, const AnimSheetOptions& options = {});

}  // namespace ink::anim
