#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AfterimageTrail.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Renderer.h"

class b2World;

namespace ink::anim {

// The skeleton animator on a scene object: poses a Skeleton with an Animator on game time and
// draws it (with its afterimage trail) when the scene renders. The skeleton lives in the
// object's local space: the object's transform places, scales and mirrors it as a whole; flipX
// mirrors only the figure.
class SkeletonAnimation : public Renderer {
 public:
  explicit SkeletonAnimation(SkeletonDataPtr data, std::string startAnimation = "", bool startLoop = true);

  Skeleton& skeleton() { return skeleton_; }
  const Skeleton& skeleton() const { return skeleton_; }
  Animator& animator() { return animator_; }
  const Animator& animator() const { return animator_; }

  // Track 0 shortcuts.
  bool setAnimation(const std::string& name, bool loopIt) { return animator_.setAnimation(0, name, loopIt); }
  const std::string& animationName() const { return animator_.currentName(0); }
  // Starts `name` with `loop` unless it is already playing (no restart).
  bool setAnimationName(const std::string& name);
  bool loop = true;        // loop flag of setAnimationName, set from startLoop
  float timeScale = 1.0f;  // on top of the game's time scale

  void setFlipX(bool flip) { skeleton_.flipX = flip; }
  bool flipX() const { return skeleton_.flipX; }
  void setAlpha(float a) { skeleton_.setAlpha(a); }
  float alpha() const { return skeleton_.alpha(); }
  bool setSlotColor(const std::string& slot, Color c) { return skeleton_.setSlotTint(slot, c); }
  // Shows sprite `spriteName` in `slot`, at its full size times the skeleton data's scale.
  bool setRegion(const std::string& slot, const std::string& spriteName);

  // A short flash towards `color` on a hit, fading out over `seconds` of game time. It only
  // changes how the figure is drawn.
  void flash(Color color = Color::white(), float seconds = 0.12f) {
    flashColor_ = color;
    flashSeconds_ = flashLeft_ = seconds > 0 ? seconds : 0.0f;
  }
  float flashStrength() const { return flashSeconds_ > 0 ? flashLeft_ / flashSeconds_ : 0.0f; }

  void setTrailEnabled(bool on) { trail_.setEnabled(on); }
  bool trailEnabled() const { return trail_.enabled(); }
  AfterimageTrail& trail() { return trail_; }

  // World position of a named point ("attack"), with the object's transform.
  std::optional<Vec2> pointWorldPosition(const std::string& name) const;

  // Physics for ragdolls; when unset the ragdoll world of the World's PhysicsWorld service is
  // used (the ragdoll then falls with the world's steps, on a copy of its static ground). The bodies are not registered with it: a corpse reports no
  // contacts and ray casts pass through it.
  b2World* physicsWorld = nullptr;
  // Turns the figure into a ragdoll (false without a physics world). A second call rebuilds it.
  bool applyRagdoll(const RagdollDef& def = {});
  bool applyBlastRagdoll(const RagdollDef& def, const BlastDef& blast);
  void removeRagdoll();
  Ragdoll* ragdoll() { return ragdoll_.get(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void draw(Canvas& canvas, const Affine& model) override;
  const char* typeName() const override { return "SkeletonAnimation"; }

  // Advances by dt seconds of game time (Update does this with the step's time).
  void advance(float dt);

 private:
  b2World* physics() const;

  Skeleton skeleton_;
  Animator animator_;
  AfterimageTrail trail_;
  std::unique_ptr<Ragdoll> ragdoll_;
  std::string startAnimation_;
  Color flashColor_ = Color::white();
  float flashSeconds_ = 0.0f, flashLeft_ = 0.0f;
};

}  // namespace ink::anim
