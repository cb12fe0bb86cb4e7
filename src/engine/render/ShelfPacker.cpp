#include "engine/render/ShelfPacker.h"

namespace ink {

ShelfPacker::ShelfPacker(int width, int height, int padding) : width_(width), height_(height), padding_(padding) {}

void ShelfPacker::reset() {
  shelves_.clear();
  nextY_ = 0;
}

bool ShelfPacker::insert(int w, int h, int& x, int& y) {
  int pw = w + padding_, ph = h + padding_;
  if (w <= 0 || h <= 0 || pw > width_ || ph > height_) return false;
  // Best fit: the lowest shelf that is tall enough without wasting more than half its height.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_) {
    if (s.height >= ph && s.cursor + pw <= width_ && ph * 2 >= s.height) {
      if (!best || s.height < best->height) best = &s;
    }
  }
  if (!best) {
    if (nextY_ + ph > height_) {
      // No room for a new shelf: accept any shelf that fits at all.
      for (Shelf& s : shelves_) {
        if (s.height >= ph && s.cursor + pw <= width_ && (!best || s.height < best->height)) best = &s;
      }
      if (!best) return false;
    } else {
      shelves_.push_back({nextY_, ph, 0});
      nextY_ += ph;
      best = &shelves_.back();
    }
  }
  x = best->cursor;
  y = best->y;
  best->cursor += pw;
  return true;
}

}  // namespace ink
