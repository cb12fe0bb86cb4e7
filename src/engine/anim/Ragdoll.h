#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/Skeleton.h"

class b2World;
class b2Body;
class b2Joint;

namespace ink::anim {

struct RagdollDef {
  float gravityScale = 1.0f;   // multiplies the world's gravity for every body
  float totalMass = 50.0f;     // kg, shared by the bodies by their area. For scale: the
                               // death throw's 12000 N held for one 1/60 s step gives the
                               // figure about 4 m/s, a throw of a couple of units.
  float jointFriction = 2.0f;  // N*m of resisting torque in every joint
  float friction = 0.6f;       // against the ground
  float restitution = 0.05f;
  float linearDamping = 0.1f;
  float angularDamping = 0.6f;
  float minThickness = 0.04f;      // units; floor for a bone's box size (zero-length bones)
  uint16_t categoryBits = 0x4000;  // this ragdoll's collision category
  uint16_t groundBits = 0x0001;    // categories it collides with: the ground only
  int16_t group = -1;              // negative: bodies of one ragdoll never touch each other
  // Welding: a bone that would be a body of its own for the solver to hold to its parent with
  // little to show for it rides rigidly on its parent's body instead. It keeps its box there (its
  // mass and its touch of the ground), and the joints below it get its range added to theirs.
  float weldShorterThan = 0.0f;  // units (scaled); bones shorter than this are welded; 0: none
  float weldRangeUpTo = 0.0f;    // degrees; bones whose joint range is this or less are welded; 0: none
  // Rest: a ragdoll whose every body has moved slower than this for restTime is put to sleep
  // (Box2D's own sleep waits for far slower bodies, which a heap of limbs on their joints'
  // friction takes seconds to reach). It stays asleep until something pushes it.
  float restSpeed = 0.0f;  // units/s; 0: only Box2D's own sleep
  float restTurn = 0.0f;   // degrees/s
  float restTime = 0.25f;  // s
};

// Pushes each body once when a blast ragdoll is built: x away from the attacker, y up, both
// random integers in the ranges (newtons, applied during the next physics step).
struct BlastDef {
  bool awayToLeft = false;  // true when the attacker stands to the right
  int xMin = 1, xMax = 150;
  int yMin = 200, yMax = 399;
  uint32_t seed = 1;        // the game passes a value from its seeded random source
  float looseness = 0.25f;  // units a limb may drift from its joint (rope length)
};

// The skeleton turned into Box2D bodies: one box per bone along its length (the root bone too
// when it has a length), revolute joints at the child bones' origins with the bones' angle
// limits and a little friction; welded bones (RagdollDef) add their box to their parent's body
// instead. Only the ground is hit. While it lives the bodies drive the
// bones' world transforms (call sync before drawing); destroying it removes the bodies and
// hands the pose back to the animator. The b2World must outlive the ragdoll.
class Ragdoll {
 public:
  // skeletonToWorld places the skeleton's bone transforms in physics space (the owner
  // object's world matrix, or identity when the skeleton is placed in the world itself).
  Ragdoll(b2World& world, Skeleton& skeleton, const RagdollDef& def, const Affine& skeletonToWorld = {});
  // The blast variant: every body gets its own push and keeps its rotation fixed; limbs hang
  // on short ropes (BlastDef::looseness) instead of hinges, so the figure bursts apart.
  Ragdoll(b2World& world, Skeleton& skeleton, const RagdollDef& def, const BlastDef& blast,
          const Affine& skeletonToWorld = {});
  ~Ragdoll();
  Ragdoll(const Ragdoll&) = delete;
  Ragdoll& operator=(const Ragdoll&) = delete;

  int bodyCount() const { return static_cast<int>(bodies_.size()); }  // welded bones share one
  int jointCount() const { return static_cast<int>(joints_.size()); }
  // The body of the topmost bone that has one (the hip of a figure); pushes go here.
  b2Body* rootBody() const { return root_; }
  b2Body* bodyOf(int bone) const;  // the body that carries the bone (its parent's when welded)
  void applyForceToRoot(Vec2 force);      // newtons, over the next step
  void applyImpulseToRoot(Vec2 impulse);  // N*s, at once
  Vec2 rootPosition() const;
  void setGravityScale(float scale);
  // Counts the time the ragdoll has been at rest (RagdollDef::restSpeed) and puts it to sleep.
  void settle(float seconds);
  bool asleep() const;

  // Writes the bodies' transforms into the bones' world transforms. skeletonToWorld as in the
  // constructor, taken now (the owner may have moved).
  void sync(const Affine& skeletonToWorld = {});

 private:
  struct Piece;
  std::vector<Piece> planPieces(const RagdollDef& def, const Affine& toWorld) const;
  void build(const RagdollDef& def, const BlastDef* blast, const Affine& toWorld);
  void addBox(const Piece& piece, const RagdollDef& def, float density);
  void join(const Piece& child, const Piece& parent, const RagdollDef& def, const BlastDef* blast);

  b2World& world_;
  Skeleton& skeleton_;
  std::vector<b2Body*> bodies_;  // in bone order of the bones that carry one
  std::vector<int> boneBody_;    // bone index -> index into bodies_ of its carrier, or -1
  std::vector<Affine> inBody_;   // per bone: its world transform in its carrier body's frame
  std::vector<b2Joint*> joints_;
  b2Body* root_ = nullptr;
  float restSpeed_ = 0.0f, restTurn_ = 0.0f, restTime_ = 0.0f;  // units/s, rad/s, s (from the def)
  float restingFor_ = 0.0f;                                     // s
};

}  // namespace ink::anim
