#pragma once
// `SelectItem`: tells a list handler which entry of a list was touched (weapon
// rows, item rows, gold entries).
#include "engine/core/Component.h"

namespace game {

class SelectItem : public ink::Component {
 public:
  SelectItem() = default;
  explicit SelectItem(int i) : index(i) {}
  int index = 0;  // entry of the list; -1 for the gold-by-video entry
  const char* typeName() const override { return "SelectItem"; }
};

}  // namespace game
