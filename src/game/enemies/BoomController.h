#pragma once
// `BoomController`: boss 3's bomb. It lies on the stage for a fuse of 4.2..5.1 s and then
// blasts everyone within 1.1 units along x (height does not matter); one that touches a boss
// explodes on it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game {

class BoomController : public ink::Behaviour {
 public:
  static constexpr float kBlastReach = 1.1f;  // units, horizontal
  static constexpr float kEffectLife = 0.8f;  // s

  float distance = 0;                      // scratch: horizontal distance to the one tested
  std::string EffOfBoom = "fx/Explosion";  // explosion effect (template)
  std::vector<ink::ObjectRef> player;      // objects tagged "Player" at the blast
  std::vector<ink::ObjectRef> enemy;       // objects tagged "Enemy" at the blast
  int damageboomInBoss = 8000;             // blast damage to regular enemies (15000 in hard mode)
  int damageboomInPlayer = 5000;           // blast damage to the fighter (15000 in hard mode)

  void BoomExploder();

  void Start() override;
  void OnCollisionEnter2D(ink::GameObject& other) override;
  const char* typeName() const override { return "BoomController"; }

 private:
  void effect();
  void leaveList();
  bool done_ = false;  // exploded (on the boss or at the fuse)
};

}  // namespace game
