// Two colliders of one body filter by their own layers: a solid shape stands on
// the floor and ignores the fighter, a trigger senses the fighter and ignores
// the floor.
#include "PhysicsTestScene.h"

using namespace ink;
using namespace ink::test;

namespace {
class ColliderLayers : public PhysicsScene {
 protected:
  void SetUp() override {
    ground = physics.layers().define("Ground");
    player = physics.layers().define("Player");
    body = physics.layers().define("Enemy");
    sensor = physics.layers().define("EnemySensor");
    for (int l = 0; l < PhysicsLayers::kCount; ++l)
      for (int m = 0; m < PhysicsLayers::kCount; ++m) physics.layers().setCollide(l, m, false);
    physics.layers().setCollide(body, ground, true);
    physics.layers().setCollide(sensor, player, true);
    box("floor", {0, -3.5f}, {20, 1}).setLayer(ground);
    // The fighter stands right where the enemy lands: only the sensor may
    // notice it.
    box("fighter", {0, -2.5f}, {1, 1}).setLayer(player);
    GameObject& e = world.create("enemy");
    e.setPosition({0, 0});
    e.AddComponent<Rigidbody2D>(BodyType::Dynamic);
    solid = &e.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    trigger = &e.AddComponent<CircleCollider2D>(1.0f, Vec2{}, true);
    solid->setLayer(body);
    trigger->setLayer(sensor);
    logContacts(e);
    enemy = &e;
  }
  int ground = 0, player = 0, body = 0, sensor = 0;
  GameObject* enemy = nullptr;
  BoxCollider2D* solid = nullptr;
  CircleCollider2D* trigger = nullptr;
};
}  // namespace

TEST_F(ColliderLayers, EachColliderMeetsOnlyWhatItsLayerAllows) {
  steps(120);
  EXPECT_NEAR(enemy->position().y, -3.0f + 0.25f,
              0.05f);  // on the floor, through the fighter
  EXPECT_EQ(sorted(log), (std::vector<std::string>{"enemy collision-enter floor", "enemy trigger-enter fighter"}))
      << ::testing::PrintToString(log);
  // Queries see each collider on its own layer.
  EXPECT_EQ(physics.overlapPoint({0, -2.0f}, PhysicsLayers::bit(sensor)), std::vector<Collider2D*>{trigger});
  EXPECT_EQ(physics.overlapPoint({0, -2.75f}, PhysicsLayers::bit(body)), std::vector<Collider2D*>{solid});
}

TEST_F(ColliderLayers, FollowingTheObjectAgainTakesItsLayer) {
  EXPECT_EQ(solid->layer(), body);
  solid->setLayer(Collider2D::kObjectLayer);
  EXPECT_FALSE(solid->hasOwnLayer());
  enemy->setLayer(player);  // Player meets nothing but the sensor layer: the
                            // enemy falls through
  EXPECT_EQ(solid->layer(), player);
  steps(120);
  EXPECT_LT(enemy->position().y, -4.0f);
  EXPECT_EQ(count("enemy collision-enter floor"), 0);
}
