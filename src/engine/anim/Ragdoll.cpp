/*
 * Builds Box2D bodies and joints from a skeleton's current pose and copies their motion back into
 * the bones. Both constructors run build, which measures a box for each bone, creates the bodies
 * at one common density, then links each to its nearest ancestor that has a body. After that
 * physicsDriven stops the skeleton from recomputing its world transforms, and sync writes them
 * from the bodies. The destructor removes the bodies and clears the flag.
 */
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

void Ragdoll::build(const RagdollDef& def, const BlastDef* blast, const Affine& toWorld) {
  // The flag must be off here, or updateWorldTransform would return early and the boxes would
  // start from old transforms.
  skeleton_.physicsDriven = false;
  skeleton_.updateWorldTransform();
  const auto& bones = skeleton_.bones();
  boneBody_.assign(bones.size(), -1);

  struct Box {
    int bone;
    Affine w;
    float halfLength, halfThickness;
  };
  std::vector<Box> boxes;
  float totalArea = 0.0f;
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    if (i == 0 && bone.data->length <= 0.0f) continue;  // the feet-level root is only a handle
    Affine w = toWorld * bone.world;
    float len = bone.data->length * axisLength(w.a, w.b);
    float thick = bone.data->width * axisLength(w.c, w.d);
    // The floor gives zero-length bones a usable box: length 0 with minThickness 0.04 becomes a
    // half length of 0.02.
    Box b{static_cast<int>(i), w, std::max(len, def.minThickness) * 0.5f, std::max(thick, def.minThickness) * 0.5f};
    totalArea += 4.0f * b.halfLength * b.halfThickness;
    boxes.push_back(b);
  }
  // Sharing one density splits the mass by area: 50 kg over a total area of 0.5 gives a density of
  // 100, so a box of area 0.1 weighs 10 kg.
  const float density = totalArea > 0 ? def.totalMass / totalArea : 1.0f;
  // One generator serves all boxes, drawing x and then y in bone order, so changing that order
  // changes the result for a given seed.
  std::mt19937 rng(blast ? blast->seed : 1u);

  for (const Box& box : boxes) {
    const Affine& w = box.w;
    const float angle = std::atan2(w.b, w.a);
    const Vec2 origin{w.tx, w.ty};
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set(origin.x, origin.y);
    bd.angle = angle;
    bd.gravityScale = def.gravityScale;
    bd.linearDamping = def.linearDamping;
    bd.angularDamping = def.angularDamping;
    bd.fixedRotation = blast != nullptr;
    b2Body* body = world_.CreateBody(&bd);
    b2PolygonShape shape;
    const float len = skeleton_.bones()[box.bone].data->length * axisLength(w.a, w.b);
    // The box is shifted by half the bone's real length, which leaves the body's origin on the
    // bone's joint.
    shape.SetAsBox(box.halfLength, box.halfThickness, b2Vec2(len * 0.5f, 0.0f), 0.0f);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = density;
    fd.friction = def.friction;
    fd.restitution = def.restitution;
    fd.filter.categoryBits = def.categoryBits;
    fd.filter.maskBits = def.groundBits;
    fd.filter.groupIndex = def.group;
    body->CreateFixture(&fd);
    boneBody_[box.bone] = static_cast<int>(bodies_.size());
    bodies_.push_back(body);
    // A body holds only position and angle. This keeps the rest of the bone's transform, such as
    // scale and mirroring, so that sync can multiply it back in.
    inBody_.push_back(bodyFrame(origin, angle).inverse() * w);
    if (blast) {
      std::uniform_int_distribution<int> fx(blast->xMin, blast->xMax), fy(blast->yMin, blast->yMax);
      // Both ends of the range can be drawn; 120 becomes -120 when the push goes left.
      const float x = static_cast<float>(fx(rng)) * (blast->awayToLeft ? -1.0f : 1.0f);
      const float y = static_cast<float>(fy(rng));
      body->ApplyForceToCenter(b2Vec2(x, y), true);
    }
  }
  root_ = bodies_.empty() ? nullptr : bodies_.front();

  for (const Box& box : boxes) {
    int parent = bones[box.bone].parent;
    while (parent >= 0 && boneBody_[parent] < 0) parent = bones[parent].parent;
    // With no ancestor that has a body, this one starts a separate piece and gets no joint.
    if (parent < 0) continue;
    const BoneData& bd = *bones[box.bone].data;
    b2Body* parentBody = bodies_[boneBody_[parent]];
    b2Body* childBody = bodies_[boneBody_[box.bone]];
    const b2Vec2 anchor(box.w.tx, box.w.ty);
    if (blast) {
      // Every body keeps its angle, so hinges would hold the figure as one stiff piece: the
      // blast hangs the limbs on short ropes instead and they fly apart loosely.
      b2DistanceJointDef jd;
      jd.Initialize(parentBody, childBody, anchor, anchor);
      // Zero stiffness means no spring, so the limb drifts freely until the maximum length stops
      // it.
      jd.minLength = 0.0f;
      jd.maxLength = blast->looseness;
      jd.stiffness = 0.0f;
      jd.damping = 0.0f;
      jd.collideConnected = false;
      joints_.push_back(world_.CreateJoint(&jd));
      continue;
    }
    const bool mirrored = box.w.determinant() < 0;  // a flipped figure bends the other way
    b2RevoluteJointDef jd;
    jd.Initialize(parentBody, childBody, anchor);
    jd.enableLimit = true;
    // Mirroring negates and swaps the limits, so -10..45 becomes -45..10 and lower stays below
    // upper. The angles count from the pose at creation, which Initialize takes as the reference.
    jd.lowerAngle = (mirrored ? -bd.limitMax : bd.limitMin) * kDegToRad;
    jd.upperAngle = (mirrored ? -bd.limitMin : bd.limitMax) * kDegToRad;
    jd.enableMotor = true;  // a motor held at zero speed is the joint's friction
    jd.motorSpeed = 0.0f;
    jd.maxMotorTorque = def.jointFriction;
    jd.collideConnected = false;
    joints_.push_back(world_.CreateJoint(&jd));
  }
  skeleton_.physicsDriven = true;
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

void Ragdoll::sync(const Affine& toWorld) {
  auto& bones = skeleton_.bones();
  const Affine fromWorld = toWorld.inverse();
  for (size_t i = 0; i < bones.size(); ++i) {
    if (boneBody_[i] < 0) continue;
    const b2Body* b = bodies_[boneBody_[i]];
    const b2Vec2 p = b->GetPosition();
    // Read from right to left: bone to body, body to physics space, then back to skeleton space.
    // The local pose is not touched, so the animator's pose returns once the ragdoll is gone.
    bones[i].world = fromWorld * bodyFrame({p.x, p.y}, b->GetAngle()) * inBody_[boneBody_[i]];
  }
  // Bones without a body (the root) hang from their first child that has one.
  for (size_t i = bones.size(); i-- > 0;) {
    if (boneBody_[i] >= 0) continue;
    for (size_t c = i + 1; c < bones.size(); ++c) {
      if (bones[c].parent != static_cast<int>(i) || boneBody_[c] < 0) continue;
      const Bone& child = bones[c];
      Affine local = Affine::trs({child.x, child.y}, child.rotation * kDegToRad, {child.scaleX, child.scaleY});
      // Solves child.world = parent.world * local for the parent. A bone with no such child keeps
      // its previous world transform.
      bones[i].world = child.world * local.inverse();
      break;
    }
  }
}

}  // namespace ink::anim
