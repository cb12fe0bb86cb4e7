#pragma once
// `SortLayerInGame`: puts the object's line and trail renderers on a sorting
// layer and order on its first frame.
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class SortLayerInGame : public ink::Behaviour {
 public:
  std::string _name = "Default";  // sorting layer name
  int index = 0;                  // order within that layer

  void Start() override;
  const char* typeName() const override { return "SortLayerInGame"; }
};

}  // namespace game
