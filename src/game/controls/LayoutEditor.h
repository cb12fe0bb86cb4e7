#pragma once
// `LayoutEditor`: the controls screen's touch layout mode. It shows the stage HUD's touch
// buttons over a stage background; a finger (or the mouse) drags a button to a new place, pulls
// the round handle at its corner to resize it, or pinches it with a second finger. Keys and pad
// pick a button (Tab, shoulders) and move (arrows, d-pad) or resize it (+ / -, X / Y) in steps.
// Every change is held to the limits of this screen (10 mm at least, on screen, apart from the
// other buttons): a move stops where it would leave the screen or touch another button. RESET
// brings the default layout back, LEFT-HANDED mirrors it; each change is written to
// controls.json at once. Esc, Start, B or DONE go back to the list of actions.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/input/DeviceMapping.h"
#include "engine/input/TouchService.h"
#include "game/controls/TouchLayout.h"

namespace ink {
class TextMesh;
class UiAnchor;
}  // namespace ink

namespace game {

class LayoutEditor : public ink::Behaviour {
 public:
  static constexpr float kKeyStep = 8.0f;  // design px a key or pad press moves or resizes
  // Where the tools may sit, design px above the screen's centre, in the order tried: the first
  // clear of the selected button.
  static constexpr float kToolRows[] = {90.0f, 300.0f, -230.0f};
  static constexpr ink::Vec2 kToolsSize{690, 90};  // design px the row of tools covers, with margin

  std::vector<ink::ObjectRef> images;   // the buttons' copies, one per row of touchButtonDefs()
  std::vector<ink::ObjectRef> tools;    // reset, left-handed, done
  ink::ObjectRef view;                  // everything the mode shows
  std::vector<ink::ObjectRef> covered;  // the list of actions, hidden while the mode is up
  ink::ObjectRef frame, handle, toolCursor;
  ink::ObjectRef title;                 // the mode's ribbon; it gives way to the tools' top row
  ink::CompRef<ink::UiAnchor> toolBar;  // the row of tools and the status line under it
  ink::CompRef<ink::TextMesh> texhMeshStatus;
  int selected = 0;  // a button's row, then the tools (count() + 0, 1, 2)

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  const char* typeName() const override { return "LayoutEditor"; }

  bool isOpen() const { return open_; }
  // Whether a tool's click should be dropped: its finger was dragging or resizing a button
  // under the tool (the buttons come before the tools).
  bool takesToolClick();
  void Open();
  void OnclickDone();
  void OnclickReset();
  void OnclickLeftHanded();
  // A device edge while the mode is up; always taken.
  bool OnRawInput(ink::DeviceMapping::Device device, const std::string& name, bool down);
  // A finger's path in window pixels, as the touch service reports it.
  void OnFinger(int finger, ink::TouchService::FingerPhase phase, ink::Vec2 pixel);

  const TouchLayout& layout() const { return editing_; }
  void Refresh();

 private:
  enum class Grip { Drag, Resize, Pinch };
  struct Hold {
    int finger = 0;
    Grip grip = Grip::Drag;
    int button = 0;
    ink::Vec2 grab;         // design px from the finger to the button's centre (drag)
    float startSize = 0;    // pinch: size when the second finger came
    float startSpread = 0;  // pinch: design px between the fingers then
  };

  void fingerDown(int finger, ink::Vec2 at);
  void fingerMove(int finger, ink::Vec2 at);
  void fingerUp(int finger);
  void moveBy(ink::Vec2 delta);
  void resizeBy(float delta);
  void select(int index);
  void report(TouchLayout::Stop stop);
  void keep();
  void placeTools(const TouchLimits& l);
  void say(const std::string& text);
  TouchLimits limits() const;
  ink::Vec2 fingerAt(int finger) const;

  TouchLayout editing_;
  bool open_ = false;
  std::vector<Hold> holds_;
  std::vector<std::pair<int, ink::Vec2>> fingers_;  // every finger down in the mode, design px
  ink::SubscriptionId fingerSub_ = 0;
  bool heldOnUp_ = false;  // the last finger let go was holding a button
};

}  // namespace game
