#pragma once
// Shared set-up of the physics tests: a World with its PhysicsWorld and helpers that
// build bodies and log contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace ink::test {

// Writes "<self> <kind> <other>" for every contact its object receives.
struct ContactLog : Behaviour {
  std::vector<std::string>* log;
  explicit ContactLog(std::vector<std::string>* l) : log(l) {}
  void put(const char* kind, GameObject& other) {
    log->push_back(gameObject().name() + " " + kind + " " + other.name());
  }
  void OnTriggerEnter2D(GameObject& o) override { put("trigger-enter", o); }
  void OnTriggerExit2D(GameObject& o) override { put("trigger-exit", o); }
  void OnCollisionEnter2D(GameObject& o) override { put("collision-enter", o); }
  void OnCollisionExit2D(GameObject& o) override { put("collision-exit", o); }
};

// The two sides of one contact come in Box2D's fixture order; tests compare them sorted.
inline std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

class PhysicsScene : public ::testing::Test {
 protected:
  World world;
  PhysicsWorld physics{world};
  std::vector<std::string> log;

  GameObject& box(const std::string& name, Vec2 pos, Vec2 size, bool trigger = false) {
    GameObject& o = world.create(name);
    o.setPosition(pos);
    o.AddComponent<BoxCollider2D>(size, Vec2{}, trigger);
    return o;
  }
  GameObject& ball(const std::string& name, Vec2 pos, float radius, bool trigger = false,
                   BodyType type = BodyType::Dynamic) {
    GameObject& o = world.create(name);
    o.setPosition(pos);
    o.AddComponent<Rigidbody2D>(type);
    o.AddComponent<CircleCollider2D>(radius, Vec2{}, trigger);
    return o;
  }
  void logContacts(GameObject& o) { o.AddComponent<ContactLog>(&log); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }
  int count(const std::string& line) const {
    int n = 0;
    for (auto& l : log) n += l == line;
    return n;
  }
};

}  // namespace ink::test
