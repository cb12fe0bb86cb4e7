#pragma once
// Where the stage HUD's touch buttons sit and how big they are, as the player arranged them on
// the controls screen. A place is anchored to the nearest screen corner with an offset in design
// pixels (the screen is always 720 tall, 960 to 1680 wide), so a layout made at one aspect
// keeps its corners at another; what no longer fits is repaired against the screen it is
// shown on. Sizes are the side of the button's square touch area.
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace game {

// One on-screen button the layout places: a row of the table below.
struct TouchButtonDef {
  const char* name;    // the HUD object's name ("Attack"), also the key in controls.json
  const char* sprite;  // its art, for the editor's copy
  const char* label;   // string key of what it does ("controls.action.Attack")
  ink::Vec2 anchor;    // default corner: x and y each 0 or 1
  ink::Vec2 offset;    // design px from that corner to the centre
  float size;          // design px, side of the touch square
  bool mirrored;       // moves to the other side in the left-handed preset
};

const std::vector<TouchButtonDef>& touchButtonDefs();
int touchButtonIndex(const std::string& name);  // -1 when not a layout button

struct TouchPlace {
  ink::Vec2 anchor;  // 0 or 1 on each axis: the corner the offset counts from
  ink::Vec2 offset;  // design px from that corner to the centre
  float size = 0;    // design px
};

// The limits a place is held to on one screen.
struct TouchLimits {
  static constexpr float kMinMillimetres = 10.0f;  // smallest button a thumb hits reliably
  // When the display does not say its density: a phone held sideways is about 72 mm tall,
  // which makes a design pixel a tenth of a millimetre.
  static constexpr float kAssumedScreenMm = 72.0f;
  static constexpr float kMaxSize = 300.0f;  // design px: beyond it a button hides the fight

  ink::Vec2 screen{1280, 720};  // design px
  float minSize = 100.0f;       // design px: 10 mm on that screen

  // From the view's size in design px, its height in drawable pixels and the display's dots
  // per inch (0 when unknown: the assumed phone height is used).
  static TouchLimits of(ink::Vec2 screen, float pixelsTall, float dpi);
};

struct TouchBox {
  ink::Vec2 centre;
  float size = 0;
  bool overlaps(const TouchBox& other) const;
  bool inside(ink::Vec2 screen) const;
};

class TouchLayout {
 public:
  enum class Stop { None, Edge, Button, Size };  // what a move or resize ran into

  TouchLayout();  // the default layout
  static TouchLayout leftHanded();

  int count() const { return static_cast<int>(places_.size()); }
  const TouchPlace& place(int i) const { return places_[i]; }
  void setPlace(int i, const TouchPlace& p) { places_[i] = p; }
  bool operator==(const TouchLayout& o) const;

  ink::Vec2 centre(int i, ink::Vec2 screen) const;
  TouchBox box(int i, ink::Vec2 screen) const;
  // The button whose square holds a screen point, -1 for none.
  int at(ink::Vec2 point, ink::Vec2 screen) const;

  // Moves a button's centre to `target` when the button fits there; otherwise toward it, each
  // axis as far as it can go, stopping at the screen's edge and at the first button in the way.
  Stop moveTo(int i, ink::Vec2 target, const TouchLimits& limits);
  // Resizes about the centre within the size limits, stopping where it would leave the screen
  // or touch another button.
  Stop resize(int i, float size, const TouchLimits& limits);
  // Brings every button within the limits (size, on screen, apart), keeping what it can; the
  // names of the buttons it changed, empty when the layout already fitted.
  std::vector<std::string> repair(const TouchLimits& limits);
  bool fits(const TouchLimits& limits) const;

 private:
  bool clear(int i, const TouchBox& b, const TouchLimits& limits, int upTo) const;
  void placeAt(int i, ink::Vec2 centre, ink::Vec2 screen);

  std::vector<TouchPlace> places_;
};

}  // namespace game
