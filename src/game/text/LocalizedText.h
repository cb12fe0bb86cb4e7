#pragma once
// Keeps a TextMesh on its string key: when the player switches language the text changes at
// once, wherever it is on screen. Values ("{0}", "{1}") come from `values`; whoever changes
// them calls refresh().
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class LocalizedText : public ink::Behaviour {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string k, std::vector<std::string> v = {}) : key(std::move(k)), values(std::move(v)) {}
  std::string key;
  std::vector<std::string> values;
  void refresh();  // writes the text now
  void Awake() override { refresh(); }
  void Update() override;
  const char* typeName() const override { return "LocalizedText"; }

 private:
  int shownGeneration_ = -1;
};

}  // namespace game
