#include "game/companions/CompanionBuilders.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Renderer.h"
#include "game/art/ArtTemplates.h"
#include "game/companions/DogGetCoinController.h"
#include "game/companions/FrogController.h"
#include "game/companions/RandomBoneMovement.h"
#include "game/companions/ShardLanding.h"
#include "game/companions/TinkerController.h"

namespace game {
namespace {

using namespace ink;

constexpr float kFairyScale = 1.6f;       // the fairy rig is drawn small; beside the fighter's head
constexpr float kFrogY = kFloorY + 0.9f;  // on the far bank, behind the fighters
constexpr float kDogScale = 1.55f;  // its frames draw a dog 0.8 units long: 1.25 long, 1.1 tall beside the 1.9 fighter
// units: the dog's touch on coins, over its body from the floor up (grows with the art)
constexpr Vec2 kDogSensor{0.9f * kDogScale, 0.6f * kDogScale};
constexpr float kShardScale = 1.3f;  // falling shards a little larger than the resting clump

// The art on a child, so the behaviour's object keeps the position the scene gave it.
anim::SkeletonAnimation* art(GameObject& root, const std::string& skeleton, const std::string& animation, Vec3 local,
                             float scale, const char* layer, int order) {
  auto* lib = root.world().service<anim::SkeletonLibrary>();
  auto data = lib ? lib->get(skeleton) : nullptr;
  if (!data) return nullptr;
  GameObject& child = root.world().create("Art", &root);
  child.setLocalPosition(local);
  child.setLocalScale({scale, scale});
  auto& sk = child.AddComponent<anim::SkeletonAnimation>(data, animation, true);
  sk.sortingLayer = layer;
  sk.orderInLayer = order;
  return &sk;
}

}  // namespace

void BuildDog(GameObject& dog, GameObject& fighter) {
  // Its feet on the floor wherever the scene put the object.
  art(dog, "companion/dog", "walk", {0, kFloorY - dog.position().y, 0}, kDogScale, "Player", -5);
  auto& rb = dog.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  rb.setFreezeRotation(true);
  dog.AddComponent<BoxCollider2D>(kDogSensor, Vec2{0, kFloorY - dog.position().y + kDogSensor.y / 2}, true);
  dog.AddComponent<DogGetCoinController>().Player = fighter;
}

void BuildTinker(GameObject& tinker, GameObject& fighter) {
  art(tinker, "companion/fairy", "animation", {}, kFairyScale, "Player", 20);
  tinker.AddComponent<TinkerController>().Player = fighter;
}

GameObject& BuildFrog(World& world, float x) {
  GameObject& frog = world.create("Frog");
  frog.setPosition({x, kFrogY, 0});
  art(frog, "companion/frog", "animation", {}, 1.0f, "Default", -20);
  frog.AddComponent<FrogController>();
  return frog;
}

void BuildCompanions(World& world, GameObject& dog, GameObject& tinker, GameObject& fighter) {
  BuildDog(dog, fighter);
  BuildTinker(tinker, fighter);
  BuildFrog(world, fighter.position().x - 6.0f);
}

void registerCompanionTemplates(Templates& templates) {
  templates.add(kBoneDriftTemplate, [](GameObject& root) {
    art(root, "companion/bones", "animation", {}, 1.0f, "Effect", 0);
    root.AddComponent<RandomBoneMovement>();
  });
  templates.add(kFallingShardsTemplate, [](GameObject& root) {
    // Behind the fighters, so a shower never hides a blow.
    art(root, "companion/bones", "animation", {}, kShardScale, "Default", 10);
    root.AddComponent<RandomBoneMovement>();
    root.AddComponent<RenderClip>(RenderClip::above(kFloorY));
    root.AddComponent<ShardLanding>();
  });
}

}  // namespace game
