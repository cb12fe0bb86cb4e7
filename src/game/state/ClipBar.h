#pragma once
// A bar drawn by clipping its sprite with the rectangle (x, 0, 1, 1): the game's bars move x
// and never the sprite. Health and experience bars hide their right-hand part (x from -1,
// empty, to 0, full); an enemy's bar hides its left-hand part (x from 0, full, to 1, empty).
// x itself is kept unclamped, as the game wrote it; only the drawing is clamped.
#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/script/ScriptRegistry.h"

namespace game {

class ClipBar : public ink::Component {
 public:
  explicit ClipBar(bool hidesLeft = false, float x = 0) : hidesLeft_(hidesLeft), x_(x) {}

  float x() const { return x_; }  // the clip rectangle's x, as set
  void setX(float x) {
    x_ = x;
    apply();
  }
  void addX(float dx) { setX(x_ + dx); }
  // The part of the bar that shows, 0..1.
  float visibleFraction() const { return std::clamp(hidesLeft_ ? 1.0f - x_ : 1.0f + x_, 0.0f, 1.0f); }

  void Awake() override { apply(); }
  const char* typeName() const override { return "ClipBar"; }

 private:
  void apply() {
    auto* sr = gameObject().GetComponent<ink::SpriteRenderer>();
    if (!sr) return;
    float shown = visibleFraction();
    sr->clip = hidesLeft_ ? ink::Rect{1.0f - shown, 0, shown, 1} : ink::Rect{0, 0, shown, 1};
  }
  bool hidesLeft_;
  float x_;
};

// Scripts read a bar as its visible fraction.
inline std::string formatValue(const ink::CompRef<ClipBar>& bar) {
  return bar ? ink::formatValue(bar->visibleFraction()) : "none";
}
inline bool parseValue(const std::string&, ink::CompRef<ClipBar>&) { return false; }

}  // namespace game
