#pragma once
// Where each row of an image holds texels that are not fully transparent, as runs of columns.
// Backgrounds are mostly empty above their scenery; a span over such a row skips the columns
// that would only mix empty texels instead of filtering them.
#include <cstdint>
#include <span>
#include <vector>

namespace ink {

class TexelRuns {
 public:
  struct Run {
    int32_t begin = 0, end = 0;  // columns, end excluded
  };
  // Scans premultiplied ARGB pixels (a texel is empty when all of it is zero).
  static TexelRuns of(const uint32_t* pixels, int pitch, int width, int height);

  std::span<const Run> row(int y) const {
    return {runs_.data() + rowStart_[static_cast<size_t>(y)], runs_.data() + rowStart_[static_cast<size_t>(y) + 1]};
  }
  int height() const { return static_cast<int>(rowStart_.size()) - 1; }
  size_t bytes() const { return rowStart_.size() * sizeof(uint32_t) + runs_.size() * sizeof(Run); }

 private:
  std::vector<uint32_t> rowStart_;  // row y's runs are runs_[rowStart_[y] .. rowStart_[y + 1])
  std::vector<Run> runs_;
};

}  // namespace ink
