/*
 * Runs the visual effects inside a real engine, where 60 steps make one second, so every duration
 * is a number of steps. Each run builds its own engine, and the seeded ones can therefore be
 * compared with each other. What an effect did is read back from the scene, as camera offset,
 * position, scale, colour or object count; only the trail is drawn as well. Short-lived effects
 * must also remove their own objects.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/ObjectRef.h"
#include "engine/fx/FloatingText.h"
#include "engine/fx/Parallax.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ScreenShake.h"
#include "engine/fx/SpriteEffect.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/scenes/EffectTemplates.h"

using namespace ink;

TEST(Effects, ShakeOffsetsDrawingOnlyAndSettles) {
  Engine e;
  e.camera.position = {5, 0};
  auto& shake = e.world.create("cam").AddComponent<ScreenShake>();
  shake.shake(1.0f);
  e.step();
  EXPECT_GT(e.camera.shakeOffset.length(), 0.0f);
  EXPECT_EQ(e.camera.position, Vec2(5, 0));  // the game's camera position never moves
  // The drawn view moves, the picking view doesn't.
  EXPECT_NE(e.camera.worldToPixels(true).tx, e.camera.worldToPixels(false).tx);
  e.world.time().timeScale = 0.0f;  // paused at once: still settles on real time
  for (int i = 0; i < 60; ++i) e.step();
  EXPECT_EQ(e.camera.shakeOffset, Vec2(0, 0));
}

// Blows find the shake as the world's service while it is enabled, and nothing once it is off
// or gone (no pointer left behind).
TEST(Effects, ShakeIsTheWorldServiceWhileEnabled) {
  Engine e;
  EXPECT_EQ(e.world.service<ScreenShake>(), nullptr);
  GameObject& cam = e.world.create("cam");
  auto& shake = cam.AddComponent<ScreenShake>();
  EXPECT_EQ(e.world.service<ScreenShake>(), &shake);
  shake.setEnabled(false);
  EXPECT_EQ(e.world.service<ScreenShake>(), nullptr);
  shake.setEnabled(true);
  EXPECT_EQ(e.world.service<ScreenShake>(), &shake);
  e.world.destroy(&cam);
  // Destruction is deferred, so the service is looked up only after a step has carried it out.
  e.step();
  EXPECT_EQ(e.world.service<ScreenShake>(), nullptr);
}

TEST(Effects, ParallaxFollowsTheCameraByItsFactor) {
  Engine e;
  GameObject& sky = e.world.create("sky");
  sky.AddComponent<Parallax>(0.85f, Vec2{1.05f, 0.0f});
  GameObject& ground = e.world.create("ground");
  ground.AddComponent<Parallax>(0.0f, Vec2{7.0f, 0.0f});
  e.camera.position = {14, 0};
  e.step();
  // The start offset is added to the camera's share: 1.05 + 14 * 0.85 = 12.95. With factor 0 the
  // ground keeps its 7.
  EXPECT_NEAR(sky.position().x, 1.05f + 14 * 0.85f, 1e-4);
  EXPECT_NEAR(ground.position().x, 7.0f, 1e-4);
}

TEST(Effects, ParticlesRespectTheCapAndRepeatWithTheSeed) {
  auto run = [](uint64_t seed) {
    EngineConfig c;
    c.seed = seed;
    Engine e(c);
    ParticleDef d;
    d.ratePerSecond = 1000;
    d.maxParticles = 50;
    // Every particle outlives the one-second run, so deaths make no room. About 17 births a step
    // would pass 50 by the fourth step, and only the cap holds the count there.
    d.lifetime = {2, 2};
    auto& ps = e.world.create("p").AddComponent<ParticleSystem>(d);
    size_t most = 0;
    for (int i = 0; i < 60; ++i) {
      e.step();
      most = std::max(most, ps.count());
    }
    EXPECT_EQ(most, 50u);
    return ps.count();
  };
  EXPECT_EQ(run(4), run(4));
}

TEST(Effects, ParticlesLeaveTheGameRandomStreamAlone) {
  auto nextDraw = [](bool withParticles) {
    EngineConfig c;
    c.seed = 7;
    Engine e(c);
    if (withParticles) {
      ParticleDef d;
      d.ratePerSecond = 500;
      e.world.create("p").AddComponent<ParticleSystem>(d);
    }
    for (int i = 0; i < 30; ++i) e.step();
    // One number taken from the world's stream by a particle would shift this draw away from the
    // run without particles.
    return e.world.random().nextU32();
  };
  EXPECT_EQ(nextDraw(true), nextDraw(false));
}

TEST(Effects, OneShotEffectsCleanUpAfterThemselves) {
  Engine e;
  game::registerEffectTemplates(e.templates);
  int count = 0;
  const char* const* names = game::effectTemplateNames(count);
  for (int i = 0; i < count; ++i) ASSERT_NE(e.templates.instantiate(names[i], {0, 0}), nullptr) << names[i];
  // More objects than names: at least one template builds more than a root, and those extra
  // objects must go too.
  EXPECT_GT(e.world.objectCount(), static_cast<size_t>(count));
  // Three seconds is the limit for every registered template; one that lives longer or loops fails
  // here.
  for (int i = 0; i < 60 * 3; ++i) e.step();
  EXPECT_EQ(e.world.objectCount(), 0u);
}

TEST(Effects, SpriteEffectGrowsFadesAndStepsFrames) {
  Engine e;
  GameObject& o = e.world.create("fx");
  auto& sr = o.AddComponent<SpriteRenderer>("a");
  auto& fx = o.AddComponent<SpriteEffect>();
  fx.frames = {"a", "b"};
  fx.lifetime = 1.0f;
  fx.scaleFrom = {0, 0};
  fx.scaleTo = {2, 2};
  fx.fadeStart = 0.5f;
  // The effect destroys its object at the end of its life, so a plain reference could not be asked
  // whether it is still there.
  ObjectRef ref(o);
  for (int i = 0; i < 45; ++i) e.step();  // 0.75 s
  EXPECT_EQ(sr.sprite(), "b");
  // Even growth would have reached only 1.5 by now, so the scale must run ahead early and ease
  // out.
  EXPECT_GT(o.localScale().x, 1.8f);
  // The fade runs from 0.5 to the end at 1: (0.75 - 0.5) / 0.5 is halfway, so alpha is 0.5.
  EXPECT_NEAR(sr.color.a, 0.5f, 0.05f);
  for (int i = 0; i < 20; ++i) e.step();
  EXPECT_FALSE(ref.alive());
}

TEST(Effects, TrailFollowsItsObjectAndForgetsOldPoints) {
  Engine e;
  GameObject& blade = e.world.create("blade");
  auto& trail = blade.AddComponent<TrailRenderer>();
  trail.time = 0.2f;
  for (int i = 0; i < 6; ++i) {
    blade.setPosition({0.2f * static_cast<float>(i), 0});
    e.step();
  }
  // Six steps take 0.1 s, less than the trail's 0.2 s, so no point has expired yet.
  EXPECT_EQ(trail.pointCount(), 6u);
  for (int i = 0; i < 30; ++i) e.step();  // standing still: only the newest point stays
  EXPECT_EQ(trail.pointCount(), 1u);
  OffscreenTarget target(64, 64);
  e.renderSystem.render(target.canvas());  // a single point draws nothing and must not fail
}
