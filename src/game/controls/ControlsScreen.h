#pragma once
// `ControlsScreen`: the scene "Controls". Lists every action with its keys and pad buttons;
// choosing a row and pressing a key or pad button rebinds it (a key another action holds is
// swapped, Esc and Start are refused), with reset to defaults and the touch layout mode
// (LayoutEditor). It takes the devices' raw
// edges while it is up, so it works by pad alone, keys alone, mouse or touch; Esc, Start
// or the pad's B back out to the scene it was opened from, or close the overlay it sits in
// over a paused stage.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/input/DeviceMapping.h"

namespace ink {
class TextMesh;
}

namespace game {

// Where the controls screen goes back to (the scene that opened it).
struct ControlsRoute {
  std::string from = "Menu";
};

class ControlsScreen : public ink::Behaviour {
 public:
  std::vector<ink::ObjectRef> rows;                       // one per action, then the pad choice, reset, back, layout
  std::vector<ink::CompRef<ink::TextMesh>> texhMeshKeys;  // per action: "J"
  std::vector<ink::CompRef<ink::TextMesh>> texhMeshPads;  // per action: "A"
  ink::CompRef<ink::TextMesh> texhMeshPadFade;            // "Faint" or "Hidden"
  ink::CompRef<ink::TextMesh> texhMeshStatus;             // what just happened, or what to press
  ink::ObjectRef cursor;                                  // the highlight behind the selected row
  int selected = 0;                                       // row index
  bool listening = false;                                 // waiting for the key or button of `selected`
  ink::ObjectRef closes;  // over a paused stage, the overlay back removes; none: back loads the scene it came from

  void Start() override;
  void OnDestroy() override;
  const char* typeName() const override { return "ControlsScreen"; }

  void OnclickRow(int index);  // an action's row: listen; the last two: reset, back
  void OnclickReset();
  void OnclickPadFade();  // the buttons while a pad is in use: faint, hidden, faint...
  void OnclickBack();
  void OnclickLayout();  // opens the touch layout mode
  // A device edge while the screen is up; always taken.
  bool OnRawInput(ink::DeviceMapping::Device device, const std::string& name, bool down);
  void Refresh();

  int padFadeRow() const;
  int resetRow() const;
  int backRow() const;
  int layoutRow() const;

 private:
  void bindPressed(ink::DeviceMapping::Device device, const std::string& name);
  void moveSelection(int delta);
  void say(const std::string& text);
  void keep();
};

}  // namespace game
