#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

using namespace ink;

namespace {

struct Ticker : Behaviour {
  std::vector<std::string>* log;
  std::string id;
  Ticker(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  void Update() override { log->push_back(id); }
};

// Only LateUpdate: the step leaves its Update out but must keep calling LateUpdate.
struct LateOnly : Component {
  int late = 0;
  void LateUpdate() override { ++late; }
};

std::vector<std::string> oneStep(World& w, std::vector<std::string>& log) {
  log.clear();
  w.step();
  return log;
}

}  // namespace

// Destroying objects anywhere in the list leaves the rest updating in creation order, also
// components that joined during the last step and objects destroyed before they ever ran.
TEST(StepList, DestroysAnywhereKeepTheOthersInOrder) {
  struct Case {
    std::vector<int> destroyed;  // of objects 0..5
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {{0}, {"1", "2", "3", "4", "5"}},
      {{5}, {"0", "1", "2", "3", "4"}},
      {{1, 3}, {"0", "2", "4", "5"}},
      {{0, 1, 2, 3, 4, 5}, {}},
  };
  for (const Case& c : cases) {
    World w;
    std::vector<std::string> log;
    std::vector<ObjectId> ids;
    for (int i = 0; i < 6; ++i)
      ids.push_back(w.create("o" + std::to_string(i)).AddComponent<Ticker>(&log, std::to_string(i)).objectId());
    w.step();
    for (int i : c.destroyed) w.destroy(ids[i]);
    w.step();
    EXPECT_EQ(oneStep(w, log), c.left);
    // Newcomers after the removals take their place at the end.
    w.create("late").AddComponent<Ticker>(&log, "late");
    std::vector<std::string> expected = c.left;
    expected.push_back("late");
    w.step();
    EXPECT_EQ(oneStep(w, log), expected);
  }
}

TEST(StepList, UpdatesFollowTheHierarchyActivity) {
  World w;
  std::vector<std::string> log;
  GameObject& parent = w.create("parent");
  GameObject& child = w.create("child", &parent);
  child.AddComponent<Ticker>(&log, "child");
  GameObject& other = w.create("other");
  w.step();
  EXPECT_EQ(oneStep(w, log), std::vector<std::string>{"child"});
  parent.SetActive(false);
  EXPECT_TRUE(oneStep(w, log).empty());
  parent.SetActive(true);
  EXPECT_EQ(oneStep(w, log), std::vector<std::string>{"child"});
  other.SetActive(false);
  child.setParent(&other);
  EXPECT_TRUE(oneStep(w, log).empty());
  child.setParent(nullptr);
  EXPECT_EQ(oneStep(w, log), std::vector<std::string>{"child"});
  child.GetComponent<Ticker>()->setEnabled(false);
  EXPECT_TRUE(oneStep(w, log).empty());
}

TEST(StepList, LateUpdateRunsWithoutAnUpdateOverride) {
  World w;
  auto& late = w.create("late").AddComponent<LateOnly>();
  for (int i = 0; i < 3; ++i) w.step();
  EXPECT_EQ(late.late, 3);
}
