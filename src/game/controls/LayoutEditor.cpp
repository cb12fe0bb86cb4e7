/*
 * Edits a working copy of the touch layout, editing_, by finger, key or pad. Open fills the copy
 * from the shared layout. Fingers become holds (drag, resize or pinch) that fingerMove turns into
 * moveTo and resize calls, while keys and pad reach the same calls through moveBy and resizeBy.
 * report then shows what stopped the change and redraws. keep copies the result to the shared
 * layout and saves it: after each key step, but for fingers only when a hold ends.
 */
#include "game/controls/LayoutEditor.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/audio/AudioController.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlsStore.h"
#include "game/controls/HudTouchLayout.h"
#include "game/text/StringTable.h"

namespace game {

using ink::Vec2;
using Device = ink::DeviceMapping::Device;
using Phase = ink::TouchService::FingerPhase;

namespace {

constexpr float kHandleReach = 34.0f;  // design px around the handle's centre that take a finger
constexpr float kFrameMargin = 6.0f;   // design px between a button and its selection frame

// A device other than Key is matched against the pad list, so an empty list means that kind of
// device has no way to trigger the action.
bool isKey(Device d, const std::string& name, std::initializer_list<const char*> keys,
           std::initializer_list<const char*> pad) {
  for (const char* k : d == Device::Key ? keys : pad)
    if (name == k) return true;
  return false;
}

void playButtonSound() {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
}

}  // namespace

void LayoutEditor::Awake() {
  auto* touch = world().service<ink::TouchService>();
  if (!touch) return;
  // The callback holds a reference that it checks on each call, not a bare pointer, so an event
  // arriving after this component is gone does nothing.
  ink::CompRef<LayoutEditor> self(this);
  fingerSub_ = touch->fingerTrack.subscribe([self](int finger, Phase phase, Vec2 pixel) {
    if (LayoutEditor* e = self.get()) e->OnFinger(finger, phase, pixel);
  });
}

void LayoutEditor::OnDestroy() {
  if (auto* touch = world().service<ink::TouchService>(); touch && fingerSub_)
    touch->fingerTrack.unsubscribe(fingerSub_);
}

TouchLimits LayoutEditor::limits() const {
  const ink::Camera* cam = world().service<ink::Camera>();
  return cam ? screenTouchLimits(*cam) : TouchLimits{};
}

void LayoutEditor::Open() {
  const TouchLayout* saved = world().service<TouchLayout>();
  editing_ = saved ? *saved : TouchLayout();
  // The repair touches only the working copy; the shared layout stays as it was until the first
  // keep.
  editing_.repair(limits());
  open_ = true;
  holds_.clear();
  // A finger already down when the mode opens is forgotten: it has no hold, so its later moves
  // change nothing.
  fingers_.clear();
  for (const ink::ObjectRef& c : covered)
    if (ink::GameObject* o = c.get()) o->SetActive(false);
  if (ink::GameObject* v = view.get()) v->SetActive(true);
  select(0);
}

void LayoutEditor::OnclickDone() {
  playButtonSound();
  open_ = false;
  holds_.clear();
  if (ink::GameObject* v = view.get()) v->SetActive(false);
  for (const ink::ObjectRef& c : covered)
    if (ink::GameObject* o = c.get()) o->SetActive(true);
}

void LayoutEditor::OnclickReset() {
  playButtonSound();
  editing_ = TouchLayout();
  // Even the default layout is repaired, since its buttons may not meet this screen's limits.
  editing_.repair(limits());
  keep();
  say(Tr("layout.resetDone"));
  Refresh();
}

void LayoutEditor::OnclickLeftHanded() {
  playButtonSound();
  editing_ = TouchLayout::leftHanded();
  editing_.repair(limits());
  keep();
  say(Tr("layout.leftHandedDone"));
  Refresh();
}

void LayoutEditor::LateUpdate() {
  heldOnUp_ = false;  // a tool's click comes with the release itself, never a step later
  if (!open_) return;
  // The window may have changed shape: what no longer fits is brought back within the limits.
  const TouchLimits l = limits();
  // This repair is not saved by itself; it reaches the file with the next keep.
  if (!editing_.fits(l)) editing_.repair(l);
  Refresh();
}

void LayoutEditor::Refresh() {
  const TouchLimits l = limits();
  const auto& defs = touchButtonDefs();
  for (size_t i = 0; i < images.size() && i < defs.size(); ++i) {
    ink::GameObject* img = images[i].get();
    if (!img) continue;
    const TouchBox b = editing_.box(static_cast<int>(i), l.screen);
    img->setLocalPosition({b.centre.x, b.centre.y, 0});
    // Scale is relative to the button's default size, the size at which the image counts as 1.
    img->setLocalScale({b.size / defs[i].size, b.size / defs[i].size});
  }
  const bool onButton = selected < editing_.count();
  if (ink::GameObject* f = frame.get()) {
    f->SetActive(onButton);
    if (onButton) {
      const TouchBox b = editing_.box(selected, l.screen);
      // The margin is added on both sides: a button of 100 with a default size of 80 gives (100 +
      // 12) / 80 = 1.4.
      const float side = (b.size + 2 * kFrameMargin) / defs[selected].size;
      f->setLocalPosition({b.centre.x, b.centre.y, 0});
      f->setLocalScale({side, side});
      if (ink::GameObject* h = handle.get()) h->setLocalPosition({b.centre.x + b.size / 2, b.centre.y + b.size / 2, 0});
    }
  }
  if (ink::GameObject* h = handle.get()) h->SetActive(onButton);
  placeTools(l);
  // Relies on `selected` lying within the buttons plus tools, as select ensures: selected equal to
  // count() means tools[0].
  ink::GameObject* tool = onButton ? nullptr : tools[selected - editing_.count()].get();
  if (ink::GameObject* c = toolCursor.get()) {
    c->SetActive(tool != nullptr);
    if (tool) c->setLocalPosition(tool->localPosition());
  }
}

bool LayoutEditor::takesToolClick() {
  if (!open_) return false;
  // True lets the click act. Reading the flag also clears it, so one release holds back at most
  // one click.
  return !std::exchange(heldOnUp_, false);
}

void LayoutEditor::placeTools(const TouchLimits& l) {
  ink::UiAnchor* bar = toolBar.get();
  // While a tool is selected the row stays where it is, so it does not move under the cursor.
  if (!bar || selected >= editing_.count()) return;
  TouchBox sel = editing_.box(selected, l.screen);
  // The box grows by 34 on each side, so a button of 100 counts as 168.
  sel.size += 2 * kHandleReach;  // the handle reaches beyond the corner
  for (float row : kToolRows) {
    const Vec2 c{l.screen.x / 2, l.screen.y / 2 + row};
    // Being apart on one axis is enough. For that 168 box the centres must differ by at least (690
    // + 168) / 2 = 429 across or (90 + 168) / 2 = 129 up or down.
    const bool clear = std::fabs(c.x - sel.centre.x) >= (kToolsSize.x + sel.size) / 2 ||
                       std::fabs(c.y - sel.centre.y) >= (kToolsSize.y + sel.size) / 2;
    // The last row is taken even when it is not clear, so the tools always get a place.
    if (clear || row == kToolRows[std::size(kToolRows) - 1]) {
      bar->offset = {0, row};
      bar->apply();
      if (ink::GameObject* t = title.get()) t->SetActive(row != kToolRows[1]);
      return;
    }
  }
}

void LayoutEditor::select(int index) {
  const int count = editing_.count() + static_cast<int>(tools.size());
  // Wraps at both ends, and the second modulo is needed because C++ keeps the sign: with 8
  // entries, -1 gives -1, then 7, and 8 gives 0.
  selected = (index % count + count) % count;
  if (selected < editing_.count())
    say(TrFormat("layout.selected", {Tr(touchButtonDefs()[selected].label)}));
  else
    say(Tr("layout.hint"));
  Refresh();
}

bool LayoutEditor::OnRawInput(Device d, const std::string& name, bool down) {
  // Releases are swallowed as well, so they do not pass on to whatever else listens.
  if (!down) return true;
  // Arrows and sizing keys work only on a button, and confirm only on a tool, so a press cannot do
  // both.
  const bool onButton = selected < editing_.count();
  if (isKey(d, name, {"Escape"}, {"start", "b"}))
    OnclickDone();
  else if (isKey(d, name, {"Tab"}, {"rightshoulder"}))
    select(selected + 1);
  else if (isKey(d, name, {}, {"leftshoulder"}))
    select(selected - 1);
  else if (isKey(d, name, {"Return", "Space"}, {"a"}) && !onButton)
    selected == editing_.count()       ? OnclickReset()
    : selected == editing_.count() + 1 ? OnclickLeftHanded()
                                       : OnclickDone();
  else if (onButton && isKey(d, name, {"Left"}, {"dpleft"}))
    moveBy({-kKeyStep, 0});
  else if (onButton && isKey(d, name, {"Right"}, {"dpright"}))
    moveBy({kKeyStep, 0});
  else if (onButton && isKey(d, name, {"Up"}, {"dpup"}))
    moveBy({0, kKeyStep});
  else if (onButton && isKey(d, name, {"Down"}, {"dpdown"}))
    moveBy({0, -kKeyStep});
  else if (onButton && isKey(d, name, {"=", "Keypad +"}, {"y"}))
    resizeBy(kKeyStep);
  else if (onButton && isKey(d, name, {"-", "Keypad -"}, {"x"}))
    resizeBy(-kKeyStep);
  return true;
}

void LayoutEditor::moveBy(Vec2 delta) {
  const TouchLimits l = limits();
  // moveTo takes the wanted centre, not a step, and returns what stopped the button, if anything.
  report(editing_.moveTo(selected, editing_.centre(selected, l.screen) + delta, l));
  keep();
}

void LayoutEditor::resizeBy(float delta) {
  report(editing_.resize(selected, editing_.place(selected).size + delta, limits()));
  keep();
}

void LayoutEditor::report(TouchLayout::Stop stop) {
  switch (stop) {
    case TouchLayout::Stop::Edge:
      say(Tr("layout.atEdge"));
      break;
    case TouchLayout::Stop::Button:
      say(Tr("layout.atButton"));
      break;
    case TouchLayout::Stop::Size:
      // The same stop stands for both ends of the range; the current size tells which one was
      // reached.
      say(Tr(editing_.place(selected).size <= limits().minSize ? "layout.smallest" : "layout.largest"));
      break;
    case TouchLayout::Stop::None:
      say(TrFormat("layout.selected", {Tr(touchButtonDefs()[selected].label)}));
      break;
  }
  Refresh();
}

void LayoutEditor::OnFinger(int finger, Phase phase, Vec2 pixel) {
  const ink::Camera* cam = world().service<ink::Camera>();
  if (!open_ || !cam) return;
  // Holds and layout work in design px, so the window pixels are converted once, here.
  const Vec2 at = cam->pixelsToScreen(pixel);
  if (phase == Phase::Down) fingerDown(finger, at);
  if (phase == Phase::Move) fingerMove(finger, at);
  if (phase == Phase::Up) fingerUp(finger);
}

Vec2 LayoutEditor::fingerAt(int finger) const {
  for (const auto& [f, at] : fingers_)
    if (f == finger) return at;
  // An unknown finger yields the origin, so callers should ask only about fingers in fingers_.
  return {};
}

void LayoutEditor::fingerDown(int finger, Vec2 at) {
  fingers_.push_back({finger, at});
  heldOnUp_ = false;
  const TouchLimits l = limits();
  // A second finger while one drags a button: the two pinch it.
  for (Hold& h : holds_) {
    // Only a drag can become a pinch; a second finger during a resize goes on to the checks below.
    if (h.grip != Grip::Drag) continue;
    const float spread = (at - fingerAt(h.finger)).length();
    // The spread is at least 1 because fingerMove divides by it.
    holds_.push_back({finger, Grip::Pinch, h.button, {}, editing_.place(h.button).size, std::max(spread, 1.0f)});
    return;
  }
  if (selected < editing_.count()) {
    const TouchBox b = editing_.box(selected, l.screen);
    // The handle is tested before the buttons because it overlaps its button's corner; otherwise a
    // touch there would start a drag.
    if ((at - (b.centre + Vec2{b.size / 2, b.size / 2})).length() <= kHandleReach) {
      holds_.push_back({finger, Grip::Resize, selected, {}, 0, 0});
      return;
    }
  }
  const int hit = editing_.at(at, l.screen);
  if (hit < 0) return;
  select(hit);
  // Keeping the distance to the centre stops the button jumping under the finger: a touch at (110,
  // 50) on a centre of (100, 60) stores (-10, 10), so a move to (130, 50) asks for (120, 60).
  holds_.push_back({finger, Grip::Drag, hit, editing_.centre(hit, l.screen) - at});
}

void LayoutEditor::fingerMove(int finger, Vec2 at) {
  // Positions are updated before the holds are walked, because the pinch reads both fingers
  // through fingerAt.
  for (auto& [f, p] : fingers_)
    if (f == finger) p = at;
  const TouchLimits l = limits();
  for (const Hold& h : holds_) {
    if (h.grip == Grip::Drag && h.finger == finger) {
      report(editing_.moveTo(h.button, at + h.grab, l));
    } else if (h.grip == Grip::Resize && h.finger == finger) {
      const Vec2 d = at - editing_.centre(h.button, l.screen);
      // The larger axis distance is half the new size, since the handle sits on the corner: (60,
      // 45) from the centre gives 120.
      report(editing_.resize(h.button, 2 * std::max(std::fabs(d.x), std::fabs(d.y)), l));
    } else if (h.grip == Grip::Pinch) {
      // Either finger of the pinch moving changes the spread.
      for (const Hold& drag : holds_) {
        // A pinch needs the drag on the same button for its other end, and reacts only when one of
        // those two fingers moved.
        if (drag.grip != Grip::Drag || drag.button != h.button || (finger != h.finger && finger != drag.finger))
          continue;
        const float spread = (fingerAt(h.finger) - fingerAt(drag.finger)).length();
        // Scaled from the size and spread at the start, so rounding and stops do not add up: size
        // 100 at spread 50 becomes 150 at spread 75.
        report(editing_.resize(h.button, h.startSize * spread / h.startSpread, l));
      }
    }
  }
}

void LayoutEditor::fingerUp(int finger) {
  std::erase_if(fingers_, [finger](const auto& f) { return f.first == finger; });
  const size_t before = holds_.size();
  // A drag let go ends its pinch too.
  std::vector<int> ended;
  // Collected before erasing, as the pinch belonging to a lifted drag is found by its button.
  // Lifting the pinching finger leaves the drag going.
  for (const Hold& h : holds_)
    if (h.finger == finger) ended.push_back(h.button);
  std::erase_if(holds_, [&](const Hold& h) {
    return h.finger == finger ||
           (h.grip == Grip::Pinch && std::find(ended.begin(), ended.end(), h.button) != ended.end());
  });
  // True only if this finger held something; a tap on empty space or a tool writes no file and
  // lets the tool's click through.
  heldOnUp_ = holds_.size() != before;
  if (heldOnUp_) keep();
}

// Writes controls.json at once, so the layout outlives a killed game.
void LayoutEditor::keep() {
  // Copied before saving, because the store writes the layout given to it by keepLayout and knows
  // nothing of editing_.
  if (auto* saved = world().service<TouchLayout>()) *saved = editing_;
  auto* store = world().service<ControlsStore>();
  auto* bindings = world().service<ControlBindings>();
  if (store && bindings) store->save(*bindings);
}

void LayoutEditor::say(const std::string& text) {
  if (ink::TextMesh* t = texhMeshStatus.get()) t->text = text;
}

}  // namespace game
