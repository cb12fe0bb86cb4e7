/*
 * Steps a World by hand and checks when it calls the hooks of its behaviours, when a destroyed
 * object really goes, how child transforms combine with the parent's and what the lookups return.
 * Recorder appends a line per hook to a log that the test owns, so the order across several
 * objects can be compared as one list. Tests clear that log between phases to look at one
 * transition at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/World.h"

using namespace ink;

namespace {

struct Recorder : Behaviour {
  std::vector<std::string>* log;
  std::string id;
  Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  void Awake() override { log->push_back(id + ".Awake"); }
  void OnEnable() override { log->push_back(id + ".OnEnable"); }
  void Start() override { log->push_back(id + ".Start"); }
  void Update() override { log->push_back(id + ".Update"); }
  void OnDisable() override { log->push_back(id + ".OnDisable"); }
  void OnDestroy() override { log->push_back(id + ".OnDestroy"); }
};

// Creates another object from its Update: the newcomer must wait for the next step.
struct Spawner : Behaviour {
  std::vector<std::string>* log;
  bool done = false;
  explicit Spawner(std::vector<std::string>* l) : log(l) {}
  void Update() override {
    // Limits the spawning to one child; otherwise the second step would add another "late" pair of
    // Awake and OnEnable to the log.
    if (done) return;
    done = true;
    world().create("child").AddComponent<Recorder>(log, "late");
  }
};

}  // namespace

TEST(Lifecycle, CallOrderAcrossSteps) {
  World w;
  std::vector<std::string> log;
  w.create("a").AddComponent<Recorder>(&log, "a");
  w.create("s").AddComponent<Spawner>(&log);
  // Awake and OnEnable run inside AddComponent, before any step; Start waits for the first step.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  w.step();
  // The object created during the step is awake at once but gets its first frame next step.
  EXPECT_EQ(log,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "late.Awake", "late.OnEnable"}));
  log.clear();
  w.step();
  // Pending Starts run ahead of the step's Updates, so the newcomer's Start precedes even the
  // Update of the older "a". The Updates then follow creation order.
  EXPECT_EQ(log, (std::vector<std::string>{"late.Start", "a.Update", "late.Update"}));
}

TEST(Lifecycle, BuildBatchAwakesAfterAllComponentsExist) {
  World w;
  std::vector<std::string> log;
  struct NeedsSibling : Behaviour {
    bool found = false;
    void Awake() override { found = gameObject().GetComponent<Recorder>() != nullptr; }
  };
  // Until endBuild, added components get no Awake. That lets NeedsSibling, added first, find the
  // Recorder added after it.
  w.beginBuild();
  GameObject& o = w.create("o");
  auto& n = o.AddComponent<NeedsSibling>();
  o.AddComponent<Recorder>(&log, "r");
  EXPECT_TRUE(log.empty());
  w.endBuild();
  EXPECT_TRUE(n.found);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST(Lifecycle, SetActiveRunsEnableAndDisableThroughSubtree) {
  World w;
  std::vector<std::string> log;
  GameObject& parent = w.create("p");
  parent.AddComponent<Recorder>(&log, "p");
  GameObject& kid = w.create("k", &parent);
  kid.AddComponent<Recorder>(&log, "k");
  GameObject& off = w.create("off", &parent);
  off.SetActive(false);
  off.AddComponent<Recorder>(&log, "off");  // inactive: no Awake yet
  log.clear();
  parent.SetActive(false);
  // Disabling goes from the child up to the parent, enabling from the parent down. "off" appears
  // in neither list because its own active flag stays false.
  EXPECT_EQ(log, (std::vector<std::string>{"k.OnDisable", "p.OnDisable"}));
  log.clear();
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnEnable", "k.OnEnable"}));
  log.clear();
  off.SetActive(true);
  // The Awake held back while the object was inactive runs on its first activation, just before
  // OnEnable.
  EXPECT_EQ(log, (std::vector<std::string>{"off.Awake", "off.OnEnable"}));
  EXPECT_FALSE(parent.findChild("k") == nullptr);
}

TEST(Lifecycle, DestroyIsDeferredToEndOfStepAndHandlesGoStale) {
  World w;
  std::vector<std::string> log;
  struct Killer : Behaviour {
    ObjectId target;
    bool sawAliveAfterDestroy = false;
    void Update() override {
      world().destroy(target);
      // destroy only queues the object, so its handle stays valid for the rest of this Update.
      sawAliveAfterDestroy = world().alive(target);
    }
  };
  GameObject& victim = w.create("victim");
  victim.AddComponent<Recorder>(&log, "v");
  ObjectRef ref(victim);
  ObjectId oldId = victim.id();
  auto& killer = w.create("killer").AddComponent<Killer>();
  killer.target = oldId;
  w.step();
  EXPECT_TRUE(killer.sawAliveAfterDestroy);
  EXPECT_FALSE(ref.alive());
  EXPECT_EQ(log.back(), "v.OnDestroy");
  // The freed slot is reused by a newcomer; the old handle must not see it.
  GameObject& newcomer = w.create("newcomer");
  // The index is the same, yet the old id finds nothing, so comparing indices alone can't tell
  // whether a handle is current.
  EXPECT_EQ(newcomer.id().index, oldId.index);
  EXPECT_FALSE(ref.alive());
  EXPECT_EQ(w.get(oldId), nullptr);
}

TEST(Lifecycle, TimedDestroyFollowsGameTime) {
  World w;
  GameObject& o = w.create("o");
  ObjectRef ref(o);
  w.destroy(&o, 0.5f);
  w.time().timeScale = 0.0f;
  // At time scale 0 these steps add no game time, so the half-second delay doesn't run down.
  for (int i = 0; i < 120; ++i) w.step();
  EXPECT_TRUE(ref.alive());
  w.time().timeScale = 1.0f;
  // A step is 1/60 s of game time: 29 steps make about 0.483 s, still short of 0.5.
  for (int i = 0; i < 29; ++i) w.step();
  EXPECT_TRUE(ref.alive());
  // The 30th step reaches 0.5 s; one more keeps the result independent of rounding in the summed
  // time.
  w.step();
  w.step();
  EXPECT_FALSE(ref.alive());
}

TEST(Lifecycle, DestroyingParentTakesChildren) {
  World w;
  GameObject& p = w.create("p");
  GameObject& c = w.create("c", &p);
  ObjectRef cr(c);
  w.destroy(&p);
  EXPECT_TRUE(cr.alive());  // deferred even between steps
  // Carries out the queued destruction without running a step; the child goes with its parent
  // though only the parent was named.
  w.flushPending();
  EXPECT_FALSE(cr.alive());
  EXPECT_EQ(w.objectCount(), 0u);
}

TEST(Lifecycle, TransformWorldAndLocal) {
  World w;
  GameObject& p = w.create("p");
  p.setLocalPosition({2, 1});
  p.setLocalScale({2, 2});
  p.setLocalRotation(90);
  GameObject& c = w.create("c", &p);
  c.setLocalPosition({1, 0});
  // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
  // degrees to (0, 2) and moves by (2, 1) to (2, 3).
  Vec3 wp = c.position();
  EXPECT_NEAR(wp.x, 2.0f, 1e-5);
  EXPECT_NEAR(wp.y, 3.0f, 1e-5);
  // setPosition takes world coordinates, so the local position is solved back through the parent,
  // here to (-0.5, 1).
  c.setPosition({0, 0});
  EXPECT_NEAR(c.position().x, 0.0f, 1e-5);
  EXPECT_NEAR(c.position().y, 0.0f, 1e-5);
  EXPECT_FLOAT_EQ(c.lossyScale().x, 2.0f);
  // With true the world placement is kept: without a parent, local equals world, so the inherited
  // scale of 2 moves into the local scale.
  c.setParent(nullptr, true);
  EXPECT_NEAR(c.localPosition().x, 0.0f, 1e-5);
  EXPECT_FLOAT_EQ(c.localScale().x, 2.0f);
}

TEST(Queries, ByNameTagAndTypeInCreationOrder) {
  World w;
  struct Marker : Behaviour {};
  GameObject& a = w.create("enemy");
  a.setTag("Enemy");
  GameObject& b = w.create("enemy");
  b.setTag("Enemy");
  b.AddComponent<Marker>();
  GameObject& hidden = w.create("hidden");
  hidden.setTag("Enemy");
  hidden.SetActive(false);
  EXPECT_EQ(w.find("enemy"), &a);
  // Inactive objects are skipped unless the second argument asks for them; the tag search below
  // leaves "hidden" out as well.
  EXPECT_EQ(w.find("hidden"), nullptr);
  EXPECT_EQ(w.find("hidden", true), &hidden);
  auto tagged = w.findAllWithTag("Enemy");
  ASSERT_EQ(tagged.size(), 2u);
  EXPECT_EQ(tagged[0], &a);
  EXPECT_EQ(tagged[1], &b);
  EXPECT_EQ(&w.findObjectOfType<Marker>()->gameObject(), &b);
}
