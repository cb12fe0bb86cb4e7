#include <gtest/gtest.h>

#include "engine/core/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

using namespace ink;

// A reused instance looks as a freshly built one would under the same parent: the parent's
// scale, flip or turn at the time of the return must not stick to it.
TEST(PoolReuse, RespawnUnderAParentLooksLikeAFreshInstance) {
  struct Case {
    const char* what;
    Vec2 parentScale;
    float parentTurn;
  };
  for (Case c : {Case{"scaled", {2, 2}, 0}, Case{"flipped", {-1, 1}, 0}, Case{"turned", {1, 1}, 90}}) {
    SCOPED_TRACE(c.what);
    World w;
    Templates t(w);
    ObjectPool pool(w, t);
    t.add("Eff/Hit", [](GameObject& root) { root.setLocalScale({0.5f, 0.5f}); });
    GameObject& fighter = w.create("fighter");
    fighter.setLocalScale(c.parentScale);
    fighter.setLocalRotation(c.parentTurn);
    GameObject* fresh = pool.spawn("Eff/Hit", {1, 2}, 0.0f, &fighter);
    ASSERT_NE(fresh, nullptr);
    Vec2 freshScale = fresh->lossyScale();
    float freshTurn = fresh->rotation();
    for (int cycle = 0; cycle < 3; ++cycle) {
      pool.despawn(fresh);
      GameObject* again = pool.spawn("Eff/Hit", {1, 2}, 0.0f, &fighter);
      ASSERT_EQ(again, fresh);  // the same instance, reused
      EXPECT_FLOAT_EQ(again->lossyScale().x, freshScale.x);
      EXPECT_FLOAT_EQ(again->lossyScale().y, freshScale.y);
      EXPECT_NEAR(again->rotation(), freshTurn, 1e-4f);
      EXPECT_NEAR(again->position().x, 1.0f, 1e-4f);
      EXPECT_NEAR(again->position().y, 2.0f, 1e-4f);
    }
  }
}
