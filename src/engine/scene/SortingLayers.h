#pragma once
#include <string>
#include <vector>

namespace ink {

// Named sorting layers, back to front. Unknown names sort with "Default".
class SortingLayers {
 public:
  SortingLayers();
  void set(std::vector<std::string> backToFront) { names_ = std::move(backToFront); }
  int index(const std::string& name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace ink
