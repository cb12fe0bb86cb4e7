#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AnimTestUtil.h"
#include "engine/anim/Animator.h"

namespace ink::anim {
namespace {

using testing::loadFixture;

// Records every report as "name@time" (time = animator clock when it fired, rounded to ms).
struct Recorder {
  std::vector<std::string> labels;
  double clock = 0;
  void attach(Animator& a) {
    a.addEventListener([this](const Animation&, const EventKey& e) { labels.push_back(e.name); });
    a.addCompleteListener([this](const Animation& an) { labels.push_back("complete:" + an.name); });
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = loadFixture("events.json");
    ASSERT_TRUE(data);
    skeleton = std::make_unique<Skeleton>(data);
    animator = std::make_unique<Animator>(*skeleton);
    rec.attach(*animator);
  }
  void run(double total, double step) {
    for (double t = 0; t < total - 1e-9;) {
      double dt = std::min(step, total - t);
      animator->update(static_cast<float>(dt));
      t += dt;
    }
  }
  SkeletonDataPtr data;
  std::unique_ptr<Skeleton> skeleton;
  std::unique_ptr<Animator> animator;
  Recorder rec;
};

// The reports a 1 s loop with a@0, b@0.25, c@0.5, d@1 must give over `total` seconds.
std::vector<std::string> expectedLoop(double total) {
  std::vector<std::string> out;
  for (int k = 0; k <= static_cast<int>(total); ++k) {
    const std::pair<double, const char*> occ[] = {
        {k + 0.0, "a"}, {k + 0.25, "b"}, {k + 0.5, "c"}, {k + 1.0, "d"}, {k + 1.0, "complete:loop"}};
    for (auto [t, n] : occ)
      if (t <= total) out.push_back(n);
  }
  return out;
}

TEST_F(AnimatorTest, LoopEventsInOrderWhateverTheStepSize) {
  // From tiny frames to one step over ten loops: the same reports, none skipped or doubled.
  for (double step : {1.0 / 64, 0.1, 0.3, 0.77, 2.6, 10.1}) {
    SCOPED_TRACE("step " + std::to_string(step));
    rec.labels.clear();
    ASSERT_TRUE(animator->setAnimation(0, "loop", true));
    run(10.1, step);
    EXPECT_EQ(rec.labels, expectedLoop(10.1));
  }
}

TEST_F(AnimatorTest, CompletionOncePerLoopAndOnceForAOneShot) {
  animator->setAnimation(0, "loop", true);
  run(3.5, 0.05);
  EXPECT_EQ(std::count(rec.labels.begin(), rec.labels.end(), "complete:loop"), 3);

  rec.labels.clear();
  animator->setAnimation(0, "oneshot", false);
  run(3.0, 0.07);
  EXPECT_EQ(rec.labels, (std::vector<std::string>{"x", "y", "complete:oneshot"}));
  EXPECT_EQ(animator->currentName(), "oneshot");  // holds its last pose and stays current
}

TEST_F(AnimatorTest, EmptyAnimationCompletesOnceOnItsFirstUpdate) {
  animator->setAnimation(0, "still", true);
  run(1.0, 0.1);
  EXPECT_EQ(rec.labels, (std::vector<std::string>{"complete:still"}));
}

TEST_F(AnimatorTest, ListenerSwitchingAnimationDropsTheRestOfTheOldReports) {
  // As the fighter does on completion: the handler plays idle. A step that crosses c, d and the
  // loop end must not report anything of "loop" after the switch.
  animator->addEventListener([&](const Animation&, const EventKey& e) {
    if (e.name == "b") animator->setAnimation(0, "oneshot", false);
  });
  animator->setAnimation(0, "loop", true);
  animator->update(0.9f);
  EXPECT_EQ(rec.labels, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(animator->currentName(), "oneshot");
  animator->update(0.6f);
  EXPECT_EQ(rec.labels, (std::vector<std::string>{"a", "b", "x", "y", "complete:oneshot"}));
}

TEST_F(AnimatorTest, CrossFadeLeavesEventTimesAloneAndTheFadingAnimationSilent) {
  // Fire times of the second animation, measured on the test's clock, with and without a mix.
  auto fireTimes = [&](float mix) {
    SetUp();
    animator->setDefaultMix(mix);
    std::vector<std::pair<std::string, double>> fired;
    double clock = 0;
    animator->addEventListener([&](const Animation& a, const EventKey& e) {
      fired.push_back({a.name + e.name, clock});
    });
    animator->setAnimation(0, "loop", true);
    for (int i = 0; i < 20; ++i, clock += 0.02) animator->update(0.02f);  // to 0.4 s: a, b
    animator->setAnimation(0, "oneshot", false);
    for (int i = 0; i < 40; ++i) {
      clock += 0.02;
      animator->update(0.02f);
      if (mix > 0 && clock < 0.4 + mix - 1e-6) {
        EXPECT_TRUE(animator->isMixing());
      }
    }
    EXPECT_FALSE(animator->isMixing());
    return fired;
  };
  auto plain = fireTimes(0.0f);
  auto mixed = fireTimes(0.3f);
  ASSERT_EQ(plain.size(), 4u);  // loop a, loop b, oneshot x, oneshot y: loop's c (at 0.5) never fires
  ASSERT_EQ(mixed.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(mixed[i].first, plain[i].first);
    EXPECT_NEAR(mixed[i].second, plain[i].second, 1e-6);
  }
}

TEST_F(AnimatorTest, CrossFadeBlendsThePoseThenReachesTheNewOne) {
  animator->setDefaultMix(0.2f);
  animator->setAnimation(0, "loop", true);
  animator->update(0.5f);  // arm at 45 degrees
  EXPECT_NEAR(skeleton->findBone("arm")->rotation, 45.0f, 1e-3);
  animator->setAnimation(0, "oneshot", false);  // keys 180 degrees and x 0..1
  animator->update(0.1f);                       // half way through the mix; loop would be at 54 degrees
  EXPECT_NEAR(skeleton->findBone("arm")->rotation, 54.0f + (180.0f - 54.0f) * 0.5f, 1e-2);
  animator->update(0.1f);
  EXPECT_NEAR(skeleton->findBone("arm")->rotation, 180.0f, 1e-3);
  EXPECT_NEAR(skeleton->findBone("arm")->x, 0.4f, 1e-4);
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
  animator->speed = 2.0f;
  animator->setAnimation(0, "loop", true);
  animator->update(0.2f);  // 0.4 s of animation
  EXPECT_EQ(rec.labels, (std::vector<std::string>{"a", "b"}));
  animator->speed = 0.0f;
  animator->update(5.0f);
  EXPECT_EQ(rec.labels.size(), 2u);
}

TEST_F(AnimatorTest, SlotTimelinesAndResetWhenReplaced) {
  animator->setAnimation(0, "oneshot", false);
  animator->update(0.1f);
  const Slot* arm = skeleton->findSlot("arm");
  EXPECT_EQ(arm->attachment->name, "alt");  // before the first key the first key holds
  EXPECT_EQ(arm->color, Color(1, 0, 0, 1));
  animator->setAnimation(0, "loop", true);  // does not key the slot: back to setup
  animator->update(0.1f);
  EXPECT_EQ(arm->attachment->name, "limb");
  EXPECT_EQ(arm->color, Color::white());
}

TEST_F(AnimatorTest, SetAnimationNameKeepsARunningAnimationAndRejectsUnknownNames) {
  animator->defaultLoop = false;
  EXPECT_TRUE(animator->setAnimationName("loop"));
  animator->update(0.3f);
  EXPECT_TRUE(animator->setAnimationName("loop"));  // no restart
  EXPECT_NEAR(animator->trackTime(), 0.3f, 1e-6);
  EXPECT_FALSE(animator->isLooping());
  EXPECT_FALSE(animator->setAnimation(0, "nope", true));
  EXPECT_EQ(animator->currentName(), "loop");
}

TEST_F(AnimatorTest, RemovedListenerHearsNothing) {
  int heard = 0;
  int id = animator->addEventListener([&](const Animation&, const EventKey&) { ++heard; });
  animator->setAnimation(0, "loop", true);
  animator->update(0.3f);
  animator->removeListener(id);
  animator->update(0.3f);
  EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace ink::anim

namespace ink::anim {
namespace {

TEST_F(AnimatorTest, ChannelsNoAnimationKeysKeepWhatCodeWrote) {
  // A bone drift writes local x and y each frame; "loop" keys only the arm's rotation.
  animator->setAnimation(0, "loop", true);
  Bone& arm = *skeleton->findBone("arm");
  arm.x = 0.7f;
  arm.y = -2.0f;
  animator->update(0.5f);
  EXPECT_FLOAT_EQ(arm.x, 0.7f);
  EXPECT_FLOAT_EQ(arm.y, -2.0f);
  EXPECT_NEAR(arm.rotation, 45.0f, 1e-3);
  EXPECT_NEAR(arm.world.tx, 0.7f, 1e-6);  // and the world pose follows at once
}

}  // namespace
}  // namespace ink::anim

namespace ink::anim {
namespace {

TEST_F(AnimatorTest, HigherTracksOverrideWhatTheyKeyAndReportTheirOwnEvents) {
  animator->setAnimation(0, "loop", true);
  animator->setAnimation(1, "oneshot", false);
  animator->update(0.25f);
  EXPECT_EQ(rec.labels, (std::vector<std::string>{"a", "b", "x"}));  // track 0 first, then track 1
  const Bone& arm = *skeleton->findBone("arm");
  EXPECT_NEAR(arm.rotation, 180.0f, 1e-3);  // the upper track's key wins
  EXPECT_NEAR(arm.x, 0.5f, 1e-4);
  animator->clearTrack(1);
  animator->update(0.25f);
  EXPECT_NEAR(arm.rotation, 45.0f, 1e-3);                 // back to the lower track alone
  EXPECT_FALSE(animator->setAnimation(8, "loop", true));  // tracks 0..7
}

}  // namespace
}  // namespace ink::anim

namespace ink::anim {
namespace {

TEST(AnimatorRounding, EventsOnLoopBoundariesAreNeverLostToRounding) {
  // Durations and steps that are not exact in binary: every loop still reports its start,
  // end and completion exactly once.
  for (float duration : {0.1f, 1.0f / 3.0f, 0.7f}) {
    for (float step : {duration, duration / 3.0f, duration * 0.5f, 1.0f / 60.0f}) {
      SCOPED_TRACE("duration " + std::to_string(duration) + " step " + std::to_string(step));
      std::string json = R"({"bones":[{"name":"root"}],"animations":{"l":{"duration":)" + std::to_string(duration) +
                         R"(,"events":[{"name":"start","time":0},{"name":"end","time":)" + std::to_string(duration) +
                         "}]}}}";
      auto r = parseSkeleton(json, "rounding.json");
      ASSERT_TRUE(r) << r.error;
      Skeleton sk(r.data);
      Animator a(sk);
      int starts = 0, ends = 0, completes = 0;
      a.addEventListener([&](const Animation&, const EventKey& e) { (e.name == "start" ? starts : ends)++; });
      a.addCompleteListener([&](const Animation&) { ++completes; });
      a.setAnimation(0, "l", true);
      const int steps = 3000;
      for (int i = 0; i < steps; ++i) a.update(step);
      const double d = r.data->animations[0].duration;
      const double total = a.trackTime();
      const long loops = static_cast<long>(std::floor(total / d + 1e-9));
      EXPECT_NEAR(completes, loops, 1);
      EXPECT_EQ(ends, completes);
      EXPECT_EQ(starts, completes + 1);
    }
  }
}

}  // namespace
}  // namespace ink::anim
