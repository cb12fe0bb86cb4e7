/*
 * Builds the run lists in a single pass, top to bottom and left to right, so row() can slice them
 * by offset.
 */
#include "engine/render/TexelRuns.h"

namespace ink {

TexelRuns TexelRuns::of(const uint32_t* pixels, int pitch, int width, int height) {
  TexelRuns r;
  r.rowStart_.reserve(static_cast<size_t>(height) + 1);
  r.rowStart_.push_back(0);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    for (int x = 0; x < width;) {
      while (x < width && row[x] == 0) ++x;
      if (x == width) break;
      const int begin = x;
      while (x < width && row[x] != 0) ++x;
      r.runs_.push_back({begin, x});
    }
    // An empty row repeats the previous offset, which gives it zero runs.
    r.rowStart_.push_back(static_cast<uint32_t>(r.runs_.size()));
  }
  return r;
}

}  // namespace ink
