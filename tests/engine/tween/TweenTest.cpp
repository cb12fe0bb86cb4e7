/*
 * Checks tweens by their effects: a test starts them through the Tweens helpers, advances the
 * world by whole fixed steps and reads back positions, scales, rotations or callback counts.
 * Values in mid-flight are compared with a tolerance, mostly under Linear easing, where they are
 * plain fractions of the way. Values of finished tweens are compared exactly, because the last
 * step has to land on the end value itself. The later tests turn to lifetimes: kills, destroyed
 * targets, reused slots, and callbacks that start or kill other tweens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace ink;

using Tween_ = TweenFixture;

// 0.7 s is 42 steps, so the first run stops after 21, at 1 + 3.3 / 2 = 2.65. The extra second at
// the end shows that completion is reported once and not again.
TEST_F(Tween_, MoveLandsExactlyOnTheEndValue) {
  GameObject& o = object({1.0f, 2.0f, 0.0f});
  int completed = 0;
  TweenHandle h = Tweens::move(o, {4.3f, -1.7f, 0.0f}, 0.7f).ease(Ease::Linear).onComplete([&] { ++completed; });
  run(0.35);
  EXPECT_NEAR(o.position().x, 1.0f + 3.3f * 0.5f, 1e-3f);
  EXPECT_TRUE(h.isPlaying());
  run(0.35);
  EXPECT_EQ(o.position().x, 4.3f);
  EXPECT_EQ(o.position().y, -1.7f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(h.isPlaying());
  run(1.0);
  EXPECT_EQ(completed, 1);
}

// Out-quad is 1 - (1 - t)^2, which gives 0.75 at half time and so 7.5 of 10; a linear tween would
// be at 5.
TEST_F(Tween_, DefaultEaseIsOutQuad) {
  GameObject& o = object();
  Tweens::moveX(o, 10.0f, 1.0f);
  run(0.5);
  EXPECT_NEAR(o.position().x, 7.5f, 1e-3f);
}

TEST_F(Tween_, SingleAxisAndLocalTweensLeaveTheOtherAxisAlone) {
  GameObject& parent = object({10.0f, 0.0f, 0.0f});
  GameObject& child = world.create("child", &parent);
  child.setLocalPosition({1.0f, 1.0f, 0.0f});
  child.setLocalScale({2.0f, 3.0f});
  Tweens::localMoveY(child, -0.9f, 0.25f);
  Tweens::scaleX(child, 0.1f, 0.25f);
  Tweens::moveX(parent, 12.0f, 0.25f);
  run(0.25);
  EXPECT_EQ(child.localPosition().x, 1.0f);
  EXPECT_EQ(child.localPosition().y, -0.9f);
  EXPECT_EQ(child.localScale().x, 0.1f);
  EXPECT_EQ(child.localScale().y, 3.0f);
  // The parent has arrived at 12 and the child kept its local x of 1, so its world x is 13.
  EXPECT_EQ(child.position().x, 13.0f);
}

TEST_F(Tween_, RelativeMovesByAnOffsetFromWhereItStarts) {
  GameObject& boss = object({18.0f, 1.0f, 0.0f});
  Tweens::moveY(boss, -2.5f, 1.0f).relative();
  run(1.0);
  EXPECT_EQ(boss.position().y, -1.5f);
  Tweens::moveY(boss, 2.5f, 1.0f).relative();
  run(1.0);
  EXPECT_EQ(boss.position().y, 1.0f);
}

TEST_F(Tween_, RotationGoesPastFullTurnsWithoutWrapping) {
  GameObject& o = object();
  Tweens::rotate(o, 720.0f, 2.0f).ease(Ease::Linear);
  run(1.0);
  EXPECT_NEAR(o.rotation(), 360.0f, 0.01f);
  run(1.0);
  EXPECT_EQ(o.rotation(), 720.0f);

  // The map's spinning emblem: -360 over 2 s, restarting forever.
  GameObject& emblem = object();
  // After 1.5 s the first turn is three quarters done, -270. One second later the tween is 0.5 s
  // into its second turn, a quarter of -360, which is -90.
  Tweens::localRotate(emblem, -360.0f, 2.0f).ease(Ease::Linear).loops(-1, LoopType::Restart);
  run(1.5);
  EXPECT_NEAR(emblem.localRotation(), -270.0f, 0.01f);
  run(1.0);
  EXPECT_NEAR(emblem.localRotation(), -90.0f, 0.01f);
}

TEST_F(Tween_, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  GameObject& o = object();
  Tweens::moveX(o, 5.0f, 1.0f).delay(0.5f).ease(Ease::Linear);
  run(0.25);
  o.setPosition({1.0f, 0.0f, 0.0f});  // moved during the delay: the tween starts from here
  run(0.25);
  EXPECT_NEAR(o.position().x, 1.0f, 1e-6f);
  run(0.5);
  // Half way from 1 to 5 is 3. Had the start been read when the tween was created, x would be 2.5
  // here.
  EXPECT_NEAR(o.position().x, 3.0f, 1e-3f);
  run(0.5);
  EXPECT_EQ(o.position().x, 5.0f);
}

// The body already rests on the end value, so the movement comes from the explicit start alone.
// 0.25 s is 15 steps, and one step covers 6 / 15 = 0.4, from -6 to -5.6.
TEST_F(Tween_, ExplicitStartValue) {
  GameObject& body = object({0.0f, 0.0f, 0.0f});
  Tweens::localMoveY(body, 0.0f, 0.25f).from(-6.0f).ease(Ease::Linear);
  steps(1);
  EXPECT_NEAR(body.localPosition().y, -6.0f + 6.0f / 15.0f, 1e-4f);
  run(0.25);
  EXPECT_EQ(body.localPosition().y, 0.0f);
}

// Loops: count, the value at loop boundaries and where the tween finally rests.
TEST_F(Tween_, LoopCountsAndFinalValues) {
  struct Case {
    int loops;
    LoopType type;
    double sampleAt;  // seconds
    float sampleX;    // expected x at sampleAt (linear 0 -> 10 over 1 s)
    float finalX;
  };
  // Restart at 1.5 s is half way through the second loop, so 5. Yoyo at 1.25 s is a quarter of the
  // way back, 10 - 2.5 = 7.5, and at 2.25 s its third leg runs forwards again, at 2.5. An even
  // number of yoyo legs rests at the start, an odd one at the end.
  const Case cases[] = {
      {3, LoopType::Restart, 1.5, 5.0f, 10.0f},
      {3, LoopType::Restart, 2.25, 2.5f, 10.0f},
      {2, LoopType::Yoyo, 1.25, 7.5f, 0.0f},
      {3, LoopType::Yoyo, 2.25, 2.5f, 10.0f},
  };
  for (const Case& c : cases) {
    GameObject& o = object();
    int completed = 0;
    int restarts = 0;
    float last = 0.0f;
    Tweens::moveX(o, 10.0f, 1.0f).ease(Ease::Linear).loops(c.loops, c.type).onComplete([&] { ++completed; });
    int total = c.loops * 60;
    // The 30 steps past the end would expose a second completion or a value that moves on after
    // the last loop.
    for (int i = 1; i <= total + 30; ++i) {
      world.step();
      float x = o.position().x;
      // One linear step advances x by only 10 / 60, so a drop of more than 5 can only be a jump
      // back to the start; three loops have two of them.
      if (c.type == LoopType::Restart && x < last - 5.0f) ++restarts;
      last = x;
      if (i == static_cast<int>(std::lround(c.sampleAt * 60))) {
        EXPECT_NEAR(x, c.sampleX, 1e-3f) << c.loops;
      }
      // One step before the end nothing may have completed, so inner loop boundaries must not fire
      // onComplete.
      if (i == total - 1) {
        EXPECT_EQ(completed, 0);
      }
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(o.position().x, c.finalX) << c.loops;
    if (c.type == LoopType::Restart) {
      EXPECT_EQ(restarts, c.loops - 1);
    }
    world.destroy(&o);
    world.step();
  }
}

TEST_F(Tween_, ForeverLoopsKeepGoingUntilKilled) {
  GameObject& frog = object({-3.0f, 0.0f, 0.0f});
  int completed = 0;
  TweenHandle h = Tweens::moveX(frog, 17.0f, 54.0f).ease(Ease::Linear).loops(-1).onComplete([&] { ++completed; });
  // Three whole crossings and half of a fourth: -3 + 20 / 2 = 7. The plain kill afterwards leaves
  // the frog there and reports no completion.
  run(54.0 * 3 + 27.0);
  EXPECT_TRUE(h.isPlaying());
  EXPECT_NEAR(frog.position().x, 7.0f, 1e-2f);
  EXPECT_EQ(completed, 0);
  h.kill();
  EXPECT_FALSE(h.isPlaying());
  run(1.0);
  EXPECT_NEAR(frog.position().x, 7.0f, 1e-2f);
  EXPECT_EQ(completed, 0);

  GameObject& hand = object({0.0f, 1.0f, 0.0f});
  Tweens::moveY(hand, 0.7f, 0.5f).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
  run(10.25);  // 20 legs and a half: on the way down again
  EXPECT_NEAR(hand.position().y, 0.85f, 1e-3f);
  run(0.25);
  EXPECT_NEAR(hand.position().y, 0.7f, 1e-3f);
}

TEST_F(Tween_, UnscaledRunsWhilePausedAndScaledStandsStill) {
  GameObject& hand = object();
  GameObject& enemy = object();
  Tweens::moveY(hand, 1.0f, 0.5f).unscaled();
  Tweens::moveY(enemy, 1.0f, 0.5f);
  world.time().timeScale = 0.0f;
  run(0.5);
  EXPECT_EQ(hand.position().y, 1.0f);
  EXPECT_EQ(enemy.position().y, 0.0f);
  world.time().timeScale = 0.5f;  // the win slow motion: scaled takes twice as long
  // At half scale these 0.5 s advance the enemy's tween by 0.25 s, so it needs the next run as
  // well to arrive.
  run(0.5);
  EXPECT_LT(enemy.position().y, 1.0f);
  run(0.5);
  EXPECT_EQ(enemy.position().y, 1.0f);
}

TEST_F(Tween_, KillWithAndWithoutComplete) {
  GameObject& a = object();
  GameObject& b = object();
  int doneA = 0, doneB = 0;
  TweenHandle ha = Tweens::moveX(a, 10.0f, 1.0f).onComplete([&] { ++doneA; });
  TweenHandle hb = Tweens::moveX(b, 10.0f, 1.0f).loops(2, LoopType::Yoyo).onComplete([&] { ++doneB; });
  run(0.5);
  float midA = a.position().x;
  ha.kill();
  // b is half way through its first leg, yet completing it jumps to the end of both legs, x = 0,
  // and runs onComplete inside the call, before another step.
  hb.kill(true);
  EXPECT_EQ(doneA, 0);
  EXPECT_EQ(doneB, 1);
  EXPECT_EQ(b.position().x, 0.0f);  // a finished yoyo pair is back at its start
  hb.kill(true);                    // a second kill does nothing
  run(1.0);
  EXPECT_EQ(a.position().x, midA);
  EXPECT_EQ(doneA, 0);
  EXPECT_EQ(doneB, 1);
}

TEST_F(Tween_, KillAllTweensOfAnObject) {
  GameObject& o = object();
  GameObject& other = object();
  int done = 0;
  Tweens::moveX(o, 5.0f, 1.0f).onComplete([&] { ++done; });
  Tweens::scale(o, 2.0f, 1.0f).onComplete([&] { ++done; });
  Tweens::moveX(other, 5.0f, 1.0f);
  run(0.5);
  EXPECT_TRUE(Tweens::isTweening(o));
  // The return value counts the tweens ended by the call, which is why the repeated kill below
  // returns 0. The tween of the other object is the one left alive.
  EXPECT_EQ(Tweens::kill(o, true), 2);
  EXPECT_FALSE(Tweens::isTweening(o));
  EXPECT_EQ(done, 2);
  EXPECT_EQ(o.position().x, 5.0f);
  EXPECT_EQ(o.localScale().y, 2.0f);
  EXPECT_EQ(Tweens::kill(o), 0);
  EXPECT_EQ(tweens.aliveCount(), 1u);
}

TEST_F(Tween_, DestroyedTargetEndsItsTweensSilently) {
  GameObject& coin = object();
  ObjectId id = coin.id();
  int done = 0;
  TweenHandle h = Tweens::move(coin, {5.0f, 5.0f, 0.0f}, 0.5f).onComplete([&] { ++done; });
  run(0.25);
  // The remaining run is longer than the tween needed, so a callback that survived its target
  // would show up in done.
  world.destroy(id);
  run(0.5);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(h.isPlaying());
  EXPECT_EQ(tweens.aliveCount(), 0u);
  h.ease(Ease::Linear).kill(true);  // stale handle: harmless
  EXPECT_EQ(done, 0);
}

// A homing coin starts a new move every step; the first to arrive credits and destroys it.
TEST_F(Tween_, FirstCompletionDestroysTheCoinAndTheOthersStaySilent) {
  GameObject& coin = object();
  GameObject* coinPtr = &coin;
  int credited = 0;
  for (int i = 0; i < 5; ++i) {
    // The five moves start before the first step and last equally long, so they are due in the
    // same step. The kill in the first callback therefore has to silence the other four within
    // that step.
    Tweens::move(coin, {3.0f, 3.0f, 0.0f}, 0.3f).onComplete([&, coinPtr] {
      ++credited;
      Tweens::kill(*coinPtr);
      world.destroy(coinPtr);
    });
  }
  run(0.5);
  EXPECT_EQ(credited, 1);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Tween_, StaleHandleNeverTouchesTheSlotsNextTween) {
  GameObject& o = object();
  TweenHandle old = Tweens::moveX(o, 1.0f, 0.1f);
  run(0.2);
  // The first tween ended after 0.1 s and gave up its slot. A matching slot number is thus not
  // enough for a handle to count as current.
  TweenHandle fresh = Tweens::moveX(o, 5.0f, 1.0f);
  EXPECT_EQ(fresh.slot(), old.slot());  // the freed slot is reused...
  old.kill();                           // ...but the old handle has gone stale
  EXPECT_FALSE(old.isPlaying());
  EXPECT_TRUE(fresh.isPlaying());
}

// The pacing companions restart their move from its completion callback.
TEST_F(Tween_, CallbacksMayStartAndKillTweens) {
  GameObject& dog = object();
  GameObject& other = object();
  std::vector<std::string> log;
  int legs = 0;
  std::function<void()> flip = [&] {
    ++legs;
    // The callback finds the dog resting on the end of its leg, 0 or 1, so comparing with 0.5
    // picks the opposite end.
    float to = dog.position().x > 0.5f ? 0.0f : 1.0f;
    Tweens::moveX(dog, to, 0.5f).ease(Ease::Linear).onComplete(flip);
  };
  Tweens::moveX(dog, 1.0f, 0.5f).ease(Ease::Linear).onComplete(flip);
  // Two tweens ending in the same step: the first kills the second before it completes.
  TweenHandle victim;
  // victim is captured by reference because it is assigned only after this tween exists. The test
  // relies on this tween being started first, so that its callback runs before the victim
  // completes.
  Tweens::moveY(other, 1.0f, 0.5f).onComplete([&] {
    log.push_back("killer");
    victim.kill();
  });
  victim = Tweens::moveX(other, 1.0f, 0.5f).onComplete([&] { log.push_back("victim"); });
  run(0.5);
  EXPECT_EQ(legs, 1);
  EXPECT_EQ(log, std::vector<std::string>{"killer"});
  EXPECT_EQ(tweens.aliveCount(), 1u);  // the new leg, joining at the next step
  run(0.25);
  EXPECT_NEAR(dog.position().x, 0.5f, 1e-4f);  // no step is lost between the legs
  run(1.75);
  // 2.5 s have passed in legs of 0.5 s; an odd number of them leaves the dog at 1.
  EXPECT_EQ(legs, 5);
  EXPECT_EQ(dog.position().x, 1.0f);
}

TEST_F(Tween_, GetterSetterTweensForFadesAndColours) {
  GameObject& sprite = object();
  float alpha = 1.0f;
  Color tint = Color::white();
  Tweens::to(
      sprite, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.3f, 0.2f)
      .ease(Ease::Linear);
  Tweens::to(
      world, [&] { return tint; }, [&](Color c) { tint = c; }, Color(1, 0, 0, 0.5f), 1.0f)
      .ease(Ease::Linear);
  run(0.1);
  // Half of the 0.2 s fade from 1 to 0.3 has passed: 1 - 0.35 = 0.65.
  EXPECT_NEAR(alpha, 0.65f, 1e-4f);
  run(0.9);
  EXPECT_EQ(alpha, 0.3f);
  EXPECT_EQ(tint, Color(1, 0, 0, 0.5f));

  // v staying 0 also shows that fromTo does not write its start value of 2 when it is called.
  float v = 0.0f;
  Tweens::fromTo(
      sprite, [&](float x) { v = x; }, 2.0f, 4.0f, 1.0f)
      .ease(Ease::Linear);
  world.destroy(&sprite);
  world.flushPending();
  run(1.0);
  EXPECT_EQ(v, 0.0f);  // bound to the sprite, which went before the tween's first step
}

// Unlike the fixture's world, this one is built without a tween service, so the first Tweens call
// has to install it. Later lookups must return that same instance, and the world's own steps must
// drive it: 30 of them bring x to half of 3.
TEST_F(Tween_, AWorldWithoutATweenSystemGetsOneOnFirstUse) {
  World bare;
  GameObject& o = bare.create("o");
  TweenHandle h = Tweens::moveX(o, 3.0f, 1.0f).ease(Ease::Linear);
  EXPECT_TRUE(h.isPlaying());
  TweenSystem* installed = bare.service<TweenSystem>();
  ASSERT_NE(installed, nullptr);
  EXPECT_EQ(&TweenSystem::of(bare), installed);
  for (int i = 0; i < 30; ++i) bare.step();
  EXPECT_NEAR(o.position().x, 1.5f, 1e-3f);
}
