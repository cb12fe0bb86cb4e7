#include "engine/anim/Ragdoll.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace ink::anim {
namespace {

Affine bodyFrame(Vec2 p, float angle) { return Affine::trs(p, angle, {1, 1}); }
float axisLength(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

Ragdoll::Ragdoll(b2World& world, Skeleton& skeleton, const RagdollDef& def, const Affine& toWorld)
    : world_(world), skeleton_(skeleton) {
  build(def, nullptr, toWorld);
}

Ragdoll::Ragdoll(b2World& world, Skeleton& skeleton, const RagdollDef& def, const BlastDef& blast,
                 const Affine& toWorld)
    : world_(world), skeleton_(skeleton) {
  build(def, &blast, toWorld);
}

Ragdoll::~Ragdoll() {
  for (b2Body* b : bodies_) world_.DestroyBody(b);  // takes the joints with them
  skeleton_.physicsDriven = false;
}

// One bone's box, and which body carries it.
struct Ragdoll::Piece {
  int bone = 0;
  int parent = -1;      // plan index of the nearest ancestor with a box, or -1
  int carrier = 0;      // plan index of the piece whose body carries this one (itself unless welded)
  bool welded = false;  // rides on its parent's body
  Affine w;             // the bone's world transform in physics space
  float length = 0.0f;  // units, scaled
  Vec2 middle;          // of the bone, in the bone's own units
  float halfLength = 0.0f, halfThickness = 0.0f;
  float slackMin = 0.0f, slackMax = 0.0f;  // degrees of welded joints above, handed to the joints below
};

std::vector<Ragdoll::Piece> Ragdoll::planPieces(const RagdollDef& def, const Affine& toWorld) const {
  const auto& bones = skeleton_.bones();
  std::vector<int> pieceOf(bones.size(), -1);
  std::vector<Piece> plan;
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    const BoneData& data = *bone.data;
    if (i == 0 && data.length <= 0.0f) continue;  // the feet-level root is only a handle
    Piece p;
    p.bone = static_cast<int>(i);
    p.w = toWorld * bone.world;
    p.length = data.length * axisLength(p.w.a, p.w.b);
    p.middle = {data.length * 0.5f, 0.0f};
    const float thick = data.width * axisLength(p.w.c, p.w.d);
    p.halfLength = std::max(p.length, def.minThickness) * 0.5f;
    p.halfThickness = std::max(thick, def.minThickness) * 0.5f;
    for (int up = bone.parent; up >= 0 && p.parent < 0; up = bones[up].parent) p.parent = pieceOf[up];
    p.carrier = static_cast<int>(plan.size());
    const bool narrow = def.weldRangeUpTo > 0.0f && data.limitMax - data.limitMin <= def.weldRangeUpTo;
    p.welded = p.parent >= 0 && (p.length < def.weldShorterThan || narrow);
    if (p.welded) {
      const Piece& up = plan[p.parent];
      p.carrier = up.carrier;
      p.slackMin = up.slackMin + data.limitMin;
      p.slackMax = up.slackMax + data.limitMax;
    }
    pieceOf[i] = static_cast<int>(plan.size());
    plan.push_back(p);
  }
  return plan;
}

void Ragdoll::build(const RagdollDef& def, const BlastDef* blast, const Affine& toWorld) {
  skeleton_.physicsDriven = false;
  skeleton_.updateWorldTransform();
  restSpeed_ = def.restSpeed;
  restTurn_ = def.restTurn * kDegToRad;
  restTime_ = def.restTime;
  boneBody_.assign(skeleton_.bones().size(), -1);
  inBody_.assign(skeleton_.bones().size(), Affine{});
  const std::vector<Piece> plan = planPieces(def, toWorld);
  float totalArea = 0.0f;
  for (const Piece& p : plan) totalArea += 4.0f * p.halfLength * p.halfThickness;
  const float density = totalArea > 0 ? def.totalMass / totalArea : 1.0f;
  std::mt19937 rng(blast ? blast->seed : 1u);

  for (const Piece& p : plan) {
    if (!p.welded) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position.Set(p.w.tx, p.w.ty);
      bd.angle = std::atan2(p.w.b, p.w.a);
      bd.gravityScale = def.gravityScale;
      bd.linearDamping = def.linearDamping;
      bd.angularDamping = def.angularDamping;
      bd.fixedRotation = blast != nullptr;
      boneBody_[p.bone] = static_cast<int>(bodies_.size());
      bodies_.push_back(world_.CreateBody(&bd));
    } else {
      boneBody_[p.bone] = boneBody_[plan[p.carrier].bone];
    }
    addBox(p, def, density);
    if (blast) {
      // Every box gets its own push, a welded one at its place on its carrier.
      std::uniform_int_distribution<int> fx(blast->xMin, blast->xMax), fy(blast->yMin, blast->yMax);
      const float x = static_cast<float>(fx(rng)) * (blast->awayToLeft ? -1.0f : 1.0f);
      const float y = static_cast<float>(fy(rng));
      const Vec2 centre = p.w.apply(p.middle);
      b2Body* body = bodies_[boneBody_[p.bone]];
      if (p.welded)
        body->ApplyForce(b2Vec2(x, y), b2Vec2(centre.x, centre.y), true);
      else
        body->ApplyForceToCenter(b2Vec2(x, y), true);
    }
  }
  root_ = bodies_.empty() ? nullptr : bodies_.front();
  for (const Piece& p : plan)
    if (p.parent >= 0 && !p.welded) join(p, plan[p.parent], def, blast);
  skeleton_.physicsDriven = true;
}

// The piece's box on its carrier body, placed where the bone lies now.
void Ragdoll::addBox(const Piece& p, const RagdollDef& def, float density) {
  b2Body* body = bodies_[boneBody_[p.bone]];
  const Affine local = bodyFrame({body->GetPosition().x, body->GetPosition().y}, body->GetAngle()).inverse() * p.w;
  inBody_[p.bone] = local;
  const Vec2 centre = local.apply(p.middle);
  b2PolygonShape shape;
  shape.SetAsBox(p.halfLength, p.halfThickness, b2Vec2(centre.x, centre.y), std::atan2(local.b, local.a));
  b2FixtureDef fd;
  fd.shape = &shape;
  fd.density = density;
  fd.friction = def.friction;
  fd.restitution = def.restitution;
  fd.filter.categoryBits = def.categoryBits;
  fd.filter.maskBits = def.groundBits;
  fd.filter.groupIndex = def.group;
  body->CreateFixture(&fd);
}

// The joint at the child's origin, between the body carrying its parent and its own.
void Ragdoll::join(const Piece& child, const Piece& parent, const RagdollDef& def, const BlastDef* blast) {
  b2Body* parentBody = bodies_[boneBody_[parent.bone]];
  b2Body* childBody = bodies_[boneBody_[child.bone]];
  const b2Vec2 anchor(child.w.tx, child.w.ty);
  if (blast) {
    // Every body keeps its angle, so hinges would hold the figure as one stiff piece: the
    // blast hangs the limbs on short ropes instead and they fly apart loosely.
    b2DistanceJointDef jd;
    jd.Initialize(parentBody, childBody, anchor, anchor);
    jd.minLength = 0.0f;
    jd.maxLength = blast->looseness;
    jd.stiffness = 0.0f;
    jd.damping = 0.0f;
    jd.collideConnected = false;
    joints_.push_back(world_.CreateJoint(&jd));
    return;
  }
  const BoneData& bd = *skeleton_.bones()[child.bone].data;
  const float lower = bd.limitMin + parent.slackMin, upper = bd.limitMax + parent.slackMax;
  const bool mirrored = child.w.determinant() < 0;  // a flipped figure bends the other way
  b2RevoluteJointDef jd;
  jd.Initialize(parentBody, childBody, anchor);
  jd.enableLimit = true;
  jd.lowerAngle = (mirrored ? -upper : lower) * kDegToRad;
  jd.upperAngle = (mirrored ? -lower : upper) * kDegToRad;
  jd.enableMotor = true;  // a motor held at zero speed is the joint's friction
  jd.motorSpeed = 0.0f;
  jd.maxMotorTorque = def.jointFriction;
  jd.collideConnected = false;
  joints_.push_back(world_.CreateJoint(&jd));
}

b2Body* Ragdoll::bodyOf(int bone) const {
  if (bone < 0 || bone >= static_cast<int>(boneBody_.size()) || boneBody_[bone] < 0) return nullptr;
  return bodies_[boneBody_[bone]];
}

void Ragdoll::applyForceToRoot(Vec2 force) {
  if (root_) root_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Ragdoll::applyImpulseToRoot(Vec2 impulse) {
  if (root_) root_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

Vec2 Ragdoll::rootPosition() const {
  if (!root_) return {};
  b2Vec2 p = root_->GetPosition();
  return {p.x, p.y};
}

void Ragdoll::setGravityScale(float scale) {
  for (b2Body* b : bodies_) b->SetGravityScale(scale);
}

bool Ragdoll::asleep() const {
  return std::none_of(bodies_.begin(), bodies_.end(), [](const b2Body* b) { return b->IsAwake(); });
}

void Ragdoll::settle(float seconds) {
  if (restSpeed_ <= 0.0f || bodies_.empty() || !root_->IsAwake()) return;
  for (const b2Body* b : bodies_) {
    if (b->GetLinearVelocity().LengthSquared() >= restSpeed_ * restSpeed_ || std::fabs(b->GetAngularVelocity()) >= restTurn_) {
      restingFor_ = 0.0f;
      return;
    }
  }
  restingFor_ += seconds;
  if (restingFor_ < restTime_) return;
  for (b2Body* b : bodies_) b->SetAwake(false);
}

void Ragdoll::sync(const Affine& toWorld) {
  auto& bones = skeleton_.bones();
  const Affine fromWorld = toWorld.inverse();
  for (size_t i = 0; i < bones.size(); ++i) {
    if (boneBody_[i] < 0) continue;
    const b2Body* b = bodies_[boneBody_[i]];
    const b2Vec2 p = b->GetPosition();
    bones[i].world = fromWorld * bodyFrame({p.x, p.y}, b->GetAngle()) * inBody_[i];
  }
  // Bones without a body (the root) hang from their first child that has one.
  for (size_t i = bones.size(); i-- > 0;) {
    if (boneBody_[i] >= 0) continue;
    for (size_t c = i + 1; c < bones.size(); ++c) {
      if (bones[c].parent != static_cast<int>(i) || boneBody_[c] < 0) continue;
      const Bone& child = bones[c];
      Affine local = Affine::trs({child.x, child.y}, child.rotation * kDegToRad, {child.scaleX, child.scaleY});
      bones[i].world = child.world * local.inverse();
      break;
    }
  }
}

}  // namespace ink::anim
