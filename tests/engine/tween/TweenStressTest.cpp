/*
 * Drives one world for 600 fixed steps while a seeded generator decides what is created, tweened,
 * killed or destroyed before each of them. Handles and object ids go into two lists that are never
 * pruned, so later draws also reach finished tweens and destroyed objects. Completion callbacks
 * count by tween id and draw from the same generator, which feeds new work back into the lists.
 * The counts and the number of live tweens are judged after the loop.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "TweenFixture.h"

using namespace ink;

using TweenStress = TweenFixture;

// A seeded storm of tweens, sequences, kills, destructions and time-scale changes, with
// callbacks that start and kill more. Every tween completes at most once, and nothing leaks.
TEST_F(TweenStress, RandomOperationsKeepTheBookkeepingSound) {
  std::mt19937 rng(12345);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<ObjectId> objects;
  std::vector<TweenHandle> handles;
  auto completions = std::make_shared<std::map<int, int>>();
  std::set<int> repeating;  // parts of looping sequences complete once per loop
  int nextId = 0;

  // Spelled out as std::function because the completion callback calls makeTween again, and a
  // lambda declared with auto could not name itself.
  std::function<TweenHandle(GameObject&)> makeTween = [&](GameObject& o) -> TweenHandle {
    int id = nextId++;
    // 0 to 0.95 s in steps of 0.05, so a tween without any duration is drawn too.
    float secs = 0.05f * static_cast<float>(pick(20));
    TweenHandle h;
    switch (pick(6)) {
      case 0:
        h = Tweens::move(o, {1.0f, 2.0f, 0.0f}, secs);
        break;
      case 1:
        h = Tweens::localMoveY(o, -1.0f, secs).relative();
        break;
      case 2:
        h = Tweens::scale(o, 2.0f, secs);
        break;
      case 3:
        h = Tweens::rotate(o, 720.0f, secs);
        break;
      case 4:
        h = Tweens::scaleY(o, 0.5f, secs).from(0.0f);
        break;
      default:
        h = Tweens::to(
            o, [] { return 0.0f; }, [](float) {}, 1.0f, secs);
        break;
    }
    h.ease(static_cast<Ease>(pick(kEaseCount))).delay(0.05f * pick(4)).unscaled(pick(4) == 0);
    if (pick(3) == 0) h.loops(pick(5) == 0 ? -1 : 1 + pick(4), pick(2) ? LoopType::Yoyo : LoopType::Restart);
    // id is copied because it is gone once makeTween returns; the lists are captured by reference
    // and live until the test body ends.
    h.onComplete([&, id, completions] {
      ++(*completions)[id];
      if (!handles.empty() && pick(2)) handles[pick(static_cast<int>(handles.size()))].kill(pick(2) == 0);
      if (!objects.empty() && pick(2))
        if (GameObject* t = world.get(objects[pick(static_cast<int>(objects.size()))]))
          handles.push_back(makeTween(*t));
    });
    return h;
  };

  for (int stepNo = 0; stepNo < 600; ++stepNo) {
    if (objects.size() < 30 || pick(4) == 0) objects.push_back(world.create("o").id());
    for (int k = pick(4); k > 0; --k)
      if (GameObject* o = world.get(objects[pick(static_cast<int>(objects.size()))])) handles.push_back(makeTween(*o));
    if (pick(5) == 0) {
      Sequence seq = Tweens::sequence(world);
      bool looping = pick(3) == 0;
      for (int k = pick(4); k > 0; --k) {
        // makeTween takes nextId as the id of the part it builds, so it is noted before that call
        // moves it on.
        if (looping) repeating.insert(nextId);
        GameObject* o = world.get(objects[pick(static_cast<int>(objects.size()))]);
        if (!o) continue;
        TweenHandle part = makeTween(*o);
        handles.push_back(part);
        if (pick(2))
          seq.append(part);
        else
          seq.insert(0.1f * pick(10), part);
        if (pick(3) == 0)
          seq.appendCallback([&] {
            if (!handles.empty()) handles[pick(static_cast<int>(handles.size()))].kill();
          });
      }
      if (looping) seq.loops(pick(4) == 0 ? -1 : 2, pick(2) ? LoopType::Yoyo : LoopType::Restart);
      handles.push_back(seq);
    }
    if (!handles.empty() && pick(3) == 0) handles[pick(static_cast<int>(handles.size()))].kill(pick(2) == 0);
    if (pick(6) == 0) world.destroy(objects[pick(static_cast<int>(objects.size()))]);
    if (pick(10) == 0)
      if (GameObject* o = world.get(objects[pick(static_cast<int>(objects.size()))])) Tweens::kill(*o, pick(2) == 0);
    // Either a full stop or a scale of 0.5, 1.0 or 1.5.
    if (pick(50) == 0) world.time().timeScale = pick(3) == 0 ? 0.0f : 0.5f * (1 + pick(3));
    world.step();
  }
  for (auto& [id, n] : *completions) {
    if (!repeating.count(id)) {
      EXPECT_LE(n, 1) << "tween " << id;
    }
  }
  EXPECT_GT(completions->size(), 100u);
  // Tweens looping with -1 never end by themselves, so they are killed before the live count is
  // expected to be zero.
  Tweens::killAll(world);
  world.step();
  EXPECT_EQ(tweens.aliveCount(), 0u);
  for (TweenHandle& h : handles) EXPECT_FALSE(h.isPlaying());
}
