/*
 * Exercises sequences, which place tweens, pauses, callbacks and other sequences on one timeline
 * and play them as a unit. append adds at the current end and insert places at an absolute time;
 * the world then advances everything as the fixture steps it. The tests watch object positions and
 * the order of callbacks to see what played and when. They also cover looping, pausing, and what
 * happens when an object dies or a sequence is killed, even from inside its own callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace ink;

using SequenceTest = TweenFixture;

// The stage window's opening: slide in at 0 s, tab scales at 1 s, callback when all is done.
TEST_F(SequenceTest, InsertedTweensStartAtTheirTimes) {
  GameObject& body = object();
  GameObject& tab = object();
  tab.setLocalScale({0.1f, 1.0f});
  int opened = 0;
  Sequence seq = Tweens::sequence(world);
  seq.insert(0.0f, Tweens::localMoveY(body, 0.0f, 0.25f).from(-6.0f).ease(Ease::OutBack))
      .insert(1.0f, Tweens::scaleX(tab, 1.0f, 0.25f).ease(Ease::Linear))
      .onComplete([&] { ++opened; });
  // The timeline ends with its latest part: 1.0 + 0.25 = 1.25 s.
  EXPECT_FLOAT_EQ(seq.timelineDuration(), 1.25f);
  steps(1);
  EXPECT_LT(body.localPosition().y, -3.0f);
  run(0.5);
  EXPECT_EQ(body.localPosition().y, 0.0f);
  EXPECT_EQ(tab.localScale().x, 0.1f);  // not reached yet
  steps(38);                            // 1.15 s in: 0.15 s into the tab's 0.25 s
  // 0.15 / 0.25 = 0.6 of the way from 0.1 to 1.0, so 0.1 + 0.9 x 0.6 = 0.64.
  EXPECT_NEAR(tab.localScale().x, 0.1f + 0.9f * 0.6f, 1e-3f);
  EXPECT_EQ(opened, 0);
  run(0.125);
  EXPECT_EQ(tab.localScale().x, 1.0f);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(seq.isPlaying());
}

TEST_F(SequenceTest, CallbacksAndPartsCompleteInTimeOrder) {
  GameObject& a = object();
  GameObject& b = object();
  std::vector<std::string> log;
  Sequence seq = Tweens::sequence(world);
  seq.append(Tweens::moveX(a, 1.0f, 1.0f).onComplete([&] { log.push_back("a@1"); }))
      .appendInterval(0.5f)
      .appendCallback([&] { log.push_back("cb@1.5"); })
      .insert(0.2f, Tweens::moveX(b, 1.0f, 0.3f).onComplete([&] { log.push_back("b@0.5"); }))
      .insertCallback(0.9f, [&] { log.push_back("cb@0.9"); })
      .insertCallback(0.0f, [&] { log.push_back("cb@0"); })
      .onComplete([&] { log.push_back("done"); });
  // Everything in one big step still reports in time order.
  world.step(2.0f);
  // Sorted by time on the timeline, not by the order of the calls above, and the sequence's own
  // callback comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"cb@0", "b@0.5", "cb@0.9", "a@1", "cb@1.5", "done"}));
  EXPECT_EQ(a.position().x, 1.0f);
  EXPECT_EQ(b.position().x, 1.0f);
}

TEST_F(SequenceTest, LoopsRestartTheTimeline) {
  GameObject& o = object();
  int parts = 0, done = 0;
  Sequence seq = Tweens::sequence(world);
  seq.append(Tweens::moveX(o, 2.0f, 0.5f).ease(Ease::Linear).onComplete([&] { ++parts; }))
      .appendInterval(0.5f)
      .loops(3)
      .onComplete([&] { ++done; });
  run(1.25);
  // One loop lasts 0.5 + 0.5 = 1 s, so 1.25 s is 0.25 s into the second. Half of the move from 0
  // to 2 gives 1.0; had it restarted from where the first loop ended, it would read 2.0.
  EXPECT_NEAR(o.position().x, 1.0f, 1e-3f);  // second loop, restarted from 0
  EXPECT_EQ(parts, 1);
  run(1.75);
  // A part's callback fires once in each loop, the sequence's only after the last.
  EXPECT_EQ(parts, 3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(o.position().x, 2.0f);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBack) {
  GameObject& o = object();
  Sequence seq = Tweens::sequence(world);
  seq.append(Tweens::moveX(o, 4.0f, 1.0f).ease(Ease::Linear)).loops(2, LoopType::Yoyo);
  run(1.25);
  // The second loop runs backwards: 0.25 s after the turn at 4 the object is back at 4 - 1 = 3.
  EXPECT_NEAR(o.position().x, 3.0f, 1e-3f);
  run(0.75);
  EXPECT_EQ(o.position().x, 0.0f);
  EXPECT_FALSE(seq.isPlaying());
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhilePaused) {
  GameObject& o = object();
  GameObject& p = object();
  // The returned sequences are not kept, yet this one plays to its end, so playing does not depend
  // on holding the handle. unscaled on the sequence covers the tween inside it.
  Tweens::sequence(world).append(Tweens::moveX(o, 1.0f, 0.5f)).unscaled();
  Tweens::sequence(world).append(Tweens::moveX(p, 1.0f, 0.5f));
  world.time().timeScale = 0.0f;
  run(0.5);
  EXPECT_EQ(o.position().x, 1.0f);
  EXPECT_EQ(p.position().x, 0.0f);
}

TEST_F(SequenceTest, APartWhoseObjectDiesDropsOutSilently) {
  GameObject& keep = object();
  GameObject& gone = object();
  std::vector<std::string> log;
  Sequence seq = Tweens::sequence(world);
  seq.insert(0.0f, Tweens::moveX(gone, 1.0f, 1.0f).onComplete([&] { log.push_back("gone"); }))
      .insert(0.0f, Tweens::moveX(keep, 1.0f, 1.0f).onComplete([&] { log.push_back("keep"); }))
      .onComplete([&] { log.push_back("done"); });
  run(0.5);
  world.destroy(&gone);
  run(1.0);
  // The dead object's callback never fires, but the sequence still runs to its end and reports
  // done.
  EXPECT_EQ(log, (std::vector<std::string>{"keep", "done"}));

  // A sequence bound to an object dies with it.
  GameObject& window = object();
  int closed = 0;
  // The sequence belongs to the window while its tween moves another object, which stays alive.
  // Destroying the window must therefore stop the move short of 5.
  Tweens::sequence(window).append(Tweens::moveX(keep, 5.0f, 1.0f)).onComplete([&] { ++closed; });
  run(0.25);
  world.destroy(&window);
  run(1.0);
  EXPECT_EQ(closed, 0);
  EXPECT_LT(keep.position().x, 5.0f);
}

TEST_F(SequenceTest, KillEndsTheSequenceAndItsParts) {
  GameObject& o = object();
  int parts = 0, done = 0;
  Sequence seq = Tweens::sequence(world);
  TweenHandle part = Tweens::moveX(o, 1.0f, 1.0f).onComplete([&] { ++parts; });
  seq.append(part).append(Tweens::moveY(o, 1.0f, 1.0f)).onComplete([&] { ++done; });
  run(0.5);
  // kill(true) completes before ending. The move in y was due to start only at 1 s, yet it is put
  // at its final value too.
  seq.kill(true);
  EXPECT_EQ(parts, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(o.position().y, 1.0f);
  EXPECT_FALSE(part.isPlaying());

  Sequence other = Tweens::sequence(world);
  other.append(Tweens::moveX(o, 9.0f, 1.0f)).onComplete([&] { ++done; });
  run(0.5);
  float x = o.position().x;
  // Without the argument, kill stops everything where it stands: x stays as just read and no
  // callback fires.
  other.kill();
  run(1.0);
  EXPECT_EQ(o.position().x, x);
  EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, CallbackMayKillItsOwnSequenceAndStartAnother) {
  GameObject& o = object();
  std::vector<std::string> log;
  Sequence seq = Tweens::sequence(world);
  Sequence next;
  seq.appendCallback([&] { log.push_back("first"); })
      .appendInterval(0.5f)
      .appendCallback([&] {
        log.push_back("stop");
        // Killing from inside a callback takes effect at once for the rest of the timeline, even
        // for a callback due at the same moment. The new sequence is independent and still plays.
        seq.kill();
        next = Tweens::sequence(world);
        next.append(Tweens::moveX(o, 2.0f, 0.5f)).onComplete([&] { log.push_back("next"); });
      })
      .appendCallback([&] { log.push_back("never"); })
      .onComplete([&] { log.push_back("never done"); });
  run(1.5);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "stop", "next"}));
  EXPECT_EQ(o.position().x, 2.0f);
}

TEST_F(SequenceTest, CompletingItselfFromACallbackFiresTheRestOnce) {
  std::vector<std::string> log;
  Sequence seq = Tweens::sequence(world);
  seq.insertCallback(0.1f,
                     [&] {
                       log.push_back("a");
                       // Completing from inside the callback at 0.1 runs what is left, b at the
                       // same time and c from later on, then done. The callback that made the call
                       // is not run again.
                       seq.kill(true);
                     })
      .insertCallback(0.1f, [&] { log.push_back("b"); })
      .insertCallback(0.5f, [&] { log.push_back("c"); })
      .onComplete([&] { log.push_back("done"); });
  run(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "done"}));
}

TEST_F(SequenceTest, NestedSequencesPlayAsOnePart) {
  GameObject& o = object();
  std::vector<std::string> log;
  Sequence inner = Tweens::sequence(world);
  inner.append(Tweens::moveX(o, 1.0f, 0.5f).ease(Ease::Linear))
      .append(Tweens::moveY(o, 1.0f, 0.5f).ease(Ease::Linear))
      .onComplete([&] { log.push_back("inner"); });
  Sequence outer = Tweens::sequence(world);
  outer.appendInterval(0.5f).append(inner).appendCallback([&] { log.push_back("after"); });
  // A nested sequence counts with its full length: 0.5 + (0.5 + 0.5) = 1.5.
  EXPECT_FLOAT_EQ(outer.timelineDuration(), 1.5f);
  run(0.75);
  // 0.75 s on the outer timeline is 0.25 s into the inner one, halfway through its first move.
  // After another 0.5 s the inner one is halfway through its second.
  EXPECT_NEAR(o.position().x, 0.5f, 1e-3f);
  EXPECT_EQ(o.position().y, 0.0f);
  run(0.5);
  EXPECT_EQ(o.position().x, 1.0f);
  EXPECT_NEAR(o.position().y, 0.5f, 1e-3f);
  run(0.5);
  EXPECT_EQ(o.position().y, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "after"}));
  EXPECT_FALSE(outer.append(outer).isPlaying());  // finished: placing does nothing
}

TEST_F(SequenceTest, APartThatHasCompletedDoesNotCompleteAgainWhenKilled) {
  GameObject& o = object();
  int parts = 0;
  Sequence seq = Tweens::sequence(world);
  TweenHandle part = Tweens::moveX(o, 1.0f, 0.25f).onComplete([&] { ++parts; });
  seq.append(part).appendInterval(1.0f);
  run(0.5);
  EXPECT_EQ(parts, 1);
  // The part finished at 0.25 s, but the sequence runs on to 1.25 s. Asking for completion again,
  // through the handle or through the object, must neither repeat the callback nor stop the
  // sequence.
  part.kill(true);
  Tweens::kill(o, true);
  EXPECT_EQ(parts, 1);
  EXPECT_TRUE(seq.isPlaying());
}
