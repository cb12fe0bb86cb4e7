/*
 * Runs the controls screen: it shows each action's keys and buttons, and moves a cursor over the
 * rows by clicks or raw device input. Choosing an action row starts listening, and the next press
 * is bound to that action through ControlBindings. Changes go to the router and the store at once
 * through keep, and Refresh then redraws the labels from the bindings. The member selected links
 * these steps, since it names both the cursor's row and the action being bound.
 */
#include "game/controls/ControlsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ActionRouter.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlsStore.h"
#include "game/controls/LayoutEditor.h"
#include "game/text/StringTable.h"

namespace game {

using ink::Action;
using Device = ink::DeviceMapping::Device;

namespace {

std::string joined(const std::vector<std::string>& names, InputKind kind) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " / ") + displayName(kind, n);
  // A dash stands for an action with no name of this kind, so its cell is not blank.
  return out.empty() ? "-" : out;
}

std::string labelOf(Action a) { return Tr(std::string("controls.action.") + actionName(a)); }

}  // namespace

// The special rows follow the actions: with ten actions, 0 to 9 are actions, 10 is the pad fade,
// 11 reset, 12 back and 13 the layout. Each is derived from the one before, so a new action shifts
// them all.
int ControlsScreen::padFadeRow() const { return static_cast<int>(rebindableActions().size()); }
int ControlsScreen::resetRow() const { return padFadeRow() + 1; }
int ControlsScreen::backRow() const { return resetRow() + 1; }
int ControlsScreen::layoutRow() const { return backRow() + 1; }

void ControlsScreen::Start() {
  if (auto* devices = world().service<ink::DeviceMapping>()) {
    // Lets go of whatever is held before the raw handler takes over, so no action stays down from
    // before the screen opened.
    devices->releaseAll();
    // The handler holds a reference that can be tested instead of a bare this, and returns false
    // once the screen is gone.
    ink::CompRef<ControlsScreen> self(this);
    devices->setRawHandler([self](Device d, const std::string& name, bool down) {
      ControlsScreen* s = self.get();
      return s && s->OnRawInput(d, name, down);
    });
  }
  say(Tr("controls.hint"));
  Refresh();
}

void ControlsScreen::OnDestroy() {
  if (auto* devices = world().service<ink::DeviceMapping>()) devices->setRawHandler(nullptr);
}

void ControlsScreen::Refresh() {
  auto* bindings = world().service<ControlBindings>();
  const auto& actions = rebindableActions();
  // Label lists may be shorter than the action list, or have empty entries; those cells are
  // skipped.
  for (size_t i = 0; i < actions.size() && bindings; ++i) {
    if (i < texhMeshKeys.size())
      if (auto* t = texhMeshKeys[i].get())
        t->text = joined(bindings->names(actions[i], InputKind::Key), InputKind::Key);
    if (i < texhMeshPads.size())
      if (auto* t = texhMeshPads[i].get())
        t->text = joined(bindings->names(actions[i], InputKind::Button), InputKind::Button);
  }
  if (auto* t = texhMeshPadFade.get(); t && bindings)
    t->text = Tr(bindings->padFade == PadFade::Hidden ? "controls.padFade.hidden" : "controls.padFade.faint");
  // With no built row at this index the cursor stays where it was.
  ink::GameObject* row = selected < static_cast<int>(rows.size()) ? rows[selected].get() : nullptr;
  if (ink::GameObject* c = cursor.get(); c && row) c->setPosition(row->position());
}

void ControlsScreen::OnclickRow(int index) {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
  // Set before anything else because bindPressed and Refresh both work from the selected row.
  selected = index;
  // The special rows must be sorted out first: past this point the index is used to look up an
  // action.
  if (index == padFadeRow()) return OnclickPadFade();
  if (index == resetRow()) return OnclickReset();
  if (index == backRow()) return OnclickBack();
  if (index == layoutRow()) return OnclickLayout();
  listening = true;
  say(TrFormat("controls.press", {labelOf(rebindableActions()[index])}));
  Refresh();
}

void ControlsScreen::OnclickReset() {
  // Ends a pending wait for a press, so the next key moves the cursor instead of being bound.
  listening = false;
  // Restores keys and buttons only; the pad fade choice stays as it is.
  if (auto* bindings = world().service<ControlBindings>()) bindings->resetToDefaults();
  keep();
  say(Tr("controls.resetDone"));
  Refresh();
}

void ControlsScreen::OnclickPadFade() {
  listening = false;
  auto* bindings = world().service<ControlBindings>();
  if (!bindings) return;
  bindings->padFade = bindings->padFade == PadFade::Faint ? PadFade::Hidden : PadFade::Faint;
  keep();
  Refresh();
  // Comes after Refresh, because the message repeats the label's new text.
  if (auto* t = texhMeshPadFade.get()) say(TrFormat("controls.bound", {Tr("controls.padFade"), t->text}));
}

void ControlsScreen::OnclickBack() {
  listening = false;
  // Over a paused stage the screen is only an overlay to remove; otherwise a scene has to be
  // loaded, the one kept in the route or "Menu" without a route.
  if (ink::GameObject* overlay = closes.get()) {
    world().destroy(overlay);  // the paused stage and its pause panel are still there below
    return;
  }
  auto* route = world().service<ControlsRoute>();
  world().loadScene(route ? route->from : "Menu");
}

void ControlsScreen::OnclickLayout() {
  listening = false;
  if (auto* editor = world().findObjectOfType<LayoutEditor>()) editor->Open();
}

bool ControlsScreen::OnRawInput(Device device, const std::string& name, bool down) {
  // An open layout editor gets all input first, releases included, so the rows beneath it do not
  // react.
  if (auto* editor = world().findObjectOfType<LayoutEditor>(); editor && editor->isOpen())
    return editor->OnRawInput(device, name, down);
  // Releases are taken but do nothing. The Return that starts listening therefore does not bind
  // itself when it is let go; only the next press counts.
  if (!down) return true;
  const bool isKey = device == Device::Key;
  // Checked before navigation, so keys such as Up or W can be bound, and Escape reaches rebind
  // instead of closing the screen.
  if (listening) {
    bindPressed(device, name);
    return true;
  }
  if ((isKey && name == "Escape") || (!isKey && (name == "start" || name == "b")))
    OnclickBack();
  else if ((isKey && (name == "Up" || name == "W")) || (!isKey && name == "dpup"))
    moveSelection(-1);
  else if ((isKey && (name == "Down" || name == "S")) || (!isKey && name == "dpdown"))
    moveSelection(1);
  else if ((isKey && (name == "Return" || name == "Space")) || (!isKey && name == "a"))
    OnclickRow(selected);
  return true;
}

void ControlsScreen::bindPressed(Device device, const std::string& name) {
  auto* bindings = world().service<ControlBindings>();
  // Only action rows can take a name; the special rows have no entry in the action list.
  if (!bindings || selected >= padFadeRow()) return;
  Action action = rebindableActions()[selected];
  InputKind kind = device == Device::Key ? InputKind::Key : InputKind::Button;
  RebindResult r = bindings->rebind(action, kind, name);
  // One press settles it, even a refused one: the player must choose the row again for another
  // try.
  listening = false;
  switch (r.outcome) {
    case RebindResult::Outcome::Refused:
      say(r.reason == "reserved" ? Tr("controls.reserved") : TrFormat("controls.unknown", {displayName(kind, name)}));
      break;
    case RebindResult::Outcome::Swapped:
      say(TrFormat("controls.swapped", {labelOf(action), labelOf(r.other)}));
      // Applied and saved only when the table was accepted; a refusal leaves both alone.
      keep();
      break;
    case RebindResult::Outcome::Bound:
      say(TrFormat("controls.bound", {labelOf(action), displayName(kind, name)}));
      keep();
      break;
  }
  Refresh();
}

void ControlsScreen::moveSelection(int delta) {
  // The rows built: over a paused stage there is no layout row.
  int count = rows.empty() ? backRow() + 1 : static_cast<int>(rows.size());
  // Adding count keeps the left side of % from going negative: with 13 rows, up from row 0 gives
  // (0 - 1 + 13) % 13 = 12, the last row, and down from 12 gives 0.
  selected = (selected + delta + count) % count;
  Refresh();
}

void ControlsScreen::say(const std::string& text) {
  if (auto* t = texhMeshStatus.get()) t->text = text;
}

// Hands the table to the devices and writes controls.json at once, so a rebinding outlives a
// killed game.
void ControlsScreen::keep() {
  auto* bindings = world().service<ControlBindings>();
  if (!bindings) return;
  // Router and store are looked up separately, so the bindings are still saved when there is no
  // router service.
  if (auto* router = world().service<ink::ActionRouter>()) bindings->applyTo(*router);
  if (auto* store = world().service<ControlsStore>()) store->save(*bindings);
}

}  // namespace game
