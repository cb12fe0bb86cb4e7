#pragma once
// Packs rectangles into one page row by row ("shelves"); good enough for sprite images that
// arrive one at a time in no particular order.
#include <vector>

namespace ink {

class ShelfPacker {
 public:
  ShelfPacker(int width, int height, int padding = 2);
  // Top-left corner of a free w x h area, or false if the page is full.
  bool insert(int w, int h, int& x, int& y);
  int width() const { return width_; }
  int height() const { return height_; }
  void reset();

 private:
  struct Shelf {
    int y, height, cursor;
  };
  int width_, height_, padding_;
  int nextY_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace ink
