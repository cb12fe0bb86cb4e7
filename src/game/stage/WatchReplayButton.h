#pragma once
// `WatchReplayButton`: the result panels' "watch replay" button. When its panel opens, the
// stage recorded so far becomes the last stage's replay (StageReplays::Publish) and the
// button shows when there is one; pressing it plays the replay over the panel, which stays
// as it was underneath. It sits below the panel's own row of buttons and changes none of them.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace ink {
class GameObject;
}

namespace game {

class WatchReplayButton : public ink::Behaviour {
 public:
  ink::ObjectRef button;  // the pressable part, shown when the replay is written

  void OnEnable() override;
  void OnclickWatchReplay();
  const char* typeName() const override { return "WatchReplayButton"; }
};

// Builds the button under a result panel's inside at `y` (design pixels), drawn at `order`.
WatchReplayButton& BuildWatchReplayButton(ink::GameObject& inside, float y, int order);

}  // namespace game
