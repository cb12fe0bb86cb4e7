/*
 * Puts a button on a result panel that plays back the stage just recorded. Enabling the row
 * publishes the recording through StageReplays and shows the button only if that succeeds; a click
 * starts the watch.
 */
#include "game/stage/WatchReplayButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/TextMesh.h"
#include "game/stage/StageReplays.h"
#include "game/stage/StageWidgets.h"
#include "game/text/TextBuilders.h"

namespace game {

using namespace ink;

void WatchReplayButton::OnEnable() {
  const bool written = StageReplays::Publish(world());
  if (GameObject* b = button.get()) b->SetActive(written);
}

void WatchReplayButton::OnclickWatchReplay() { StageReplays::Watch(world()); }

WatchReplayButton& BuildWatchReplayButton(GameObject& inside, float y, int order) {
  GameObject& holder = ui::screen::Node(inside, "WatchReplayRow", {0, y});
  // Sits on the holder rather than on the button: hiding the button leaves this component enabled,
  // so it is not switched off by its own SetActive(false).
  auto& watch = holder.AddComponent<WatchReplayButton>();
  CompRef<WatchReplayButton> ref(&watch);
  Button& b = StageButton(
      holder, "WatchReplay", "ui/button_small_blue", {0, 0}, {260, 64},
      [ref] {
        if (ref) ref->OnclickWatchReplay();
      },
      Button::Mode::Click, order);
  Localize(ui::screen::Label(b.gameObject(), "WatchReplayText", "", {0, -9}, 28, order + 1), "panel.watchReplay",
           {220, 40});
  watch.button = b.gameObject();
  return watch;
}

}  // namespace game
