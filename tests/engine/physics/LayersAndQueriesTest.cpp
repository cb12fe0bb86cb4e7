/*
 * Checks how layers decide which bodies meet and which colliders a query may return. The first
 * tests use a bare layer table: names, indices, masks and the revision counter. The next ones drop
 * bodies onto a ground and read the matrix's effect from where they end up. The last group lines
 * up four static boxes along the x axis and queries them without running a step, so colliders must
 * be visible to queries as soon as they are added.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace ink;
using namespace ink::test;

namespace {

TEST(PhysicsLayers, NamesIndicesAndMatrix) {
  PhysicsLayers layers;
  EXPECT_EQ(layers.index("Default"), 0);
  int enemy = layers.define("Enemy");
  int player = layers.define("Player");
  EXPECT_EQ(enemy, 1);
  EXPECT_EQ(layers.define("Enemy"), enemy);  // defining twice keeps the index
  EXPECT_TRUE(layers.define("Ground", 8));
  EXPECT_EQ(layers.index("Ground"), 8);
  EXPECT_EQ(layers.index("Nope"), -1);
  // An unknown name adds no bit: with Enemy at 1 and Ground at 8 the mask is 2 + 256 = 258.
  EXPECT_EQ(layers.mask({"Enemy", "Ground", "Nope"}), (1u << enemy) | (1u << 8));
  EXPECT_EQ(layers.allExcept({"Enemy"}) & (1u << enemy), 0u);
  EXPECT_TRUE(layers.collides(enemy, player));
  layers.setCollide(enemy, player, false);
  EXPECT_FALSE(layers.collides(player, enemy));  // symmetric
  EXPECT_TRUE(layers.collides(enemy, enemy));
  EXPECT_EQ(layers.collisionMask(enemy) & (1u << player), 0u);
  for (int i = layers.index("Ground") + 1; i < PhysicsLayers::kCount; ++i) layers.define("L" + std::to_string(i));
  // This loop alone asks for as many new names as there are indices, and Default already holds
  // one, so the table is full by its end whatever gaps the explicit index left.
  for (int i = 0; i < PhysicsLayers::kCount; ++i) layers.define("X" + std::to_string(i));
  EXPECT_EQ(layers.define("OneTooMany"), -1);
}

// Templates state their rules at every build; only a real change may make every body re-read
// its filters.
TEST(PhysicsLayers, RevisionMovesOnlyWhenTheMatrixChanges) {
  PhysicsLayers layers;
  const int coin = layers.define("Coin");
  const uint64_t start = layers.revision();
  layers.setCollide(coin, coin, true);  // already so
  EXPECT_EQ(layers.revision(), start);
  layers.setCollide(coin, coin, false);
  const uint64_t changed = layers.revision();
  EXPECT_GT(changed, start);
  layers.setCollide(coin, coin, false);
  // Layers collide by default, so this pair is already true and the revision must stay put.
  layers.setCollide(coin, 0, true);
  EXPECT_EQ(layers.revision(), changed);
  // Names the pair in the other order and really changes it, so the revision has to move.
  layers.setCollide(0, coin, false);
  EXPECT_GT(layers.revision(), changed);
}

// One row per outcome of the matrix, with the layer set either before or after the body is built.
struct MatrixCase {
  const char* label;
  bool collide;        // Enemy vs Ground in the matrix
  bool layerLater;     // the object is put on its layer after its body exists
  bool restsOnGround;  // expected
};

class LayerMatrix : public PhysicsScene, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(LayerMatrix, DecidesWhetherBodiesMeet) {
  const MatrixCase& tc = GetParam();
  int ground = physics.layers().define("Ground");
  int enemy = physics.layers().define("Enemy");
  physics.setLayersCollide("Enemy", "Ground", tc.collide);
  GameObject& g = world.create("ground");
  g.setLayer(ground);
  g.AddComponent<BoxCollider2D>(Vec2{20, 1});
  logContacts(g);
  GameObject& e = world.create("enemy");
  if (!tc.layerLater) e.setLayer(enemy);
  e.setPosition(Vec3{0, 2, 0});
  e.AddComponent<Rigidbody2D>();
  e.AddComponent<BoxCollider2D>(Vec2{1, 1});
  // The collider was built while the object was still on its first layer, which meets Ground. In
  // the IgnoreAfterLayerChange row the enemy would land if this call did not reach the existing
  // fixture.
  if (tc.layerLater) e.setLayer(enemy);
  steps(90);
  if (tc.restsOnGround) {
    // Ground top at 0.5 plus half the enemy's height of 1 puts its centre at 1.0.
    EXPECT_NEAR(e.position().y, 1.0f, 0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"ground collision-enter enemy"}));
  } else {
    EXPECT_LT(e.position().y, -5.0f);
    EXPECT_TRUE(log.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, LayerMatrix,
                         ::testing::Values(MatrixCase{"Collide", true, false, true},
                                           MatrixCase{"Ignore", false, false, false},
                                           MatrixCase{"IgnoreAfterLayerChange", false, true, false},
                                           MatrixCase{"CollideAfterLayerChange", true, true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsScene, MatrixChangeAtRunTimeLetsABodyFallThrough) {
  physics.layers().define("Ground");
  int enemy = physics.layers().define("Enemy");
  GameObject& g = box("ground", {0, 0}, {20, 1});
  g.setLayer(physics.layers().index("Ground"));
  GameObject& e = ball("enemy", {0, 2}, 0.5f);
  e.setLayer(enemy);
  steps(60);
  // The ball must be resting before the matrix changes; the point is that a contact already
  // touching is let go, not just that new ones are refused.
  ASSERT_NEAR(e.position().y, 1.0f, 0.05f);
  physics.setLayersCollide("Enemy", "Ground", false);
  steps(60);
  EXPECT_LT(e.position().y, -2.0f);
}

class PhysicsQueries : public PhysicsScene {
 protected:
  void SetUp() override {
    enemy = physics.layers().define("Enemy");
    player = physics.layers().define("Player");
    box("e", {2, 0}, {1, 1}).setLayer(enemy);
    box("p", {4, 0}, {1, 1}).setLayer(player);
    box("d", {6, 0}, {1, 1});
    box("t", {1, 0}, {0.5f, 3}, true);  // a trigger in front of them all
  }
  int enemy = 0, player = 0;
};

TEST_F(PhysicsQueries, RayFindsTheNearestHitInTheMask) {
  const PhysicsLayers& L = physics.layers();
  struct Case {
    uint32_t mask;
    bool triggers;
    const char* first;
    float pointX;
  } cases[] = {
      {PhysicsLayers::kAll, true, "t", 0.75f},        {PhysicsLayers::kAll, false, "e", 1.5f},
      {L.allExcept({"Enemy"}), false, "p", 3.5f},     {L.mask({"Default"}), false, "d", 5.5f},
      {L.mask({"Player", "Enemy"}), true, "e", 1.5f},
  };
  for (const Case& c : cases) {
    RaycastHit2D hit = physics.raycast({0, 0}, {1, 0}, 10, c.mask, c.triggers);
    ASSERT_TRUE(hit) << c.first;
    EXPECT_EQ(hit.object->name(), c.first);
    EXPECT_NEAR(hit.point.x, c.pointX, 1e-4f) << c.first;
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    // The direction has length 1 and the ray length 10, so a hit at x = 0.75 has fraction 0.075.
    EXPECT_NEAR(hit.fraction, c.pointX / 10, 1e-4f);
    EXPECT_NEAR(hit.distance, c.pointX, 1e-4f);
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(&hit.collider->gameObject(), hit.object);
  }
  // With triggers left out the nearest face is e's at 1.5, just beyond 1.4.
  EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 1.4f, PhysicsLayers::kAll, false));  // too short
  EXPECT_FALSE(physics.raycast({0, 0}, {-1, 0}, 10));                               // wrong way
  // An unknown name gives an empty mask, which matches no collider.
  EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 10, L.mask({"Nope"})));
}

TEST_F(PhysicsQueries, RayAllListsHitsNearestFirst) {
  auto hits = physics.raycastAll({0, 0}, {2, 0}, 10);
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.object->name());
  // The trigger is listed although the call passes no flag, so triggers are included by default.
  EXPECT_EQ(names, (std::vector<std::string>{"t", "e", "p", "d"}));
  EXPECT_EQ(physics.raycastAll({0, 0}, {1, 0}, 10, physics.layers().mask({"Player"})).size(), 1u);
}

TEST_F(PhysicsQueries, OverlapsRespectMaskAndInactiveObjects) {
  // Sorts the names, so these checks do not depend on the order in which overlaps are returned.
  auto names = [](const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The circle covers x = 1.8 to 4.2: it reaches e and p but neither t, ending at 1.25, nor d,
  // starting at 5.5.
  EXPECT_EQ(names(physics.overlapCircle({3, 0}, 1.2f)), (std::vector<std::string>{"e", "p"}));
  EXPECT_EQ(names(physics.overlapCircle({3, 0}, 1.2f, physics.layers().mask({"Enemy"}))),
            (std::vector<std::string>{"e"}));
  EXPECT_EQ(names(physics.overlapBox({1.5f, 0}, {1.2f, 0.2f})), (std::vector<std::string>{"e", "t"}));
  EXPECT_EQ(names(physics.overlapBox({1.5f, 0}, {1.2f, 0.2f}, 0, PhysicsLayers::kAll, false)),
            (std::vector<std::string>{"e"}));
  EXPECT_EQ(names(physics.overlapPoint({6.2f, 0.4f})), (std::vector<std::string>{"d"}));
  EXPECT_TRUE(physics.overlapPoint({6.6f, 0}).empty());
  world.find("d")->SetActive(false);
  EXPECT_TRUE(physics.overlapPoint({6.2f, 0.4f}).empty());
  // Starts at x = 5, past p's right face at 4.5, so the inactive d is the only box ahead and must
  // not be hit.
  EXPECT_FALSE(physics.raycast({5, 0}, {1, 0}, 5));
}

}  // namespace
